// A measurement whose date is NaN (a damaged or hand-edited file) lies outside every period: the
// overlays of the direction-of-change chart and the change-by-depth chart leave it out, its
// legend entry and trace as well as its share of the sign.

#include "DepthChartSupport.h"
#include "PlotGraph04.h"
#include "PlotGraph06.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// An overlay at (20, 20), 200 x 150 over 1 to 21 January 2021 with a change scale of 1 mm a
// unit (AxisX_Max 10 over AxisX_Len 10); measured on 2 January, on a NaN date and on 9 January,
// each at 2, 4, 6 and 8 m. Cumulative X changes: 1 on 2 January, -2 on the NaN date, 1 to 4 on
// 9 January; Y and XY 0.
class DamagedDateCharts : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        const std::pair<double, std::array<double, 4>> measured[] = {
            {date(2021, 1, 2), {1, 1, 1, 1}}, {std::nan(""), {-2, -2, -2, -2}}, {date(2021, 1, 9), {1, 2, 3, 4}}};
        for (const auto& [when, cx] : measured)
            CurrentSurvey.MeasurementList.Append(DepthMeasurement(
                when, {{2, 0, 0, 0, cx[0]}, {4, 0, 0, 0, cx[1]}, {6, 0, 0, 0, cx[2]}, {8, 0, 0, 0, cx[3]}}));
        sheet.開始日時 = date(2021, 1, 1);
        sheet.終了日時 = date(2021, 1, 21);
    }
    static GraphChartRecord overlay(int32_t kind) {
        GraphChartRecord c = DepthChart(kind);
        c.OffsetX = 20;
        c.SizeX = 200;
        c.SizeY = 150;
        c.Overwrite = true;
        c.ZeroLine = true;
        c.AxisY.Max = 10;
        c.AxisX.Len = 10;
        c.Series[1].LineType = 2;  // dashed, apart from the solid axes
        return c;
    }
    void plot(const GraphChartRecord& c) {
        cadLog->calls.clear();
        PlotProcedureOf(c.GraphType)(draw, job, sheet, c);
    }
    GraphSheetRecord sheet;
};

TEST_F(DamagedDateCharts, DirectionOverlayLeavesOutTheNaNDatedMeasurement) {
    // Kind 6 overlay: L 50, T 150, the circle at (135, 85); legend entries from (60, 162) down.
    plot(overlay(6));
    EXPECT_EQ(textsOf({"2021/01/02", "2021/01/09", ""}), QStringList{"text 74,162 '2021/01/09' LC 2.2"});
    // 9 January's trace from 8 m up to 2 m, X upwards; the legend sample; nothing of the NaN date
    EXPECT_EQ(linesOfType("---"), (QStringList{"line 60,162-72,162 ---", "line 135,82-135,81 ---",
                                               "line 135,83-135,82 ---", "line 135,84-135,83 ---"}));
}

TEST_F(DamagedDateCharts, DepthOverlaySignCountsOnlyMeasurementsInsideThePeriod) {
    // Kind 4 overlay: L 50, B 30, T 150, middle 90; sign 1 puts the zero AxisX_Len / 2 below it.
    GraphChartRecord c = overlay(4);
    c.Series[2].Flag = false;
    c.Series[3].Flag = false;
    plot(c);
    EXPECT_EQ(textsOf({"-10", "-5", "0", "5", "10", "(mm)"}),
              (QStringList{"text 48,96 '(mm)' RD 2", "text 48,85 '0' RC 2", "text 48,90 '5' RC 2",
                           "text 48,95 '10' RC 2"}));
    EXPECT_EQ(linesOfType("---").filter("line 50,").first(), "line 50,85-220,85 ---");
    EXPECT_TRUE(AllFinite(cadLog->calls));
}

}  // namespace
