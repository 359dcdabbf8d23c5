/*
 * Lets the user name a file and tick hours, and keeps the window position between runs. OK and
 * Cancel only set pbRetuen and hide the dialog, so the caller reads path() and hours() while the
 * object still exists.
 */
#include "frmDataImport.h"

#include "FileDialogs.h"
#include "Initialize01.h"
#include "RegSub01.h"
#include "WindowKeys.h"
#include "ui_frmDataImport.h"

#include <QCheckBox>

frmDataImport::frmDataImport(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmDataImport>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    setFixedSize(size());
    RestoreFormPosition(this, QStringLiteral("frmDataImport"));
    // Needs the check boxes that setupUi has made.
    for (int h = 0; h < 24; ++h) chkInpHour(h)->setChecked(h == 12);
    connect(m_ui->cmdSelFile, &QPushButton::clicked, this, [this] { selectFile(); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        pbRetuen = 1;
        hide();
    });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

frmDataImport::~frmDataImport() {
    SaveFormPosition(this, QStringLiteral("frmDataImport"));
}

QCheckBox* frmDataImport::chkInpHour(int hour) const {
    // Found by object name, such as chkInpHour_12; the form must hold boxes 0 to 23, since the
    // loops here use the result without a test.
    return findChild<QCheckBox*>(QStringLiteral("chkInpHour_%1").arg(hour));
}

QString frmDataImport::path() const {
    return m_ui->txtPath->text();
}

HourFilter frmDataImport::hours() const {
    HourFilter hours{};
    for (int h = 0; h < 24; ++h) hours[std::size_t(h)] = chkInpHour(h)->isChecked();
    return hours;
}

void frmDataImport::selectFile() {
    FileDialogRequest request;
    request.filter = QStringLiteral("CSVﾌｧｲﾙ(*.CSV)|*.CSV|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ(*.*)|*.*");
    request.presetName = GetSpecialFolderPath(5) + QStringLiteral("/*.csv");
    request.fileMustExist = true;
    const QString chosen = RunFileDialog(this, request);
    // An empty answer keeps the path already in the box.
    if (!chosen.isEmpty()) m_ui->txtPath->setText(chosen);
}
