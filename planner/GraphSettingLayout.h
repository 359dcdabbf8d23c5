#pragma once
// The arithmetic of the graph settings dialog: which page a graph kind shows, how page 3 stacks
// its frames (twips, 60 apart), the axis lengths from the chart height and the axis defaults.

#include "SurveyRecords.h"

#include <cstdint>

// The page of a graph kind: kinds 0 to 2 their own page, 3 to 6 page 3; -1 for any other value
// (the page then stays as it is).
int GraphSettingPage(int32_t kind);

// What page 3 needs to know of its controls (twips).
struct ChangePageInput {
    int32_t kind = 3;          // 3 to 6
    int32_t plannerKind = 1;   // 1 inclinometer, 2 strain gauge
    bool overwriteTicked = false;
    double overwriteTop = 0;
    double overwriteHeight = 0;
    double depthFrameHeight = 0;
    double seriesFrameHeight[2] = {0, 0};  // the three-component frame and the one-line frame
};

// Where page 3 puts its frames and what it shows.
struct ChangePageArrangement {
    bool overwriteVisible = true;
    bool depthFrameVisible = true;
    bool scaleTypeVisible = false;
    int seriesFrame = 0;         // 0 three components, 1 one line
    double depthFrameTop = 0;
    double changeFrameTop = 0;
    double changeFrameHeight = 0;
    double seriesFrameTop = 0;
    double pageHeight = 0;       // of the frame of page 3
    bool dataLineVisible = false;  // the style button of the shown series frame
};

inline constexpr double StackGap = 60;            // twips between stacked controls
inline constexpr double ChangeFrameHeight = 1095;  // the change-axis frame, twips

ChangePageArrangement ArrangeChangePage(const ChangePageInput& in);

// The axis lengths (mm) that a chart height leaves with and without title and date labels.
struct AxisLengths {
    double waterLevel = 0;
    double rainfall = 0;
    double depth = 0;
};
AxisLengths ComputeAxisLengths(double height, bool title, bool date);

// A default axis from 0: one division per 10 mm of axis length (depth and water level), or
// five divisions (change); maximum = start + divisions x step.
struct AxisDefault {
    double max = 0;
    double step = 0;
};
AxisDefault AxisDefaultForLength(double largest, double axisLength);
AxisDefault ChangeAxisDefault(double largestChange);

// The largest change by absolute value over the first count measurements (never past the
// list's end) and the survey's 変動量最大値; MissingValue when every value is missing or 0.
double LargestChange(const SurveyRecord& survey, int count);
