/*
 * Draws a vertical depth scale in passes, a corner with its headings, labelled ticks, then an
 * optional dotted grid, and places every depth through MapToAxis, so the caller must fix the
 * axis's range and end positions first.
 */
#include "DepthAxis.h"

#include "ChartConventions.h"
#include "ClassCrDraw.h"
#include "CtrlSub02.h"
#include "GraphSheetRecords.h"
#include "MathSub01.h"
#include "PatternFormatter.h"
#include "StringSub01.h"
#include "TickRange.h"

void DrawDepthAxis(ClassCrDraw& draw, double left, double top, double right, const AxisSetting& depth) {
    const double l = left, t = top;
    DrawAxisLine(draw, l, t, l, t + 15);
    DrawAxisLine(draw, l, t, l - 10, t);
    SetChartFont(draw, 3);
    DrawChartTextV(draw, l - 3, t + 5, QStringLiteral("深度"), 2, 1, 2, -1);
    SetChartFont(draw, 2);
    DrawChartText(draw, l - 3, t + 2, QStringLiteral("GL-m"), 2, 1, -1);
    for (double v : TickRange(0, depth.Max, depth.Step)) {
        const double y = MapToAxis(depth, v, false);
        DrawAxisLine(draw, l, y, l - 1.5, y);
        const QString label = Runtime::FormatWithPattern(v, QStringLiteral("##0.0"));
        // The test reads the printed label, not v: a depth of 0.04 prints as 0.0 and keeps its
        // tick but gets no number.
        if (TextToValue(label) != 0) DrawChartText(draw, l - 2, y, label, 1, 2, -1);
    }
    if (depth.Grid >= 1)
        for (double v : TickRange(0, depth.Max, ApplyScaleRatio(depth.Step, depth.Grid))) {
            const double y = MapToAxis(depth, v, false);
            DrawAxisLine(draw, l, y, right, y, DottedLine);
        }
}
