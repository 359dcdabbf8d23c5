// The chart dialogs' arithmetic without windows: page 3's stacking, axis defaults, the style
// numbers of the grid, the pages of a measurement table, the print run of the table dialogs on
// the recording report control, and the atomic copy of a finished PDF.

#include "BindSeriesStyles.h"
#include "CalcSheetPrinting.h"
#include "ClassCrDraw.h"
#include "DrawingFixture.h"
#include "GraphSettingLayout.h"
#include "StyleColorList.h"
#include "ValueMarkers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Feeds plain numbers to the layout function and compares each position. In the first row the
// overlay box ends at 630, so the depth frame starts at 690; 690 + 1140 + 60 puts the change frame
// at 1890, 1890 + 1095 + 60 the series frame at 3045, and 3045 + 1920 + 60 gives a page of 5025.
TEST(ChangePage, StacksFramesSixtyTwipsApartPerKind)
{
    struct Case {
        const char* name;
        int32_t kind, planner;
        bool overwrite;
        bool owVisible, depthVisible, scaleVisible;
        // Index of the series frame in use: 0 has three lines and is 1920 high, 1 has one line and
        // is 1140 high.
        int frame;
        // A hidden depth frame still has a top, which the change frame then takes over: 690 and
        // 690 in the overlay row of kind 4.
        double depthTop, changeTop, seriesTop, pageHeight;
        // Expected only for kinds 4 and 6 of planner 1 with the overlay ticked; planner 2 goes
        // without it even then.
        bool button;
    };
    // Overlay box at 330 + 300 high; depth frame 1140, three-line frame 1920, one-line frame 1140.
    const Case cases[] = {
        {"tilt 3", 3, 1, false, true, true, true, 0, 690, 1890, 3045, 5025, false},
        {"tilt 4 overlay", 4, 1, true, true, false, false, 0, 690, 690, 1845, 3825, true},
        {"tilt 4", 4, 1, false, true, true, false, 0, 690, 1890, 3045, 5025, false},
        {"tilt 5", 5, 1, true, false, true, false, 1, 330, 1530, 2685, 3885, false},
        {"tilt 6", 6, 1, false, true, false, false, 1, 690, 690, 1845, 3045, false},
        {"tilt 6 overlay", 6, 1, true, true, false, false, 1, 690, 690, 1845, 3045, true},
        {"strain 3", 3, 2, false, true, true, true, 1, 690, 1890, 3045, 4245, false},
        {"strain 4 overlay", 4, 2, true, true, false, false, 1, 690, 690, 1845, 3045, false},
    };
    for (const Case& c : cases) {
        // Names the row in each failure message, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        ChangePageInput in;
        in.kind = c.kind;
        in.plannerKind = c.planner;
        in.overwriteTicked = c.overwrite;
        in.overwriteTop = 330;
        in.overwriteHeight = 300;
        in.depthFrameHeight = 1140;
        in.seriesFrameHeight[0] = 1920;
        in.seriesFrameHeight[1] = 1140;
        const ChangePageArrangement a = ArrangeChangePage(in);
        EXPECT_EQ(a.overwriteVisible, c.owVisible);
        EXPECT_EQ(a.depthFrameVisible, c.depthVisible);
        EXPECT_EQ(a.scaleTypeVisible, c.scaleVisible);
        EXPECT_EQ(a.seriesFrame, c.frame);
        EXPECT_EQ(a.depthFrameTop, c.depthTop);
        EXPECT_EQ(a.changeFrameTop, c.changeTop);
        // The change frame keeps this height in every row, whatever else is hidden.
        EXPECT_EQ(a.changeFrameHeight, 1095);
        EXPECT_EQ(a.seriesFrameTop, c.seriesTop);
        EXPECT_EQ(a.pageHeight, c.pageHeight);
        EXPECT_EQ(a.dataLineVisible, c.button);
    }
}

TEST(ChangePage, PagesOfTheGraphKinds)
{
    // Entry kind + 1 belongs to the kind: 0 to 2 have a page each, 3 to 6 share page 3, and the
    // values just outside, -1 and 7, give -1.
    const int expected[] = {-1, 0, 1, 2, 3, 3, 3, 3, -1};
    for (int kind = -1; kind <= 7; ++kind)
        EXPECT_EQ(GraphSettingPage(kind), expected[kind + 1]) << kind;
}

