#include "MeasurementWindows.h"

#include "ModalChild.h"
#include "SurveyWindowPlaces.h"
#include "frm傾斜Print.h"
#include "frm歪Print.h"

#include <memory>

namespace {

// The table print dialog of the kind over the survey window, dimmed at 40; its answer changes
// nothing the survey window does next.
void printMeasurementTables(QWidget* surveyWindow, int32_t kind)
{
    std::unique_ptr<CalcPrintDialog> dialog;
    if (kind == 1)
        dialog = std::make_unique<frm傾斜Print>(surveyWindow);
    else if (kind == 2)
        dialog = std::make_unique<frm歪Print>(surveyWindow);
    else
        return;
    RunModalChild(surveyWindow, dialog.get(), 40);
}

} // namespace

void InstallPrintDialogs()
{
    SurveyPlaces().PrintMeasurementTables = printMeasurementTables;
}
