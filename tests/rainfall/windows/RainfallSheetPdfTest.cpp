// The annual rainfall sheet as a PDF on the real report control and the shipped form: every
// number read back with pdftotext -bbox lies inside the rules of its cell, for full years with
// wide values and with a total too wide for the sheet's font.

#include "DataHorizon.h"
#include "DateSerial.h"
#include "DocumentOpener.h"
#include "FormFile.h"
#include "PrintJobControl.h"
#include "PrintTempFiles.h"
#include "ProgramFolders.h"
#include "RainfallRecords.h"
#include "RainfallYearPrint.h"
#include "RecordingUi.h"
#include "ReportControlStandIn.h"
#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Runtime::DateSerial;

namespace {

struct GuiApp : ::testing::Environment {
    void SetUp() override {
        static int argc = 1;
        static char arg0[] = "rainfall_sheet_pdf_tests";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }
    std::unique_ptr<QGuiApplication> app;
};
const auto* const gui = ::testing::AddGlobalTestEnvironment(new GuiApp);

class KeepOpener final : public DocumentOpener {
public:
    bool open(const QString&) override { return true; }
};

struct Word {
    QString text;
    double left, top, right, bottom;  // mm, y downward
};

QList<Word> PdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"RE(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)RE");
    constexpr double mmPerPoint = 25.4 / 72;
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint,
                      m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint});
    }
    return words;
}

// A rule of the form: where it stands across its direction, how far it runs along it, and
// half its width (mm).
struct Rule {
    double at, from, to, halfWidth;
};

// The form's vertical and horizontal rules, read from the shipped file.
void FormRules(QList<Rule>& vertical, QList<Rule>& horizontal) {
    const auto form = LoadFormFile(QStringLiteral(KES_REPORT_FORMS_DIR "/SheetA4T_01.crf"));
    ASSERT_TRUE(form.has_value());
    double halfWidth = 0;
    for (const PageOp& op : form->ops) {
        if (op.kind == PageOpKind::LineStyle) halfWidth = op.v[1] / 200.0;
        if (op.kind != PageOpKind::Line) continue;
        const double x1 = op.v[0] / 100.0, y1 = op.v[1] / 100.0, x2 = op.v[2] / 100.0, y2 = op.v[3] / 100.0;
        if (x1 == x2) vertical.append({x1, std::min(y1, y2), std::max(y1, y2), halfWidth});
        else if (y1 == y2) horizontal.append({y1, std::min(x1, x2), std::max(x1, x2), halfWidth});
    }
}

// The nearest rule before and after a point along one direction, among the rules that cross it.
bool Between(const QList<Rule>& rules, double along, double across, double& before, double& after) {
    before = -1e9;
    after = 1e9;
    for (const Rule& r : rules) {
        if (along < r.from || along > r.to) continue;
        if (r.at <= across) before = std::max(before, r.at + r.halfWidth);
        else after = std::min(after, r.at - r.halfWidth);
    }
    return before > -1e9 && after < 1e9;
}

class RainfallSheetPdf : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            FAIL() << "poppler-utils are not installed";
        ASSERT_TRUE(dir.isValid());
        saved = ProgramFolder;
        ProgramFolder = dir.path();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KES_REPORT_FORMS_DIR "/SheetA4T_01.crf"),
                                dir.filePath(QStringLiteral("SheetA4T_01.crf"))));
        InitDataHorizon(DateSerial(2009, 6, 1));
        SetDocumentOpener(&opener);
        SetPrintJobControl(&control);
    }
    void TearDown() override {
        SetPrintJobControl(nullptr);
        SetDocumentOpener(nullptr);
        InitDataHorizon();
        CurrentRainfallStation = RainfallStation{};
        ProgramFolder = saved;
    }
    QTemporaryDir dir;
    QString saved;
    KeepOpener opener;
    ReportControlStandIn control;
    RecordingUi ui;
};

TEST_F(RainfallSheetPdf, EveryNumberOfAFullYearStandsInsideTheRulesOfItsCell) {
    const struct {
        const char* name;
        double (*rainfall)(int day);
        double yearTotal;
    } years[] = {
        // Day 15 holds 999.9 in every month: a year total of five whole digits.
        {"mixed days", [](int d) { return d == 15 ? 999.9 : 0.5 + (d % 7) * 11.3; }, 0},
        // 999.9 every day of a leap year: month totals of five whole digits, a year total of six.
        {"999.9 every day", [](int) { return 999.9; }, 365963.4},
    };
    QList<Rule> vertical, horizontal;
    FormRules(vertical, horizontal);
    for (const auto& year : years) {
        SCOPED_TRACE(year.name);
        RainfallStation& s = CurrentRainfallStation;
        s = RainfallStation{};
        s.Head = {3, QStringLiteral("清水観測所"), 2, QStringLiteral("305014"), QStringLiteral("信濃川"),
                  QStringLiteral("登川")};
        int days = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= Runtime::DaysInMonth(2008, m); ++d) {
                RainfallRow row;
                row.観測日時 = DateSerial(2008, m, d);
                row.雨量 = year.rainfall(d);
                s.Rows.Append(row);
                ++days;
            }
        ASSERT_FALSE(PrintRainfallYear(RainfallYearPrintJob(OutTypePdf, QStringLiteral("2008"))));
        EXPECT_TRUE(ui.boxes.isEmpty());
        const QString pdf = PrintTempPdfPath();
        ASSERT_TRUE(QFile::exists(pdf));
        // Kept for a person to look at.
        const QString copy = TestPictureFolder(QStringLiteral("rainfall")) +
                             QStringLiteral("/RainfallSheet-%1.pdf").arg(&year - years);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(pdf, copy)) << copy.toStdString();

        const QList<Word> words = PdfWords(pdf);
        int numbers = 0;
        double grandTotal = 0;
        for (const Word& w : words) {
            bool isNumber = false;
            const double value = w.text.toDouble(&isNumber);
            if (!isNumber || w.top < 50 || w.right < 30) continue;  // the header and the form's day labels
            ++numbers;
            SCOPED_TRACE(w.text.toStdString() + " at " + std::to_string(w.left) + ", " + std::to_string(w.top));
            const double cx = (w.left + w.right) / 2, cy = (w.top + w.bottom) / 2;
            double left = 0, right = 0, top = 0, bottom = 0;
            ASSERT_TRUE(Between(vertical, cy, cx, left, right));
            ASSERT_TRUE(Between(horizontal, cx, cy, top, bottom));
            EXPECT_GT(w.left, left);
            EXPECT_LT(w.right, right);
            EXPECT_GT(w.top, top);
            EXPECT_LT(w.bottom, bottom);
            if (cx > 186 && cy > 260) grandTotal = value;
        }
        EXPECT_EQ(numbers, days + 31 + 12 + 1);
        EXPECT_GT(grandTotal, 9999.9);  // a year total of five whole digits fits its cell
        if (year.yearTotal > 0) { EXPECT_EQ(grandTotal, year.yearTotal); }
        for (const char* header : {"305014", "信濃川", "登川", "清水観測所", "2008年"})
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&](const Word& w) { return w.text == QString::fromUtf8(header); }))
                << header;
    }
}

}  // namespace
