/*
 * Fills the About box with the program's texts and starts its logo animation; its second button
 * opens the system report as a child window.
 */
#include "frmAbout.h"

#include "ProgramTexts.h"
#include "ProgramVersion.h"
#include "SystemInformation.h"
#include "UiServices.h"
#include "WindowKeys.h"
#include "ui_frmAbout.h"

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmAbout>()) {
    MarkProgramWindow(this, WindowHolds::NoWork);
    m_ui->setupUi(this);
    setFixedSize(size());
    m_ui->lblCompanyProduct->setText(CompanyName);
    m_ui->lblTitle->setText(ProductTitle);
    m_ui->lblPlatform->setText(PlatformLine);
    m_ui->lblDisclaimer->setText(LegalNotice);
    m_ui->lblVersion->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + ProgramVersionText());
    m_ui->aniLogo->setVisible(true);
    m_ui->aniLogo->play();
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

// Defined here because destroying m_ui needs the complete Ui::frmAbout, which the header only
// declares.
frmAbout::~frmAbout() = default;

void frmAbout::StartSysInfo() {
    auto* report = new SystemInformationDialog(this);
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setObjectName(QStringLiteral("SystemInformation"));
    report->show();
    // WA_DeleteOnClose acts on closing, so a report that never became visible must be deleted by
    // hand before the message.
    if (!report->isVisible()) {
        delete report;
        MsgBox(QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"), vbOKOnly);
    }
}
