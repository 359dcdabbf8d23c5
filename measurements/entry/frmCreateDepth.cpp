// The depth-column dialog: three ranged number boxes and its answer.

#include "frmCreateDepth.h"

#include "NumberBox.h"
#include "NumberSpinBox.h"
#include "SmallestWindow.h"
#include "WindowKeys.h"
#include "ui_frmCreateDepth.h"

#include <QPushButton>

namespace {

// Two decimals, kept within low to high; the box shows its value so from the start.
void limit(NumberBox* box, double low, double high)
{
    box->setValidator(new NumberValidator(low, high, 2, box));
    box->setText(box->settledText());
}

} // namespace

frmCreateDepth::frmCreateDepth(QWidget* parent) : QDialog(parent)
{
    MarkProgramWindow(this);
    Ui::frmCreateDepth ui;
    ui.setupUi(this);
    SetSmallestClientSize(this, SmallestClientSize(this, {}));  // nothing moves: never smaller than its controls
    txt削孔深度 = ui.txt削孔深度;
    txt測定開始深度 = ui.txt測定開始深度;
    txt測定間隔 = ui.txt測定間隔;
    limit(txt削孔深度, 0, 9999);
    limit(txt測定開始深度, 0, 9999);
    limit(txt測定間隔, 0.01, 100);
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] {
        pbRetuen = 1;
        hide();
    });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}
