// The annual rainfall sheet on the recording report control: the texts and numbers at their
// places, which rows count, and the output job of the print dialog with its failures.

#include "DataHorizon.h"
#include "DateSerial.h"
#include "DrawingFixture.h"
#include "PrintJobControl.h"
#include "PrintSheet01.h"
#include "RainfallRecords.h"
#include "RainfallYearPrint.h"
#include "ValueMarkers.h"

using Runtime::DateSerial;

namespace {

// Builds a station in memory with a fixed head, whose texts come back in HeaderBoxes2008. The rows
// are appended in the order given, neither sorted nor merged, so two pairs of one date reach the
// sheet as two rows. An empty list gives a station with a head and no rows.
RainfallStation station(std::initializer_list<std::pair<double, double>> days) {
    RainfallStation s;
    s.Head = {7, QStringLiteral("赤谷観測所"), 1, QStringLiteral("305011"), QStringLiteral("信濃川"),
              QStringLiteral("魚野川")};
    for (const auto& [date, rainfall] : days) {
        RainfallRow row;
        row.観測日時 = date;
        row.雨量 = rainfall;
        s.Rows.Append(row);
    }
    return s;
}

// The text boxes of the header, in the order the sheet draws them, for 2008. Texts 3.5 mm
// high centred on their line: left-aligned ones start at x, right-aligned ones end there.
const QStringList HeaderBoxes2008 = {
    QStringLiteral("textBox(2300,2725,1050,350,305011)"),
    QStringLiteral("textBox(4100,4375,1050,350,信濃川)"),
    QStringLiteral("textBox(10100,4375,1050,350,魚野川)"),
    QStringLiteral("textBox(16100,4375,1750,350,赤谷観測所)"),
    QStringLiteral("textBox(18950,3125,1050,350,2008年)"),
};

// Fixture for drawing on the recording control. sheetBoxes calls the drawing function itself, past
// the output job, and returns the texts drawn; the job with its messages and abort calls is tested
// in the derived RainfallYearJob.
class RainfallSheet : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // The horizon is pinned to 1 June 2009, so which days count as future does not depend on
        // the clock of the machine. It is global state, which is why TearDown sets it back.
        InitDataHorizon(DateSerial(2009, 6, 1));
        writeFile(QStringLiteral("SheetA4T_01.crf"));
    }
    void TearDown() override {
        InitDataHorizon();
        SetPrintJobControl(nullptr);
        CurrentRainfallStation = RainfallStation{};
        DrawingFixture::TearDown();
    }
    // Starts a page, draws the sheet of one year and returns the textBox calls in the order they
    // were made. The tests compare whole lists, so a change in drawing order fails them just as a
    // changed place does. Only the year varies in the job; its StartDate is 1 January.
    QStringList sheetBoxes(const RainfallStation& s, int year) {
        startPage(OutTypePrinter, RainfallSheetSlot);
        PrintJob job{};
        job.OutType = OutTypePrinter;
        job.SheetCode = RainfallSheetSlot;
        job.StartDate = DateSerial(year, 1, 1);
        PrintRainfallYearSheet(draw, job, s);
        return log().only({QStringLiteral("textBox")});
    }
};

TEST_F(RainfallSheet, TwoDaysOfJanuaryEndAtTheirPlacesWithTheirTotals) {
    const QStringList boxes =
        sheetBoxes(station({{DateSerial(2008, 1, 1), 12.5}, {DateSerial(2008, 1, 2), 0.5}}), 2008);
    QStringList expected = HeaderBoxes2008;
    // A box is given in hundredths of a millimetre as left, top, width, height. Each character is
    // 175 wide, so "12.5" takes 700 and, ending at 4200, starts at 3500; centred on 6200 with
    // height 350 it starts at 6025. Day values come first, then day totals, month totals and the
    // grand total.
    expected << QStringLiteral("textBox(3500,6025,700,350,12.5)")     // ends at (42, 62)
             << QStringLiteral("textBox(3675,6675,525,350,0.5)")      // ends at (42, 68.5)
             << QStringLiteral("textBox(19100,6025,700,350,12.5)")    // day totals end at x 198
             << QStringLiteral("textBox(19275,6675,525,350,0.5)")
             << QStringLiteral("textBox(3500,26175,700,350,13.0)")    // January total at (42, 263.5)
             << QStringLiteral("textBox(19100,26175,700,350,13.0)");  // grand total at (198, 263.5)
    EXPECT_EQ(boxes, expected);
    // One font for the whole sheet: 3.5 mm Mincho.
    EXPECT_TRUE(log().only({QStringLiteral("setFont")}).contains(
        QStringLiteral("setFont(350,350,0,ＭＳ 明朝,false,false,0,0)")));
}

