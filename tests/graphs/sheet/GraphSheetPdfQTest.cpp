// A graph sheet printed as the planner prints it: the main window on copies of the samples, the
// sample inclinometer survey loaded and recomputed, an A3 sheet with a water-level, a rainfall
// and a cumulative change profile chart sent as a PDF job through the main window's report
// control. The page is rendered at 10 pixels per millimetre and its texts read back with
// poppler: ink where frame, axes, ticks, bars and marks stand and none where nothing may.

#include "ClassCrDraw.h"
#include "DataBase01.h"
#include "DateSerial.h"
#include "DrawingFixture.h"  // RecordingOpener
#include "Initialize01.h"
#include "MathSub03.h"
#include "OpenSurveyState.h"
#include "PrintJobControl.h"
#include "PrintSheet03.h"
#include "PrintTempFiles.h"
#include "ProgramFolderFixture.h"
#include "RainfallRecords.h"
#include "Recalculation.h"
#include "RecordingUi.h"
#include "ReportTestSupport.h"
#include "SurveyDataAccess.h"
#include "TestPictures.h"
#include "ThreeChartSheet.h"
#include "WaitMessage.h"
#include "frmMain.h"
#include "frmMessage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

using Runtime::DateSerial;

constexpr double PageHeight = 297;  // A3 landscape

// A word that pdftotext found, in millimetres from the page's top left corner.
struct Word {
    QString text;
    double left, top, right, bottom;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

QList<Word> wordsOf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    const double mm = 25.4 / 72;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word{m.captured(5), m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                      m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm};
    }
    return words;
}

QList<Word> find(const QList<Word>& words, const QString& text) {
    QList<Word> found;
    for (const Word& w : words)
        if (w.text == text) found << w;
    return found;
}

}  // namespace

class GraphSheetPdfTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> world;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmMessage> message;
    QImage page;
    QList<Word> words;
    double first = 0, last = 0;

    static int px(double xmm) { return int(std::lround(xmm * 10)); }
    static int py(double ymm) { return int(std::lround((PageHeight - ymm) * 10)); }
    // Ink within a pixel of the point (sheet millimetres, y upward).
    bool inkAt(double xmm, double ymm) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Inked(page, px(xmm) + dx, py(ymm) + dy)) return true;
        return false;
    }
    // No ink in a square of 1 mm around the point.
    bool blankAround(double xmm, double ymm) const {
        for (int dx = -5; dx <= 5; ++dx)
            for (int dy = -5; dy <= 5; ++dy)
                if (Inked(page, px(xmm) + dx, py(ymm) + dy)) return false;
        return true;
    }
    double dateX(double date, double left, double right) const {
        return left + (date - first) * (right - left) / (last - first);
    }

