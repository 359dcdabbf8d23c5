#pragma once
// Moves one chart of a graph sheet between its record and the graph settings dialog: mode 1
// fills the dialog (defaults on every page first, then the chart's own kind), any other mode
// reads the dialog back. Only the fields of the chart's kind move; the others keep their values.

#include "GraphSheetRecords.h"

#include <cstdint>

class QWidget;
class frmGraphSetting;

// The planner window must carry the status bar "sbStatusBar" with the panels "調査ID" and "図面№";
// both are copied into the dialog, and "グラフ№" gets the chart number. A TitleSize below 1
// becomes 5 in the chart in either mode. A graph kind that the dialog does not offer shows as
// entry 0 (the empty chart) on page 0.
void BindChartSettings(int32_t mode, int16_t chartNo, GraphChartRecord& chart, QWidget* planner,
                       frmGraphSetting* dialog);
