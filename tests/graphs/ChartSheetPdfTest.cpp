// An A3 graph sheet with the depth and direction charts printed as the planner prints it: the
// sample inclinometer survey loaded and recalculated, the sheet in the planner's copy, a PDF job
// through the main window's report control and PrintGraphSheet. The page is read back with
// pdftotext and rendered at 254 dpi: ink where circles, crosses, keys and depth bands stand,
// none where nothing may. Chart coordinates run upward from the bottom edge (297 mm).

#include "PrintSheet03.h"
#include "ProgramPathFixture.h"
#include "TablePdfReading.h"

#include <cmath>

namespace {

constexpr double kSheetHeight = 297;

GraphChartRecord Chart(int32_t kind, double x, double y, double w, double h, const QString& title) {
    GraphChartRecord c;
    c.GraphType = kind;
    c.OffsetX = x;
    c.OffsetY = y;
    c.SizeX = w;
    c.SizeY = h;
    c.FrameFlag = true;
    c.TitleFlag = true;
    c.Title = title;
    c.TitleSize = 4;
    c.DateType = 1;
    c.AxisY = AxisSetting{0, 25, 5, 0, 0, 0, 0};
    c.AxisX = AxisSetting{0, 0.5, 0.5, 0, 8, 0, 0};
    c.Series[1] = SeriesStyle{true, 1, 2, 0xFF0000, QString(), 0, 0};
    c.Series[2] = SeriesStyle{true, 2, 2, 0x0000FF, QString(), 0, 0};
    c.Series[3] = SeriesStyle{true, 1, 1, 0x008000, QString(), 0, 0};
    c.ZeroLine = true;
    return c;
}

// Kind 4 in both layouts above, kind 5 and kind 6 in both layouts below; the depths 5 and 10 m.
GraphSheetRecord DepthChartsSheet() {
    GraphSheetRecord sheet;
    sheet.Title = QStringLiteral("深度別・方向図");
    sheet.SheetType = 1;  // A3 landscape
    const auto& list = CurrentSurvey.MeasurementList;
    sheet.開始日時 = std::floor(list[1].測定日時);
    sheet.終了日時 = std::floor(list[list.UpperBound()].測定日時) + 1;
    sheet.描画深度 = QStringLiteral("0A14");
    sheet.Charts.Append(Chart(4, 20, 160, 190, 120, QStringLiteral("深度別変動図")));
    GraphChartRecord overlay = Chart(4, 220, 160, 190, 120, QStringLiteral("深度別変動図 重ね書き"));
    overlay.Overwrite = true;
    sheet.Charts.Append(overlay);
    sheet.Charts.Append(Chart(5, 20, 20, 130, 125, QStringLiteral("深度別方向図")));
    GraphChartRecord time = Chart(6, 160, 20, 130, 125, QStringLiteral("変動方向図"));
    time.AxisX = AxisSetting{0, 20, 5, 0, 6, 0, 0};
    sheet.Charts.Append(time);
    GraphChartRecord circle = Chart(6, 300, 20, 110, 125, QStringLiteral("変動方向図 重ね書き"));
    circle.Overwrite = true;
    circle.AxisX = AxisSetting{0, 20, 5, 2, 20, 0, 0};
    sheet.Charts.Append(circle);
    return sheet;
}

class ChartSheetPdf : public ProgramPathFixture {
protected:
    void SetUp() override {
        ProgramPathFixture::SetUp();
        m_sheets = PlannerSheets;
        m_kind = PlannerKind;
    }
    void TearDown() override {
        PlannerSheets = m_sheets;
        PlannerKind = m_kind;
        ProgramPathFixture::TearDown();
    }

private:
    EntryList<GraphSheetRecord> m_sheets;
    int32_t m_kind = 0;
};

TEST_F(ChartSheetPdf, DepthAndDirectionChartsOnOneA3Sheet) {
    loadSample(InclinometerKind);
    PlannerSheets.Reset();
    PlannerSheets.Append(DepthChartsSheet());
    PlannerKind = InclinometerKind;
    PrintJob job;
    job.OutType = OutTypePdf;
    job.InstrumentKind = InclinometerKind;
    job.SheetNo = 1;
    const QString kept = KeepForLooking(printPdf(1, {job}, PrintGraphSheet, 100, 0, 0), "chart-sheet");
    const PdfPages words = ReadPdfWords(kept);
    ASSERT_EQ(words.size(), 1u);
    // back to unscaled page millimetres (the reader assumes the tables' scale and offsets)
    PageWords page = words.front();
    for (PdfWord& w : page.words) {
        w.x0 = w.x0 * kPrintScale + kPrintOffsetX;
        w.x1 = w.x1 * kPrintScale + kPrintOffsetX;
        w.y0 = w.y0 * kPrintScale + kPrintOffsetY;
        w.y1 = w.y1 * kPrintScale + kPrintOffsetY;
    }
    for (const char* text : {"深度別変動図", "深度別方向図", "変動方向図", "GL-m", "-.5mm", ".5mm", "GL-5.0mＸ", "GL-10.0mXY",
                             "孔内傾斜計深度別変動量", "孔内傾斜計深度別変動方向図", "孔内傾斜計変動方向図", "Y+", "X-", "(mm)"})
        EXPECT_TRUE(page.has(QString::fromUtf8(text))) << text;
    // the overlay's tick labels in plain notation: its step of .5 does not round to a whole number
    EXPECT_TRUE(page.has(QStringLiteral(".5")));

    const PageImage image = RenderPage(kept, 1, 1, 0, 0);
    ASSERT_FALSE(image.isNull());
    auto ink = [&](double x, double y, bool horizontal = false) {
        return image.hasInkNear(x, kSheetHeight - y, horizontal);
    };
    // kind 6 overlay: the circle of radius 20 around the middle (370, 72.5), its cross
    EXPECT_TRUE(ink(370, 92.5, true));
    EXPECT_TRUE(ink(350, 72.5));
    EXPECT_TRUE(ink(380, 72.5, true));  // the cross's horizontal arm
    // kind 5: the key's Y arm from (60, 140) down to 132 and its X arm to the right
    EXPECT_TRUE(ink(60, 136));
    EXPECT_TRUE(ink(64, 140, true));
    // kind 4 depth layout: the dashed depth line of 5 m at 260 - 5 * 90 / 25 = 242
    EXPECT_TRUE(ink(180, 242, true));
    // nothing above the bands and below the title of the depth layout
    EXPECT_FALSE(ink(200, 256, true));
    EXPECT_FALSE(ink(200, 256));
}

}  // namespace