TEST_F(RainfallSheet, RowsOfOneDateAddUpAndOtherYearsFutureDaysAndEmptyDaysAreLeftOut) {
    const QStringList boxes = sheetBoxes(station({
                                             {DateSerial(2008, 7, 10), 3.0},
                                             {DateSerial(2007, 7, 10), 9.0},
                                             {DateSerial(2008, 7, 10), 4.5},
                                             {DateSerial(2009, 7, 10), 8.0},   // after the data horizon
                                             {DateSerial(2008, 8, 1), 0.0},    // no rain
                                             {DateSerial(2008, 8, 2), MissingValue},
                                         }),
                                         2008);
    QStringList expected = HeaderBoxes2008;
    // The columns stand 13 mm apart and the days 6.5 mm: July is 42 + 6 × 13 = 120 and day 10 is
    // 62 + 9 × 6.5 = 120.5. The two rows of 10 July 2008 make one box, 3.0 + 4.5 = 7.5, which also
    // is the day, month and grand total.
    expected << QStringLiteral("textBox(11475,11875,525,350,7.5)")   // ends at (120, 120.5)
             << QStringLiteral("textBox(19275,11875,525,350,7.5)")
             << QStringLiteral("textBox(11475,26175,525,350,7.5)")
             << QStringLiteral("textBox(19275,26175,525,350,7.5)");
    EXPECT_EQ(boxes, expected);
}

TEST_F(RainfallSheet, ADayAfterTodayIsNotPrintedAsTheFileWouldNotKeepIt) {
    const QStringList boxes =
        sheetBoxes(station({{DateSerial(2009, 6, 1), 2.0}, {DateSerial(2009, 6, 2), 8.0}}), 2009);
    // Five header texts and four numbers: the value of 1 June, its day total, the June total and
    // the grand total. The horizon day itself counts, the day after it does not.
    EXPECT_EQ(boxes.size(), 5 + 4);
    EXPECT_FALSE(boxes.join(u' ').contains(QStringLiteral("8.0")));
}

TEST_F(RainfallSheet, AYearWithoutRowsPrintsOnlyTheHeaderTexts) {
    EXPECT_EQ(sheetBoxes(station({{DateSerial(2007, 3, 3), 9.0}}), 2008), HeaderBoxes2008);
}

TEST_F(RainfallSheet, TheWidestValuesArePrintedWhole) {
    RainfallStation s = station({});
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= Runtime::DaysInMonth(2008, m); ++d) {
            RainfallRow row;
            row.観測日時 = DateSerial(2008, m, d);
            row.雨量 = d == 15 ? 999.9 : 0.5;
            s.Rows.Append(row);
        }
    const QStringList boxes = sheetBoxes(s, 2008);
    // Day 15 of December ends at (185, 153); its day total 11998.8 and the grand total
    // 12175.8 (twelve days of 999.9 and 354 of 0.5) keep every digit and end at x 198.
    EXPECT_TRUE(boxes.contains(QStringLiteral("textBox(17625,15125,875,350,999.9)")));
    // Seven characters of 175 make a width of 1225, and 19800 - 1225 = 18575, so a wider total
    // grows to the left and its right edge stays at x 198.
    EXPECT_TRUE(boxes.contains(QStringLiteral("textBox(18575,15125,1225,350,11998.8)")));
    EXPECT_TRUE(boxes.contains(QStringLiteral("textBox(18575,26175,1225,350,12175.8)")));
}

// ---- The output job ---------------------------------------------------------------------

class RainfallYearJob : public RainfallSheet {
protected:
    // The base SetUp runs first because it prepares the page fixture and the form file. The
    // station then goes into the global CurrentRainfallStation, since PrintRainfallYear is handed
    // only the job and not a station.
    void SetUp() override {
        RainfallSheet::SetUp();
        SetPrintJobControl(&control);
        CurrentRainfallStation = station({{DateSerial(2008, 1, 1), 12.5}});
    }
};