TEST(AxisDefaults, DrilledDepthAndLargestChange)
{
    // The maximum is a whole number of steps: 24 is the first multiple of 2 that covers a depth of
    // 23.5.
    const AxisDefault depth = AxisDefaultForLength(23.5, 120);
    EXPECT_EQ(depth.step, 2);
    EXPECT_EQ(depth.max, 24);
    // A change of 7.3 gets five steps of 2, so the axis ends at 10 and not at the next multiple,
    // 8.
    const AxisDefault change = ChangeAxisDefault(7.3);
    EXPECT_EQ(change.step, 2);
    EXPECT_EQ(change.max, 10);

    SurveyRecord survey;
    survey.Detail.変動量最大値 = -3;
    // The sign is dropped, so -3 counts as 3. The count of 5 does no harm with an empty list.
    EXPECT_EQ(LargestChange(survey, 5), 3);  // no measurement: the survey's value alone
    survey.Detail.変動量最大値 = 0;
    // Zero with nothing measured means no value is known, and the answer is the missing marker
    // instead of 0.
    EXPECT_TRUE(IsMissing(LargestChange(survey, 0)));
    MeasurementRecord m;
    m.変動量 = -9.5;
    survey.MeasurementList.Append(m);
    m.変動量 = 12;
    survey.MeasurementList.Append(m);
    // The survey's own value is 0 here, so the result comes from the first measurement, -9.5 taken
    // as 9.5; the 12 behind it is outside the count.
    EXPECT_EQ(LargestChange(survey, 1), 9.5);  // only the counted measurements
    EXPECT_EQ(LargestChange(survey, 99), 12);  // never past the list's end
}

