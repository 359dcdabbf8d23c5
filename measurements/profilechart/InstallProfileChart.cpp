/*
 * Fills the EntryPlaces() hook that runs the profile chart modally over the entry window and
 * returns its pbRetuen.
 */
#include "EntryWindowPlaces.h"
#include "MeasurementWindows.h"
#include "ModalChild.h"
#include "frmViewGraph.h"

void InstallProfileChart()
{
    EntryPlaces().RunProfileChart = [](QWidget* entryWindow) -> int32_t {
        frmViewGraph chart(entryWindow);
        RunModalChild(entryWindow, &chart, 40);
        return chart.pbRetuen;
    };
}