private slots:
    void initTestCase() {
        world = std::make_unique<ProgramFolderFixture>();
        RecordingUi quiet;
        QVERIFY(InitializeApplication(world->programFolder()));
        message = std::make_unique<frmMessage>();
        message->Init();
        WaitMessageWindow = message.get();
        main = std::make_unique<frmMain>();

        EntryList<SurveyHead> heads;
        QVERIFY(ListSurveyHeads(InclinometerKind, heads) >= 1);
        int32_t id = heads[1].観測ID;
        QVERIFY(LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, CurrentSurvey));
        RecalcAllMeasurements();
        QCOMPARE(CurrentSurvey.MeasurementList.UpperBound(), 10);
        PlannerSheets = CurrentSurvey.SheetList;
        PlannerKind = InclinometerKind;
        const int16_t sheetNo =
            int16_t(PlannerSheets.Append(ThreeChartA3Sheet(DateSerial(2008, 4, 1), DateSerial(2009, 1, 31))));
        const EntryList<GraphSheetRecord> before = PlannerSheets;

        RecordingOpener opener;
        PrintJob job;
        job.OutType = OutTypePdf;
        job.InstrumentKind = InclinometerKind;
        job.SheetNo = sheetNo;
        ClassCrDraw draw;
        QVERIFY(PrintJobControl() == &main->crdCrDraw());
        QCOMPARE(draw.OutStart(*PrintJobControl(), OutTypePdf), 0);
        QCOMPARE(draw.OutOpenForm(PlannerSheets[sheetNo].SheetType), 0);
        PrintGraphSheet(draw, job);
        QCOMPARE(draw.PrintOut(), 0);
        QCOMPARE(draw.OutEnd(), 0);
        QCOMPARE(opener.opened, QStringList{PrintTempPdfPath()});
        QVERIFY(PlannerSheets == before);
        QCOMPARE(CurrentRainfallStationNo, CurrentSurvey.Detail.雨量観測所№);

        const QList<QImage> pages = RenderPdfPages(PrintTempPdfPath());
        QCOMPARE(pages.size(), 1);
        page = pages.first();
        QVERIFY(page.width() >= 4200 && page.height() >= 2970);
        // For a person to look at: the whole page and two corners at full size.
        SaveTestPicture(page.scaledToWidth(1500, Qt::SmoothTransformation), QStringLiteral("graphs"),
                        QStringLiteral("graph-sheet-a3"));
        SaveTestPicture(page.copy(0, 1100, 2200, 1870), QStringLiteral("graphs"), QStringLiteral("graph-sheet-a3-left"));
        SaveTestPicture(page.copy(2300, 150, 1900, 1500), QStringLiteral("graphs"), QStringLiteral("graph-sheet-a3-right"));
        words = wordsOf(PrintTempPdfPath());
        first = DateSerial(2008, 4, 1);
        last = DateSerial(2009, 1, 31);
    }
    void cleanupTestCase() {
        main.reset();
        WaitMessageWindow = nullptr;
        message.reset();
        world.reset();
    }

    void framesAndAxesStandWhereTheChartsSayAndNothingBetween() {
        QVERIFY(inkAt(30, 80));    // rainfall frame, left edge
        QVERIFY(inkAt(240, 150));  // profile frame, left edge
        QVERIFY(inkAt(320, 270));  // its top edge
        QVERIFY(inkAt(60, 215));   // water level: left axis from 170 to 260
        QVERIFY(inkAt(135, 170));  // and its bottom axis
        QVERIFY(inkAt(59.2, 230)); // level tick of 2 m (y = 260 - 15 v)
        QVERIFY(blankAround(225, 150));  // between the charts
        QVERIFY(blankAround(45, 178));   // water level: left margin below its labels
        QVERIFY(blankAround(62, 135));   // rainfall: above the plot area, left of the title
        QVERIFY(blankAround(269.3, 184));  // profile: between the depth ticks of 5 and 10 m
    }

    void depthTicksAndMeasurementDateTicks() {
        QVERIFY(inkAt(269.2, 206));  // depth 5 m at y = 250 - 8.8 d
        QVERIFY(inkAt(269.2, 162));
        for (const MeasurementRecord& m : CurrentSurvey.MeasurementList.Entries()) {
            const double x = dateX(m.測定日時, 270, 400);
            QVERIFY2(inkAt(x, 29), qPrintable(QString::number(x)));
            QVERIFY(inkAt(x, 140));  // the dashed zero line or the profile itself
        }
    }

    void waterLevelMarks() {
        int marks = 0;
        for (const MeasurementRecord& m : CurrentSurvey.MeasurementList.Entries()) {
            if (m.孔内水位 < 0 || m.孔内水位 > 6) continue;
            QVERIFY(inkAt(dateX(m.測定日時, 60, 210), 260 - 15 * m.孔内水位));
            ++marks;
        }
        QCOMPARE(marks, 10);
    }

    void rainfallBarsOnRainyDaysOnly() {
        const RainfallStation& station = CurrentRainfallStation;
        double wettest = 0, wettestDay = 0, dryDay = 0, sum = 0;
        for (double d = first; d <= last; d += 1) {
            const double r = EffectiveRainfall(station.DailyRainfall, d, 1, MissingValue);
            sum += r;
            if (r > wettest && r < 95) {
                wettest = r;
                wettestDay = d;
            }
            // A dry day between dry days, its effective rainfall below 1 mm (the curve below
            // 30.5 mm) and the cumulative curve above 34 mm (factor 20: y = 30 + sum / 20).
            bool dry = sum > 80 && dryDay == 0 && EffectiveRainfall(station, d, 7, 0.8) < 1;
            for (int k = -1; k <= 1 && dry; ++k)
                dry = EffectiveRainfall(station.DailyRainfall, d + k, 1, MissingValue) == 0;
            if (dry) dryDay = d;
        }
        QVERIFY(wettest > 20);
        QVERIFY(dryDay > 0);
        QVERIFY(inkAt(dateX(wettestDay, 60, 210), 30 + wettest / 2));
        QVERIFY(blankAround(dateX(dryDay, 60, 210), 32.5));
    }

    void labelsReadBackInTheirPlaces() {
        const QList<Word> april = find(words, QStringLiteral("2008年4月"));
        QCOMPARE(april.size(), 1);
        const double may = dateX(DateSerial(2008, 5, 1), 60, 210);
        QVERIFY2(std::fabs(april[0].centreX() - (60 + may) / 2) < 0.3, qPrintable(QString::number(april[0].centreX())));
        QVERIFY2(std::fabs(april[0].centreY() - (PageHeight - 22.5)) < 0.5, qPrintable(QString::number(april[0].centreY())));

        const QList<Word> ten = find(words, QStringLiteral("10.0"));
        QCOMPARE(ten.size(), 1);  // the profile's depth label (the water level has none)
        QVERIFY2(std::fabs(ten[0].right - 268) < 0.3, qPrintable(QString::number(ten[0].right)));
        QVERIFY2(std::fabs(ten[0].centreY() - (PageHeight - 162)) < 0.5, qPrintable(QString::number(ten[0].centreY())));

        const QList<Word> title = find(words, QStringLiteral("累計変動図"));
        QCOMPARE(title.size(), 1);
        QVERIFY2(std::fabs(title[0].centreX() - 320) < 0.3, qPrintable(QString::number(title[0].centreX())));
        QVERIFY2(std::fabs(title[0].top - (PageHeight - 270)) < 0.5, qPrintable(QString::number(title[0].top)));

        QCOMPARE(find(words, QStringLiteral("2000")).size(), 1);  // the cumulative scale at factor 20
        QCOMPARE(find(words, QStringLiteral("Ｘ")).size(), 1);
    }
};

QTEST_MAIN(GraphSheetPdfTest)
#include "GraphSheetPdfQTest.moc"
