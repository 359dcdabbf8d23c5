// The strain measurement table on the recording control: full scale and its whole-number labels,
// the rows of the first, middle and last page, the profile and its breaks, the header.

#include "DateSerial.h"
#include "PrintSheet04.h"
#include "TableTestSupport.h"

#include <stdexcept>

namespace {

// Prints the strain table with PrintStrainCalcSheet and compares the recorded text boxes and lines
// with places worked out by hand. The sheet takes its data from the global CurrentSurvey and its
// measurement and first row from job, so a test calls measurement(), fills in rows and details,
// and prints last. Tests that print several pages open a new page and control for each, which
// keeps the recorded calls apart. Recorded boxes are in hundredths of a millimetre, while the
// layout is reckoned in millimetres.
const double kDate = Runtime::DateSerial(2023, 11, 20);

class StrainTable : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        CurrentSurvey.Kind = StrainGaugeKind;
        job.OutType = OutTypePdf;
        job.SheetCode = 23;
        // Measurement and depth row both count from 1; 0 in either makes the print throw.
        job.MeasurementNo = 1;
        job.FirstDepthRow = 1;
    }
    MeasurementRecord& measurement(int rows) { return OnlyMeasurement(kDate, rows); }
    void print() {
        startPage(OutTypePdf, 23);
        PrintStrainCalcSheet(draw, job);
    }
    PrintJob job;
};

