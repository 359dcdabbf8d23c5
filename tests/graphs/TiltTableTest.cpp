// The inclinometer measurement table on the recording control: scale and full scale, page rows
// and profile, the survey name's forms, the date, the column shift of the digits, the direction
// diagram and its trace, and requests outside the survey.

#include "DateSerial.h"
#include "PrintSheet02.h"
#include "TableTestSupport.h"

#include <stdexcept>

namespace {

// A whole day number, which is midnight, so the header prints the date alone; adding a TimeSerial
// fraction makes it print a time as well.
const double kDate = Runtime::DateSerial(2024, 5, 1);

// Each test fills the survey and the page request first and prints afterwards. Expected text boxes
// are in hundredths of a millimetre with y growing downward, while LineCall takes its places in
// millimetres.
class TiltTable : public TableFixture {
protected:
    // One measurement of the given rows; the page request of sheet 22, 30 rows of 5.2 mm, font 3.5.
    void SetUp() override {
        TableFixture::SetUp();
        CurrentSurvey.Kind = InclinometerKind;
        job.OutType = OutTypePdf;
        job.SheetCode = 22;
        job.MeasurementNo = 1;
        job.FirstDepthRow = 1;
        job.RowsPerPage = 30;
        job.RowHeight = 5.2;
        job.FontSize = 3.5;
    }
    // The reference leads into the survey that gets printed, so values written through it after
    // the call still reach the page.
    MeasurementRecord& measurement(int rows) { return OnlyMeasurement(kDate, rows); }
    // Opening the page clears the log, so it then holds only what the table itself draws. Survey
    // and job must be ready before this call.
    void print() {
        startPage(OutTypePdf, job.SheetCode);
        PrintTiltCalcSheet(draw, job);
    }
    QStringList texts() const {
        QStringList t;
        for (const TextBox& b : TextBoxesOf(*control.log)) t << b.text.trimmed();
        return t;
    }
    PrintJob job;
};

// The scale has five steps over 35 mm. In these cases the step is a fifth of the maximum, rounded
// up to 1, 2 or 5 times a power of ten: 23 / 5 = 4.6 gives 5 and a full scale of 25, 7.2 / 5 =
// 1.44 gives 2 and a full scale of 10.
TEST_F(TiltTable, FullScaleFromTheFixedMaximumOrTheLargestResultant) {
    struct Case {
        const char* name;
        // MissingValue or a negative number leaves the choice to the largest resultant. That one
        // is taken with its sign: beside -9 the 7.2 still wins.
        double fixedMaximum;
        std::vector<double> resultants;
        int32_t sheet;
        QStringList labels;
    };
    const Case cases[] = {
        {"fixed 23: step 5", 23, {1, 2}, 22, {"0.0", "5.0", "10.0", "15.0", "20.0", "25.0"}},
        {"largest resultant 7.2: step 2", MissingValue, {3.1, 7.2, -9, MissingValue}, 22,
         {"0.0", "2.0", "4.0", "6.0", "8.0", "10.0"}},
        {"A3 sheet, fixed 0.4: step 0.1", 0.4, {}, 24, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"negative fixed maximum falls back to the resultants", -5, {0.9}, 22,
         {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {"no positive resultant: no chart", MissingValue, {-1, MissingValue}, 22, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.log->calls.clear();
        MeasurementRecord& m = measurement(int(c.resultants.size()));
        // The measurement's rows count from 1, the vector from 0.
        for (int r = 1; r <= m.Rows.UpperBound(); ++r) m.Rows[r].累計変動量XY = c.resultants[std::size_t(r - 1)];
        CurrentSurvey.Detail.変動量最大値 = c.fixedMaximum;
        job.SheetCode = c.sheet;
        job.FirstDepthRow = 99;  // no rows: the page holds the header, scale and separators only
        ClassCrDraw page;
        RecordingReportControl pageControl;
        // The sheet changes with the case, so each gets its own page and control. The log is
        // cleared after opening, which makes box 0 the first header text.
        openPage(page, pageControl, OutTypePdf, c.sheet);
        pageControl.log->calls.clear();
        PrintTiltCalcSheet(page, job);
        // Sheet 22 ends at 45 + 30 * 5.2 = 201. The job keeps 30 rows for sheet 24 too, so 409
        // follows from the sheet and not from the row count.
        const double bottom = c.sheet == 22 ? 201 : 409;
        std::vector<TextBox> boxes = TextBoxesOf(*pageControl.log);
        boxes.erase(boxes.begin(), boxes.begin() + 5);  // the header's five texts
        ASSERT_EQ(boxes.size(), std::size_t(c.labels.size()));
        QStringList labels, verticals;
        // Each box is compared with its own text, so this checks places only; the texts are
        // compared after the loop. Label 1 starts at 23400 + 700 - 500 = 23600 and is centred on
        // 24100.
        for (int i = 0; i < int(boxes.size()); ++i) {
            const TextBox& b = boxes[std::size_t(i)];
            labels << b.text.trimmed();
            // font 2: a ten-character field centred on 234 + 7 i, standing on the table top
            EXPECT_EQ(b, (TextBox{23400 + 700 * i - 500, 4300, 1000, 200, b.text}));
            verticals << LineCall(234 + 7 * i, 45, 234 + 7 * i, bottom);
        }
        EXPECT_EQ(labels, c.labels);
        QStringList drawnVerticals;
        // The row separators share this style. A scale line differs by running from the table top,
        // 4500, to the bottom at one x, which is cut out of the call's text behind "line(".
        for (const QString& l : LinesInStyle(*pageControl.log, 3, 10))
            if (l.endsWith(QStringLiteral(",4500,%1,%2)").arg(l.section(',', 0, 0).mid(5)).arg(bottom * 100)))
                drawnVerticals << l;
        EXPECT_EQ(drawnVerticals, verticals);
    }
}

// The Part's edge case: a first row beyond the last prints header, scale and separators only.
TEST_F(TiltTable, FirstRowBeyondTheLastPrintsHeaderScaleAndSeparators) {
    MeasurementRecord& m = measurement(10);
    // Row 5 is not on this page, yet its value sets the scale: 4 / 5 = 0.8 gives step 1.
    m.Rows[5].累計変動量XY = 4;
    CurrentSurvey.Head.調査名称 = QStringLiteral("地すべり");
    job.FirstDepthRow = 11;
    print();
    EXPECT_EQ(texts(), QStringList({"地すべり", "", "2024/05/01", "", "", "0.0", "1.0", "2.0", "3.0", "4.0", "5.0"}));
    // Thirty page rows need 29 separators, each in two pieces that leave out the chart's strip
    // from 234 to 274.
    QStringList separators;
    for (int i = 1; i <= 29; ++i) separators << LineCall(10, 45 + 5.2 * i, 234, 45 + 5.2 * i)
                                             << LineCall(274, 45 + 5.2 * i, 290, 45 + 5.2 * i);
    QStringList drawn = LinesInStyle(log(), 3, 10);
    // Drops the scale verticals, which start at 4500. No separator is lost, as the first one lies
    // at 5020.
    drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [](const QString& l) { return l.contains(",4500,"); }),
                drawn.end());
    EXPECT_EQ(drawn, separators);
    EXPECT_TRUE(LinesInStyle(log(), 1, 50).isEmpty());
}

// Rows 31 to 45 of a 45-row measurement stand in page rows 0 to 14; the profile joins them only.
TEST_F(TiltTable, PageFromRow31Of45HoldsItsRowsAndItsOwnProfile) {
    MeasurementRecord& m = measurement(45);
    for (int r = 1; r <= 45; ++r) m.Rows[r].累計変動量XY = 0.1 * r;
    CurrentSurvey.Detail.変動量最大値 = 10;  // step 2: 35 mm for 10
    job.FirstDepthRow = 31;
    print();
    // depths 15.50 and 22.50, right-aligned at 23 and 287 on the row centres 47.6 and 120.4
    std::vector<TextBox> depths;
    // The depth stands at both sides of the table, so 15 rows give 30 boxes. Row r lies at depth
    // 0.5 * r: row 31 prints 15.50, five characters of 1.75 mm, hence the width 875.
    for (const TextBox& b : TextBoxesOf(log()))
        if (b.left + b.width == 2300 || b.left + b.width == 28700) depths.push_back(b);
    ASSERT_EQ(depths.size(), 30u);
    EXPECT_EQ(depths.front(), (TextBox{1425, 4585, 875, 350, "15.50"}));
    EXPECT_EQ(depths[1], (TextBox{27825, 4585, 875, 350, "15.50"}));
    EXPECT_EQ(depths.back(), (TextBox{27825, 11865, 875, 350, "22.50"}));
    QStringList profile;
    // Fifteen points give 14 segments, and none comes in from row 30. Row 31 with 3.1 stands at x
    // = 234 + 3.5 * 3.1 = 244.85.
    for (int j = 1; j <= 14; ++j) {
        const int r = 30 + j;
        profile << LineCall(234 + 3.5 * 0.1 * (r), 47.6 + 5.2 * (j - 1), 234 + 3.5 * 0.1 * (r + 1), 47.6 + 5.2 * j);
    }
    EXPECT_EQ(LinesInStyle(log(), 1, 50), profile);
}

// The gap in row 2 removes both segments that touch it; rows 1 and 3 are not joined across it. Row
// 3 starts the rest at x = 234 + 3 * 3.5 = 244.5 and y = 47.6 + 2 * 5.2 = 58.
TEST_F(TiltTable, AMissingResultantBreaksTheProfile) {
    MeasurementRecord& m = measurement(5);
    const double xy[] = {1, MissingValue, 3, 4, 5};
    for (int r = 1; r <= 5; ++r) m.Rows[r].累計変動量XY = xy[r - 1];
    CurrentSurvey.Detail.変動量最大値 = 10;
    print();
    EXPECT_EQ(LinesInStyle(log(), 1, 50),
              QStringList({LineCall(244.5, 58, 248, 63.2), LineCall(248, 63.2, 251.5, 68.4)}));
}

// One line at 3.5 holds 44 bytes, a full-width character counting as two: 44 * 1.75 = 77 mm. A
// longer name without a break is shrunk to 78 mm, so 45 bytes get the height 2 * 78 / 45 = 3.47.
// Split parts start at 2.4 and shrink beyond 80 mm: 70 bytes would need 84 mm and get 2 * 80 / 70
// = 2.29.
TEST_F(TiltTable, SurveyNameInOneLineShrunkOrSplit) {
    const QString twentyTwoWide = QString(22, QChar(u'調'));
    struct Case {
        const char* name;
        QString surveyName;
        std::vector<TextBox> boxes;
    };
    const Case cases[] = {
        {"44 bytes: one line at 3.5", QString(44, 'A'), {{1200, 2475, 7700, 350, QString(44, 'A')}}},
        {"44 bytes of full-width characters", twentyTwoWide, {{1200, 2475, 7700, 350, twentyTwoWide}}},
        {"45 bytes without a mark: size 5 shrunk into 78 mm", QString(45, 'A'),
         {{1200, 2477, 7800, 347, QString(45, 'A')}}},
        {"46 bytes of full-width characters shrunk into 78 mm", QString(23, QChar(u'測')),
         {{1200, 2480, 7800, 339, QString(23, QChar(u'測'))}}},
        {"split at the break mark, 2.4 above and below the line", QString(20, 'A') + "/\\" + QString(24, 'B'),
         {{1200, 2410, 2400, 240, QString(20, 'A')}, {1200, 2650, 2880, 240, QString(24, 'B')}}},
        {"split at two blanks, a long part shrunk into 80 mm", QString(70, 'C') + "  " + "D",
         {{1200, 2421, 8000, 229, QString(70, 'C')}, {1200, 2650, 120, 240, "D"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.log->calls.clear();
        measurement(1);
        CurrentSurvey.Head.調査名称 = c.surveyName;
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf, 22);
        pageControl.log->calls.clear();
        PrintTiltCalcSheetHeader(page, job);
        std::vector<TextBox> boxes = TextBoxesOf(*pageControl.log);
        // Keeps the one or two boxes of the name. The box after them is read from the full log
        // again, to see that the font size was set back.
        boxes.resize(c.boxes.size());
        EXPECT_EQ(boxes, c.boxes);
        // the point name after it is at 3.5 again
        EXPECT_EQ(TextBoxesOf(*pageControl.log)[c.boxes.size()], (TextBox{10600, 2475, 0, 350, ""}));
    }
}

TEST_F(TiltTable, HeaderValuesAndTheDateAtMidnightOrWithItsTime) {
    MeasurementRecord& m = measurement(1);
    CurrentSurvey.Head.測点名 = QStringLiteral("No.3");
    CurrentSurvey.Detail.地盤標高 = 12.345;
    m.孔内水位 = -3.5;
    m.天候 = QStringLiteral("晴");
    m.測定者 = QStringLiteral("山田");
    struct Case {
        double date;
        QString text;
    };
    // The time is printed as soon as the day has a fraction: one second after midnight already
    // gives 0:00. The hour has no leading zero.
    for (const Case& c : {Case{kDate, "2024/05/01"}, Case{kDate + Runtime::TimeSerial(9, 5, 0), "2024/05/01 9:05"},
                          Case{kDate + Runtime::TimeSerial(0, 0, 1), "2024/05/01 0:00"}}) {
        SCOPED_TRACE(c.text.toStdString());
        m.測定日時 = c.date;
        control.log->calls.clear();
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf, 22);
        pageControl.log->calls.clear();
        PrintTiltCalcSheetHeader(page, job);
        // Dividing by 2.0 keeps the half hundredth until qRound. The date with 9:05 has 15
        // characters and is 2625 wide, so its left edge is 17000 - 1312.5, rounded to 15688.
        auto centred = [](double x, const QString& text, int width) {
            return TextBox{qRound(x * 100 - width / 2.0), 2475, width, 350, text};
        };
        const std::vector<TextBox> expected = {
            {1200, 2475, 0, 350, ""},
            centred(106, "No.3", 700),
            centred(138, "12.35m", 1050),
            centred(170, c.text, int(c.text.size()) * 175),
            centred(202, "-3.50m", 1050),
            centred(234, "晴", 350),
            centred(270, "山田", 700),
        };
        EXPECT_EQ(TextBoxesOf(*pageControl.log), expected);
    }
}

// Input digits 3 and font 2.5 move the reading columns 0.625 mm right; computed digits 2 stay.
TEST_F(TiltTable, DigitsMoveTheirColumnGroup) {
    InputDigits = 3;
    MeasurementRecord& m = measurement(1);
    m.Rows[1].指示値X1 = 1.25;
    m.Rows[1].指示値Y2 = -0.5;
    m.Rows[1].測定値X = 2.5;
    m.Rows[1].累計変動量XY = 0.25;
    job.FontSize = 2.5;
    print();
    auto rightEdge = [&](const QString& text) {
        const TextBox b = BoxOf(log(), text);
        return b.left + b.width;
    };
    // The shift is half the width of one extra digit, 1.25 / 2 = 0.625 mm. It puts the edge on
    // half a hundredth, so the tolerance accepts rounding either way.
    EXPECT_NEAR(rightEdge("1.250"), 3962.5, 0.5);   // 23.625 + 16
    EXPECT_NEAR(rightEdge("-0.500"), 8762.5, 0.5);  // 23.625 + 64
    EXPECT_EQ(rightEdge("2.50"), 10300);            // 23 + 80
    EXPECT_EQ(rightEdge("0.25"), 23100);            // 23 + 208
    EXPECT_EQ(BoxOf(log(), "1.250").top, 4635);  // centre of row 0: 45 + 2.6, font 2.5
}

TEST_F(TiltTable, DirectionDiagramAndTraceOverAllRows) {
    MeasurementRecord& m = measurement(6);
    const double x[] = {0, 2, 2, MissingValue, 10, 10};
    const double y[] = {0, 0, -4, 1, 0, 10};
    // The resultants stay unset, so the profile, which shares the trace's line style, adds nothing
    // to the lines compared below.
    for (int r = 1; r <= 6; ++r) {
        m.Rows[r].累計変動量X = x[r - 1];
        m.Rows[r].累計変動量Y = y[r - 1];
    }
    CurrentSurvey.Detail.変動量最大値 = 10;  // step 2: the outer circle is 10
    job.DirectionDiagram = -1;
    job.FirstDepthRow = 4;  // the trace still covers rows 1 to 6
    job.RowsPerPage = 2;
    // Two rows of 78 mm keep the table 156 mm high, the same as 30 rows of 5.2.
    job.RowHeight = 78;
    print();
    // The disc comes first, then five rings 3 mm apart, one for each step of 2 at 1.5 mm per unit,
    // and at the end the outer circle once more.
    EXPECT_EQ(log().only({"ellipse"}), QStringList({"ellipse(25800,18500,1500,1500)", "ellipse(25800,18500,300,300)",
                                                    "ellipse(25800,18500,600,600)", "ellipse(25800,18500,900,900)",
                                                    "ellipse(25800,18500,1200,1200)", "ellipse(25800,18500,1500,1500)",
                                                    "ellipse(25800,18500,1500,1500)"}));
    // the disc under them is filled white
    const QStringList& calls = log().calls;
    const qsizetype disc = calls.indexOf(QStringLiteral("ellipse(25800,18500,1500,1500)"));
    // Stops the test if the disc is missing or is the very first call, since last() below needs a
    // non-empty list.
    ASSERT_GT(disc, 0);
    EXPECT_EQ(calls.mid(0, disc).filter(QStringLiteral("setFill(")).last(), "setFill(1,16777215)");
    // the cross: dotted, the width left as it was
    EXPECT_TRUE(log().calls.contains(LineCall(243, 185, 273, 185)));
    EXPECT_TRUE(log().calls.contains(LineCall(258, 170, 258, 200)));
    EXPECT_EQ(BoxOf(log(), "X-"), (TextBox{25800, 17050, 200, 200, "X-"}));
    EXPECT_EQ(BoxOf(log(), "X+"), (TextBox{25800, 19750, 200, 200, "X+"}));
    EXPECT_EQ(BoxOf(log(), "Y+"), (TextBox{24350, 18300, 200, 200, "Y+"}));
    EXPECT_EQ(BoxOf(log(), "Y-"), (TextBox{27050, 18300, 200, 200, "Y-"}));
    // X+ down and Y+ left, 1.5 mm per unit; row 4 lacks X, so no line to or from it.
    EXPECT_EQ(LinesInStyle(log(), 1, 50),
              QStringList({LineCall(258, 185, 258, 188), LineCall(258, 188, 264, 188), LineCall(258, 200, 243, 200)}));
}

// A bad number must be refused before the first drawing call, so that no partly drawn page is
// left. A first row beyond the last is not such a case: it prints a page without rows.
TEST_F(TiltTable, RequestsOutsideTheSurveyDrawNothingAndFail) {
    measurement(3);
    struct Case {
        const char* name;
        int16_t measurementNo;
        int16_t firstRow;
    };
    for (const Case& c : {Case{"measurement 0", 0, 1}, Case{"measurement after the last", 2, 1},
                          Case{"first row 0", 1, 0}, Case{"negative first row", 1, -3}}) {
        SCOPED_TRACE(c.name);
        // Clears what earlier cases may have logged, so the check for an empty log speaks for this
        // request alone.
        control.log->calls.clear();
        job.MeasurementNo = c.measurementNo;
        job.FirstDepthRow = c.firstRow;
        EXPECT_THROW(PrintTiltCalcSheet(draw, job), std::out_of_range);
        EXPECT_TRUE(log().calls.isEmpty()) << log().calls.join(' ').toStdString();
    }
}

}  // namespace
