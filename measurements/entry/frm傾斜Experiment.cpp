// The inclinometer entry window: its form set up, then loaded by the shared implementation.
#include "frm傾斜Experiment.h"

#include "ui_frm傾斜Experiment.h"

frm傾斜Experiment::frm傾斜Experiment(QWidget* parent)
    : MeasurementEntryWindow(TiltColumns, QStringLiteral("frm傾斜Experiment"), parent)
{
    Ui::frm傾斜Experiment ui;
    ui.setupUi(this);
    loadWindow(QStringLiteral("grid傾斜"));
}
