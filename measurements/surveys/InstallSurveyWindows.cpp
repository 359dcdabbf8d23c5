/*
 * Registers a factory for each of three work windows; each factory builds its window for the owner
 * it is given, so nothing is constructed at registration.
 */
#include "MeasurementWindows.h"

#include "WorkWindows.h"
#include "frmSetting.h"
#include "frm傾斜List.h"
#include "frm歪List.h"

void InstallSurveyWindows()
{
    RegisterWorkWindow(WorkWindow::TiltSiteList, [](QWidget* owner) { return std::make_unique<frm傾斜List>(owner); });
    RegisterWorkWindow(WorkWindow::StrainSiteList, [](QWidget* owner) { return std::make_unique<frm歪List>(owner); });
    RegisterWorkWindow(WorkWindow::DigitSettings, [](QWidget* owner) { return std::make_unique<frmSetting>(owner); });
}
