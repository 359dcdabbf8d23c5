/*
 * Works out layout and axis figures for the graph settings from plain numbers, without touching a
 * widget. ArrangeChangePage stacks the frames from top to bottom, each position built on the one
 * before, so the order of its assignments matters. The axis defaults turn a largest value into a
 * maximum and a step through ComputeAxisStep.
 */
#include "GraphSettingLayout.h"

#include "MathSub01.h"
#include "ValueMarkers.h"

#include <algorithm>
#include <cmath>

int GraphSettingPage(int32_t kind)
{
    if (kind >= 0 && kind <= 2)
        return kind;
    if (kind >= 3 && kind <= 6)
        return 3;
    return -1;
}

ChangePageArrangement ArrangeChangePage(const ChangePageInput& in)
{
    ChangePageArrangement a;
    const int32_t k = in.kind;
    a.overwriteVisible = k != 5;
    a.depthFrameVisible = !(k == 6 || (k == 4 && in.overwriteTicked));
    a.scaleTypeVisible = k == 3;
    a.changeFrameHeight = ChangeFrameHeight;

    // A hidden control gives up its place: with the overwrite control at 100 and 300 high, the
    // depth frame starts at 460, or at 100 when that control is hidden.
    a.depthFrameTop = a.overwriteVisible ? in.overwriteTop + in.overwriteHeight + StackGap : in.overwriteTop;
    a.changeFrameTop = a.depthFrameVisible ? a.depthFrameTop + in.depthFrameHeight + StackGap : a.depthFrameTop;

    a.seriesFrame = in.plannerKind == 1 && (k == 3 || k == 4) ? 0 : 1;
    a.seriesFrameTop = a.changeFrameTop + a.changeFrameHeight + StackGap;
    a.pageHeight = a.seriesFrameTop + in.seriesFrameHeight[a.seriesFrame] + StackGap;
    a.dataLineVisible = in.overwriteTicked && (a.seriesFrame == 0 ? k == 4 : k == 6);
    return a;
}

AxisLengths ComputeAxisLengths(double height, bool title, bool date)
{
    const double t = title ? 1 : 0;
    const double d = date ? 1 : 0;
    // A height of 150 with both labels leaves 130, 130 and 120.
    return {height - 10 * t - 10 * d, height - 10 * t - 10 * d, height - 20 * t - 10 * d};
}

namespace {
AxisDefault axisFromZero(double largest, double divisions)
{
    double start = 0;
    double step = 0;
    ComputeAxisStep(0, largest, divisions, start, step);
    // From a start of 0, 12 divisions with a step of 5 give a maximum of 60.
    return {start + divisions * step, step};
}
} // namespace

AxisDefault AxisDefaultForLength(double largest, double axisLength)
{
    return axisFromZero(largest, axisLength / 10);
}

AxisDefault ChangeAxisDefault(double largestChange)
{
    return axisFromZero(largestChange, 5);
}

double LargestChange(const SurveyRecord& survey, int count)
{
    double m = MissingValue;
    const int last = std::min(count, survey.MeasurementList.UpperBound());
    for (int i = 1; i <= last; ++i)
        m = std::max(std::fabs(m), std::fabs(survey.MeasurementList[i].変動量));
    return std::max(std::fabs(m), std::fabs(survey.Detail.変動量最大値));
}
