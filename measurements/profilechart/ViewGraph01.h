#pragma once
// The procedures of the profile correction window that work on its controls: the layout, the
// axes and the plot of a graph type, and the value label by name.

#include "SurveyRecords.h"

#include <QSizeF>
#include <QString>

class frmViewGraph;

// Minimum width and height of the window, in twips.
inline constexpr double ViewGraphMinimumTwips = 9000;

// Places the option groups, the chart, the correction buttons and the bottom row (twips, gaps 60).
void LayoutViewGraph(frmViewGraph& form);
// The smallest client size (twips) at which that layout keeps every control whole: both option
// groups side by side, the correction buttons over the chart, the bottom row without overlaps;
// never below ViewGraphMinimumTwips either way.
QSizeF SmallestViewGraphClient(const frmViewGraph& form);
// Sets both axes for pbGraphType from the open survey's S and drilled depth, reaching every point
// drawn from the working copy as it is now, and shows them whole; answers true.
bool SetupViewGraphAxes(frmViewGraph& form);
// Loads the profile of the rows that have a depth into the chart for pbGraphType, in one redraw.
void PlotViewGraphData(frmViewGraph& form, const EntryList<DepthRow>& rows);
// Whether the chart has a label of that name.
bool ChartLabelExists(const frmViewGraph& form, const QString& name);
// Empties the text of the label "OnBar" when it exists (the label is then not shown).
void HideChartLabel(frmViewGraph& form, const QString& name);