TEST(StyleNumbers, WholeNumbersFromZeroTo32767Only)
{
    // Blanks around the number and a plus sign are accepted. Fractions, exponents, negatives and
    // anything above 32767 give -1, which cannot be mistaken for a style number because those
    // start at 0.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"0", 0}, {"12", 12}, {" 7 ", 7}, {"+3", 3}, {"32767", 32767}, {"32768", -1}, {"-1", -1},
                 {"1.5", -1}, {"1e3", -1}, {"", -1}, {"abc", -1}, {"123456", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadStyleNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The list holds 15 palette colours and a last entry for choosing another one, 16 in all. A cell
// colour outside the palette is inserted before that last entry, at index 15, so opening and
// confirming the list does not change the cell.
TEST(StyleColorList, OpensOnTheCellsOwnColourAndLosesNone)
{
    const struct {
        const char* name;
        // Colours keep red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
        int32_t cell;
        qsizetype count;
        int index;
        const char* item;
        // Differs from the cell's value for black: a cell holding 0 is matched to the item whose
        // colour is 1.
        int32_t itemColor;
    } cases[] = {
        {"a palette colour", 0x0000FF, 16, 4, "赤", 0x0000FF},
        {"black as the grid shows it", 1, 16, 3, "白or黒", 1},
        {"black picked as 0", 0, 16, 3, "白or黒", 1},
        {"the last palette colour", 0x808000, 16, 14, "濃い水", 0x808000},
        {"a free colour is kept as an item of its own", 0x1E140A, 17, 15, "指定色", 0x1E140A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<StyleColorChoice> choices = StyleColorChoices(c.cell);
        ASSERT_EQ(choices.size(), c.count);
        const int index = StyleColorChoiceOf(choices, c.cell);
        EXPECT_EQ(index, c.index);
        // Stops the test before a -1 is used as an index.
        ASSERT_GE(index, 0);
        EXPECT_EQ(choices[index].name, QString::fromUtf8(c.item));
        EXPECT_EQ(choices[index].color, c.itemColor);
        EXPECT_EQ(choices[6].color, 0xFF0000); // 青: the palette keeps its order
        EXPECT_EQ(choices.last().name, QStringLiteral("その他の色…"));
        // A negative colour marks the entry as a command; it is not a colour to store.
        EXPECT_EQ(choices.last().color, -1);
    }
}

TEST(CalcSheetPages, IntFlooringGivesNoPageWithoutRows)
{
    // The quotient is rounded up: 31 rows at 30 a page need 2 pages, 30 need 1 and 0 need none. A
    // page size of 0 does not divide by zero but gives the row count, 5 for 5 rows.
    const struct {
        int rows, perPage, pages;
    } cases[] = {{45, 30, 2}, {30, 30, 1}, {31, 30, 2}, {1, 30, 1}, {0, 30, 0}, {41, 40, 2}, {40, 40, 1},
                 {0, 40, 0}, {70, 70, 1}, {5, 0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcSheetPageCount(c.rows, c.perPage), c.pages) << c.rows << " rows, " << c.perPage << " a page";
}

// A survey whose measurements have the given numbers of depth rows.
SurveyRecord surveyWithRows(std::initializer_list<int> rowCounts)
{
    SurveyRecord survey;
    for (const int n : rowCounts) {
        MeasurementRecord m;
        // The rows stay at their defaults, because only their number decides the paging.
        for (int k = 1; k <= n; ++k)
            m.Rows.Append(DepthRow{});
        survey.MeasurementList.Append(m);
    }
    return survey;
}

// Runs PrintCalcSheets against the recording control of the base fixture. The page drawing is
// replaced by a function that only notes its job, so the tests can compare which pages were asked
// for with which calls reached the control.
class CalcSheetRunTest : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv, so they must live as long as it does and
        // are static.
        static int argc = 1;
        static char name[] = "chartdialogs_tests";
        static char* argv[] = {name, nullptr};
        // A process may have one application object only; it is created once and left alive for
        // later suites.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // Sheet code 22 is expected to open the A4Y form below and code 23 the A4T one.
        for (const char* name : {"SheetA4Y_20.crf", "SheetA3T_22.crf", "SheetA4T_21.crf"})
            writeFile(name);
    }
    // A tilt run of the sheet code whose pages log the job they were given.
    CalcSheetRun tiltRun(int32_t outType, int rows = 30)
    {
        CalcSheetRun run;
        run.job.OutType = outType;
        run.job.SheetCode = 22;
        // The page length is held twice, in the job for the drawing and in the run for the paging,
        // and the two must agree.
        run.job.RowsPerPage = static_cast<int16_t>(rows);
        run.job.RowHeight = 5.2;
        run.job.FontSize = 3.5;
        run.job.DirectionDiagram = -1;
        run.rowsPerPage = rows;
        run.printScale = 97;
        // The control receives offsets a hundred times larger: 6 arrives as 600 and 9 as 900.
        run.offsetX = 6;
        run.offsetY = 9;
        // The function captures the fixture, so a run must not be used after its test ends.
        run.drawPage = [this](ClassCrDraw&, const PrintJob& job) {
            pages << QStringLiteral("%1/%2").arg(job.MeasurementNo).arg(job.FirstDepthRow);
            jobs.push_back(job);
            // The page is logged before this check, so failAt 2 throws during the second page with
            // both pages in the list. The default 0 never matches, as the list already holds at
            // least one entry.
            if (failAt == pages.size())
                throw std::out_of_range("インデックスが有効範囲にありません。");
        };
        return run;
    }
    QStringList pages;
    std::vector<PrintJob> jobs;
    int failAt = 0;
};

TEST_F(CalcSheetRunTest, PagesFollowTheRowsOfEachTickedMeasurement)
{
    // 45 rows make pages starting at rows 1 and 31, 30 rows exactly one page, and 0 rows none. The
    // fourth measurement has rows but is not ticked, so it must not appear.
    const SurveyRecord survey = surveyWithRows({45, 30, 0, 12});
    // False means that the run went through; the failure tests below expect true.
    EXPECT_FALSE(PrintCalcSheets(&control, tiltRun(OutTypePrinter), {1, 2, 3}, survey));
    EXPECT_EQ(pages, (QStringList{"1/1", "1/31", "2/1"}));
    for (const PrintJob& job : jobs) {
        EXPECT_EQ(job.SheetCode, 22);
        EXPECT_EQ(job.RowsPerPage, 30);
        EXPECT_EQ(job.DirectionDiagram, -1);
        EXPECT_EQ(job.InstrumentKind, 0);
        EXPECT_EQ(job.SheetNo, 0);
    }
    // Scale and offsets have to follow the opening of the form; the filtered log keeps the order
    // of the calls.
    EXPECT_EQ(log().only({"openForm", "setPrintScale", "setOffsetX", "setOffsetY"}).mid(0, 4),
              (QStringList{"openForm(" + path("SheetA4Y_20.crf") + ")", "setPrintScale(97)", "setOffsetX(600)",
                           "setOffsetY(900)"}));
    EXPECT_EQ(log().only({"printPage"}).size(), 3);
    // All pages belong to one print job, so it is ended once and not per measurement.
    EXPECT_EQ(log().only({"endPrinter"}).size(), 1);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(CalcSheetRunTest, StrainPagesOfFortyRows)
{
    // One row more than a page gives a second page starting at 41; exactly 40 rows do not.
    const SurveyRecord survey = surveyWithRows({41, 40, 0});
    CalcSheetRun run = tiltRun(OutTypePrinter, 40);
    run.job.SheetCode = 23;
    run.printScale = 100;
    run.offsetX = run.offsetY = 0;
    EXPECT_FALSE(PrintCalcSheets(&control, run, {1, 2, 3}, survey));
    EXPECT_EQ(pages, (QStringList{"1/1", "1/41", "2/1"}));
    EXPECT_EQ(log().only({"openForm"}).first(), "openForm(" + path("SheetA4T_21.crf") + ")");
    EXPECT_EQ(log().only({"setPrintScale"}).first(), "setPrintScale(100)");
}

TEST_F(CalcSheetRunTest, NothingTickedStartsAndEndsWithoutPages)
{
    EXPECT_FALSE(PrintCalcSheets(&control, tiltRun(OutTypePdf), {}, surveyWithRows({10})));
    EXPECT_TRUE(pages.isEmpty());
    // Starting and ending the job are the only two entries, so neither a form nor a page was
    // touched.
    EXPECT_EQ(log().only({"startOption", "openForm", "printPage", "endOption"}).size(), 2);
    EXPECT_EQ(log().only({"endOption"}).size(), 1);
}

TEST_F(CalcSheetRunTest, FailingPrintOutShowsOneBoxAndAbandonsTheJob)
{
    // The control refuses the first page after it was drawn. Row 31 and measurement 2 are then
    // never drawn, and the job is aborted instead of ended.
    control.printPageResult = -14;
    EXPECT_TRUE(PrintCalcSheets(&control, tiltRun(OutTypePdf), {1, 2}, surveyWithRows({45, 10})));
    EXPECT_EQ(pages, QStringList{"1/1"});
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Err:PrintOut(ページ終了処理エラー)"));
    EXPECT_EQ(log().only({"abortOption"}).size(), 1);
    EXPECT_TRUE(log().only({"endOption"}).isEmpty());
}

TEST_F(CalcSheetRunTest, DrawingFailureShowsOneBoxAndAbandonsTheJob)
{
    // The exception comes while page two is being drawn, so only page one was printed. Its message
    // ends up in the box, and the unfinished document is not opened for viewing.
    failAt = 2;
    EXPECT_TRUE(PrintCalcSheets(&control, tiltRun(OutTypeDocument), {1, 2}, surveyWithRows({45, 10})));
    EXPECT_EQ(pages, (QStringList{"1/1", "1/31"}));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, QStringLiteral("Err:PrintCalcSheet(インデックスが有効範囲にありません。)"));
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly | vbExclamation);
    EXPECT_EQ(log().only({"printPage"}).size(), 1);
    EXPECT_EQ(log().only({"abortDocument"}).size(), 1);
    EXPECT_TRUE(viewed.isEmpty());
}

TEST_F(CalcSheetRunTest, MissingControlFailsWithoutDrawing)
{
    // Without a control the call answers true for failure before any page function runs.
    EXPECT_TRUE(PrintCalcSheets(nullptr, tiltRun(OutTypePrinter), {1}, surveyWithRows({5})));
    EXPECT_TRUE(pages.isEmpty());
}

TEST(PdfCopy, ReplacesTheTargetWholeOrLeavesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("PrintTemp.PDF");
    const QString target = dir.filePath("出力.PDF");
    // The file is flushed and closed when f goes out of scope. A failed assertion leaves only this
    // lambda, not the test.
    auto write = [](const QString& p, const QByteArray& data) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    // The marker text keeps a file that cannot be opened apart from an empty one.
    auto read = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    write(target, "old");
    // The source does not exist yet, and the old target has to survive the failed copy.
    EXPECT_FALSE(ReplaceFileWithCopy(source, target));  // no PDF of this run
    EXPECT_EQ(read(target), QByteArray("old"));
    write(source, "%PDF-new");
    EXPECT_TRUE(ReplaceFileWithCopy(source, target));
    EXPECT_EQ(read(target), QByteArray("%PDF-new"));
    // The two files are the source and the target: the source is kept and no temporary file
    // remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // nothing left beside it
    // A folder that does not exist is reported as a failure.
    EXPECT_FALSE(ReplaceFileWithCopy(source, dir.filePath("missing/出力.PDF")));
}

} // namespace
