/*
 * Fills the designed form with the shared product texts and the version, fixes its size and starts
 * the logo, all in the constructor.
 */
#include "frmSplash.h"

#include "ProgramTexts.h"
#include "ProgramVersion.h"
#include "ui_frmSplash.h"

frmSplash::frmSplash(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::frmSplash>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(size());
    m_ui->lblCompanyProduct->setText(CompanyName);
    m_ui->lblProductName->setText(ProductTitle);
    m_ui->lblPlatform->setText(PlatformLine);
    m_ui->lblWarning->setText(LegalNotice);
    m_ui->lblVersion->setText(QStringLiteral("Version ") + ProgramVersionText());
    m_ui->aniLogo->setVisible(true);
    m_ui->aniLogo->play();
}

// Defined here because destroying m_ui needs the complete Ui::frmSplash type.
frmSplash::~frmSplash() = default;
