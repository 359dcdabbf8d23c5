// The strain-gauge entry window: its form set up, then loaded by the shared implementation.
#include "frm歪Experiment.h"

#include "ui_frm歪Experiment.h"

frm歪Experiment::frm歪Experiment(QWidget* parent)
    : MeasurementEntryWindow(StrainColumns, QStringLiteral("frm歪Experiment"), parent)
{
    Ui::frm歪Experiment ui;
    ui.setupUi(this);
    loadWindow(QStringLiteral("grid歪"));
}
