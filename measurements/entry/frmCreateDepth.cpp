// The depth-column dialog: three ranged number boxes and its answer.

#include "frmCreateDepth.h"

#include "NumberBox.h"
#include "NumberSpinBox.h"
#include "StringSub01.h"
#include "ui_frmCreateDepth.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

struct Range {
    double low, high;
};

Range rangeOf(const NumberBox* box)
{
    const auto* v = qobject_cast<const QDoubleValidator*>(box->validator());
    return v ? Range{v->bottom(), v->top()} : Range{0, 9999};
}

void limit(NumberBox* box, double low, double high)
{
    box->setValidator(new NumberValidator(low, high, 2, box));
    frmCreateDepth::showValue(box, box->value());
}

} // namespace

frmCreateDepth::frmCreateDepth(QWidget* parent) : QDialog(parent)
{
    Ui::frmCreateDepth ui;
    ui.setupUi(this);
    txt削孔深度 = ui.txt削孔深度;
    txt測定開始深度 = ui.txt測定開始深度;
    txt測定間隔 = ui.txt測定間隔;
    limit(txt削孔深度, 0, 9999);
    limit(txt測定開始深度, 0, 9999);
    limit(txt測定間隔, 0.01, 100);
    for (NumberBox* box : {txt削孔深度, txt測定開始深度, txt測定間隔})
        connect(box, &QLineEdit::editingFinished, box, [box] { showValue(box, box->value()); });
    connect(ui.cmdOK, &QPushButton::clicked, this, [this] {
        for (NumberBox* box : {txt削孔深度, txt測定開始深度, txt測定間隔}) showValue(box, box->value());
        pbRetuen = 1;
        hide();
    });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

void frmCreateDepth::showValue(NumberBox* box, double value)
{
    const Range range = rangeOf(box);
    if (!std::isfinite(value)) value = range.low;
    value = std::clamp(std::round(value * 100) / 100, range.low, range.high);
    box->setText(FormatByCode(value, -8));
}
