#pragma once
// The planner's output of one graph sheet through the program's report control: to the report
// viewer (2), a PDF file (5) or CAD (4).

#include <cstdint>

class QWidget;
struct GraphChartRecord;

// Runs one job for sheet sheetNo of PlannerSheets on paper type paperType. A failing step is
// reported (by the drawing class, or "Err:PrintOut(" for the page, "Err:PrintGraphSheet(" for a
// drawing failure) and the job abandoned. Answers true when the job was abandoned.
bool OutputGraphSheet(int32_t outType, int32_t paperType, int16_t sheetNo);

// The graph settings dialog for chart chartNo, run over the planner (dimmed at 40): filled from
// the chart, and read back into it when the user leaves with OK.
void RunChartSettings(QWidget* planner, int16_t chartNo, GraphChartRecord& chart);
