/*
 * Shows the digit settings held in globals and, on OK, writes them back and saves them. Cancel
 * only hides the dialog, so its edits never reach the globals.
 */
#include "frmSetting.h"

#include "ProgramSettings.h"
#include "RegSub01.h"
#include "SmallestWindow.h"
#include "WindowKeys.h"
#include "ui_frmSetting.h"

frmSetting::frmSetting(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmSetting>())
{
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    SetSmallestClientSize(this, SmallestClientSize(this, {}));  // nothing moves: never smaller than its controls
    // Clamped here as well as in accept, so display and storage keep the same limits.
    m_ui->txt小数桁数_入力->setValue(ClampDigits(InputDigits));
    m_ui->txt小数桁数_計算->setValue(ClampDigits(ComputedDigits));
    (RoundComputedValues ? m_ui->opt計算方法_0 : m_ui->opt計算方法_1)->setChecked(true);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
}

frmSetting::~frmSetting() = default;

void frmSetting::accept()
{
    InputDigits = ClampDigits(m_ui->txt小数桁数_入力->value());
    ComputedDigits = ClampDigits(m_ui->txt小数桁数_計算->value());
    RoundComputedValues = m_ui->opt計算方法_0->isChecked();
    // Takes no arguments, so the globals must be set before it.
    SaveProgramSettings();
    hide();
}