TEST_F(RainfallYearJob, TheRequestCarriesTheOutputTypeSheetAndFirstOfJanuary) {
    const PrintJob job = RainfallYearPrintJob(OutTypeDocument, QStringLiteral("2008"));
    EXPECT_EQ(job.OutType, OutTypeDocument);
    EXPECT_EQ(job.SheetCode, 21);
    EXPECT_EQ(job.StartDate, DateSerial(2008, 1, 1));
    EXPECT_EQ(job.InstrumentKind, 0);
    EXPECT_EQ(job.SheetNo, 0);
}

// PrintRainfallYear answers false when the job went through and true when it failed, so
// EXPECT_FALSE stands for success here. The recorded hourglass values begin with 11 and must end
// with 0, which the failure cases below demand as well.
TEST_F(RainfallYearJob, APrinterJobDrawsTheSheetOnTheFormAndEnds) {
    EXPECT_FALSE(PrintRainfallYear(RainfallYearPrintJob(OutTypePrinter, QStringLiteral("2008"))));
    const QStringList steps = log().only({QStringLiteral("startPrinter"), QStringLiteral("openForm"),
                                          QStringLiteral("printPage"), QStringLiteral("endPrinter")});
    EXPECT_EQ(steps, (QStringList{QStringLiteral("startPrinter(,Kestrune Document)"),
                                  QStringLiteral("openForm(") + path(QStringLiteral("SheetA4T_01.crf")) + ")",
                                  QStringLiteral("printPage()"), QStringLiteral("endPrinter()")}));
    EXPECT_TRUE(log().calls.contains(QStringLiteral("textBox(3500,6025,700,350,12.5)")));
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(hourglass.first(), 11);
    EXPECT_EQ(hourglass.last(), 0);
}

TEST_F(RainfallYearJob, APreviewShowsTheDocumentInTheViewer) {
    EXPECT_FALSE(PrintRainfallYear(RainfallYearPrintJob(OutTypeDocument, QStringLiteral("2008"))));
    EXPECT_EQ(viewed.size(), 1);
    EXPECT_TRUE(viewed.value(0).endsWith(QStringLiteral("PrintTemp.Cid")));
}

// Runs one job for each way to fail. Every case must return true, show exactly one message, never
// reach endPrinter and leave the hourglass at 0. The case without a printer has an empty
// abortCall, so no abort call is looked for there.
TEST_F(RainfallYearJob, FailuresAreToldOnceAndAbortTheJob) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
        QString abortCall;
    } cases[] = {
        {"no printer", [this] { control.printers = 0; },
         QStringLiteral("プリンタがインストールされていません "), QString()},
        {"form missing", [this] { QFile::remove(path(QStringLiteral("SheetA4T_01.crf"))); },
         QStringLiteral("フォームファイルがありません！\n") + path(QStringLiteral("SheetA4T_01.crf")),
         QStringLiteral("abortPrinter()")},
        {"page refused", [this] { control.printPageResult = -13; },
         QStringLiteral("Err:PrintOut(ページ開始処理エラー)"), QStringLiteral("abortPrinter()")},
        {"drawing fails", [this] { control.log->failOn.insert(QStringLiteral("textBox")); },
         QStringLiteral("textBox failed"), QStringLiteral("abortPrinter()")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.printers = 1;
        control.printPageResult = 0;
        control.log->failOn.clear();
        control.log->calls.clear();
        ui.boxes.clear();
        // The cases share one fixture, so the state is put back before arrange changes it. The
        // form is written again because the "form missing" case deletes it, and the cases after it
        // would otherwise fail with the wrong message.
        writeFile(QStringLiteral("SheetA4T_01.crf"));
        c.arrange();
        EXPECT_TRUE(PrintRainfallYear(RainfallYearPrintJob(OutTypePrinter, QStringLiteral("2008"))));
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_FALSE(log().calls.contains(QStringLiteral("endPrinter()")));
        if (!c.abortCall.isEmpty()) { EXPECT_TRUE(log().calls.contains(c.abortCall)); }
        EXPECT_EQ(hourglass.last(), 0);
    }
}

// With neither a set control nor a main window to supply one, the job must report failure and
// leave the log empty.
TEST_F(RainfallYearJob, WithoutAnyReportControlNothingRuns) {
    SetPrintJobControl(nullptr);  // and no main window
    EXPECT_TRUE(PrintRainfallYear(RainfallYearPrintJob(OutTypePrinter, QStringLiteral("2008"))));
    EXPECT_TRUE(log().calls.isEmpty());
}

}  // namespace