TEST_F(StrainTable, ScaleOfTheChartColumn) {
    struct Case {
        const char* name;
        double fixedMaximum;
        std::vector<double> changes;
        QStringList labels;
    };
    // The largest absolute change, or the fixed maximum without its sign, is divided by the four
    // steps on each side of zero and rounded up to a round step: 180 / 4 = 45 gives 50, 50000 / 4
    // = 12500 gives 20000. Labels round halves away from zero, so with step 0.5 the value 1.5
    // reads 2 and -0.5 reads -1.
    const Case cases[] = {
        {"fixed -300: size 300, step 100", -300, {5}, {"-400", "-300", "-200", "-100", "0", "100", "200", "300", "400"}},
        {"changes -180 to 90: 180, step 50", MissingValue, {-180, 90, MissingValue},
         {"-200", "-150", "-100", "-50", "0", "50", "100", "150", "200"}},
        {"step 0.5: whole-number labels repeat", MissingValue, {2}, {"-2", "-2", "-1", "-1", "0", "1", "1", "2", "2"}},
        {"fixed 50000, beyond 16 bits: step 20000", 50000, {5},
         {"-80000", "-60000", "-40000", "-20000", "0", "20000", "40000", "60000", "80000"}},
        {"fixed 0: no chart", 0, {50}, {}},
        {"every change missing or 0: no chart", MissingValue, {MissingValue, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasurementRecord& m = measurement(int(c.changes.size()));
        for (int r = 1; r <= m.Rows.UpperBound(); ++r) m.Rows[r].累計変動量X = c.changes[std::size_t(r - 1)];
        CurrentSurvey.Detail.変動量最大値 = c.fixedMaximum;
        // The scale still comes from the changes in rows 1 to 3, as it covers the whole
        // measurement and not just the rows on the page. With no rows printed, the boxes after the
        // header are the labels alone.
        job.FirstDepthRow = 50;  // no rows on the page
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf, 23);
        pageControl.log->calls.clear();
        PrintStrainCalcSheet(page, job);
        std::vector<TextBox> boxes = TextBoxesOf(*pageControl.log);
        boxes.erase(boxes.begin(), boxes.begin() + 5);  // the header's five texts
        QStringList labels, verticals;
        ASSERT_EQ(boxes.size(), std::size_t(c.labels.size()));
        // Without labels the loop is skipped, so verticals stays empty and the last check then
        // demands that no line is drawn.
        for (int k = -4; k <= 4 && !c.labels.isEmpty(); ++k) {
            const TextBox& b = boxes[std::size_t(k + 4)];
            labels << b.text.trimmed();
            // font 1.5, centred on 160 + 4.375 k, standing on y 55
            EXPECT_NEAR(b.left + b.width / 2.0, 16000 + 437.5 * k, 0.5);  // a field centred on the line
            EXPECT_EQ(b.width, 750);
            EXPECT_EQ(b.top, 5500 - 150);
            // Eight steps of 4.375 mm make the 35 mm chart width, from x 142.5 to 177.5 around the
            // zero line at 160.
            verticals << LineCall(160 + 4.375 * k, 55, 160 + 4.375 * k, 283);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(pageControl.log->only({"line"}), verticals);
    }
}

// 95 rows make three pages (first rows 1, 41, 81); the third holds rows 81 to 95.
TEST_F(StrainTable, FirstAndLastRowOfEachPage) {
    measurement(95);
    struct Case {
        int16_t firstRow;
        int rows;
        QString firstDepth;
        QString lastDepth;
    };
    // Depths rise by 0.5 m a row, so row 41 reads 20.50; the last page keeps 95 - 80 = 15 rows.
    for (const Case& c : {Case{1, 40, "0.50", "20.00"}, Case{41, 40, "20.50", "40.00"}, Case{81, 15, "40.50", "47.50"}}) {
        SCOPED_TRACE(c.firstRow);
        job.FirstDepthRow = c.firstRow;
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf, 23);
        PrintStrainCalcSheet(page, job);
        std::vector<TextBox> depths = TextBoxesOf(*pageControl.log);
        depths.erase(depths.begin(), depths.begin() + 5);  // the header
        // Each row gives just two texts here, its depth at the left and again at the right; a
        // value or scale label would upset the count.
        ASSERT_EQ(depths.size(), std::size_t(2 * c.rows));
        // right-aligned at 28 and 194, standing on 60 + 5.7 i, font 3.5
        const int lastTop = qRound((60 + 5.7 * (c.rows - 1) - 3.5) * 100);
        // A character is half the font size wide, 1.75 mm, so 0.50 takes 700 and starts at 2800 -
        // 700 = 2100.
        const int w = int(c.firstDepth.size()) * 175;
        const int lw = int(c.lastDepth.size()) * 175;
        EXPECT_EQ(depths[0], (TextBox{2800 - w, 5650, w, 350, c.firstDepth}));
        EXPECT_EQ(depths[1], (TextBox{19400 - w, 5650, w, 350, c.firstDepth}));
        EXPECT_EQ(depths.back(), (TextBox{19400 - lw, lastTop, lw, 350, c.lastDepth}));
    }
}

TEST_F(StrainTable, RowColumnsAndTheProfileWithItsBreaks) {
    MeasurementRecord& m = measurement(5);
    DepthRow& row = m.Rows[1];
    // The row's values all differ, so BoxOf can find each column by its text alone.
    row.指示値X1 = 1.25;
    row.指示値X2 = -2.25;
    row.測定値X = 1.875;
    row.初期値X = 0.5;
    row.変動量X = 1.375;
    const double changes[] = {80, -40, MissingValue, 40, 120};
    for (int r = 1; r <= 5; ++r) m.Rows[r].累計変動量X = changes[r - 1];
    // The axis runs from -200 to 200, which makes 0.0875 mm a unit: 80 lies at 160 + 7 = 167 and
    // -40 at 156.5.
    CurrentSurvey.Detail.変動量最大値 = 160;  // 40 a step rounds up to 50: 35 mm for 400
    print();
    // Comparing right edges leaves the text width out of the expected numbers; the top, 60 - 3.5 =
    // 56.5 mm, proves the text stands on row 1.
    auto rightEdge = [&](const QString& text) {
        const TextBox b = BoxOf(log(), text);
        EXPECT_EQ(b.top, 5650) << text.toStdString();
        return b.left + b.width;
    };
    EXPECT_EQ(rightEdge("1.25"), 4600);
    EXPECT_EQ(rightEdge("-2.25"), 6400);
    EXPECT_EQ(rightEdge("1.875"), 8200);
    EXPECT_EQ(rightEdge("0.500"), 10000);
    EXPECT_EQ(rightEdge("1.375"), 11800);
    EXPECT_EQ(rightEdge("80.000"), 13600);
    // row middles 57.85 + 5.7 i; row 3 is missing, so rows 2-3 and 3-4 have no segment
    EXPECT_EQ(LinesInStyle(log(), 1, 50),
              QStringList({LineCall(167, 57.85, 156.5, 63.55), LineCall(163.5, 74.95, 170.5, 80.65)}));
}

TEST_F(StrainTable, HeaderWithTheTimeOfDay) {
    MeasurementRecord& m = measurement(1);
    CurrentSurvey.Head.調査名称 = QStringLiteral("国道ＡＢ号 地すべり観測");
    CurrentSurvey.Head.測点名 = QStringLiteral("B-2");
    CurrentSurvey.Detail.地盤標高 = 105.5;
    // The time is a fraction of a day added to the date serial, 10:30 being 0.4375.
    m.測定日時 = kDate + Runtime::TimeSerial(10, 30, 0);
    m.天候 = QStringLiteral("曇");
    m.測定者 = QStringLiteral("佐藤");
    print();
    // Here y is the middle of the text, so the top lies half the 3.5 mm font above it.
    auto centred = [](double x, double y, const QString& text, int width) {
        return TextBox{qRound(x * 100 - width / 2.0), qRound(y * 100 - 175), width, 350, text};
    };
    const std::vector<TextBox> expected = {
        {1600, 2475, 4025, 350, "国道ＡＢ号 地すべり観測"},
        centred(110, 26.5, "B-2", 525),
        centred(141, 26.5, "2023/11/20 10:30", 2800),
        centred(178, 26.5, "曇", 350),
        centred(30, 36.5, "105.50m", 1225),
        centred(94, 36.5, "佐藤", 700),
    };
    std::vector<TextBox> header = TextBoxesOf(log());
    // Drops whatever follows the header; if the header were short, resize would add blank boxes
    // and the comparison would fail.
    header.resize(expected.size());
    EXPECT_EQ(header, expected);
}

TEST_F(StrainTable, RequestsOutsideTheSurveyDrawNothingAndFail) {
    measurement(3);
    // In turn: measurement 0, a measurement past the end, and depth row 0. A first row past the
    // last one is no error, as the scale test prints from row 50.
    for (const auto& [no, first] : {std::pair<int16_t, int16_t>{0, 1}, {4, 1}, {1, 0}}) {
        control.log->calls.clear();
        job.MeasurementNo = no;
        job.FirstDepthRow = first;
        EXPECT_THROW(PrintStrainCalcSheet(draw, job), std::out_of_range);
        EXPECT_TRUE(log().calls.isEmpty());
    }
}

}  // namespace
