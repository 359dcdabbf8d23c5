// PDF output checked as pictures: pdftocairo renders 10 pixels per millimetre, and pixels
// are sampled where the drawing must and must not have ink.

#include "ReportControlStandIn.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "report_standin_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

constexpr int Black = 0, White = 0xFFFFFF;

struct RulingRow {
    int lineType;
    double share;  // of the row that is inked
};
const RulingRow Ruling[] = {{0, 0}, {1, 1}, {2, 0.667}, {3, 0.30}, {4, 0.622}, {5, 0.553}};

// Page 1, A4 portrait: ruling of every line type, circles, an arc, a white disc over a line.
void DrawPortraitPage(ReportForm& f) {
    for (const auto& row : Ruling) {
        const int y = 3000 + row.lineType * 1000;
        f.setLineStyle(row.lineType, 50, Black);
        f.line(2000, y, 19000, y);
    }
    f.setLineStyle(1, 30, Black);
    f.setFill(0, 0);
    f.setFrame(-1);
    f.ellipse(10500, 15000, 3000, 3000);  // outlined circle
    f.setFrame(0);
    f.ellipse(5000, 15000, 1000, 1000);   // no frame, no fill: nothing
    f.setFrame(-1);
    f.arc(0, 5000, 22000, 2000, 2000, 0, -9000);  // 0 to 90 degrees, counter-clockwise
    f.setFrame(0);
    f.setLineStyle(1, 50, Black);
    f.line(12000, 22000, 19000, 22000);
    f.setFill(1, White);
    f.ellipse(15500, 22000, 1000, 1000);  // white disc over the line
    f.setFill(2, Black);
    f.ellipse(16000, 15000, 1500, 1500);  // horizontal hatch, no frame
    f.setFill(0, 0);
}

// The inked runs down a column from y0 to y1.
int InkedRuns(const QImage& image, int x, int y0, int y1) {
    int runs = 0;
    for (int y = y0; y < y1; ++y) runs += Inked(image, x, y) && !Inked(image, x, y - 1);
    return runs;
}

// Page 2, A3 landscape, moved by 10 mm and 5 mm and drawn at half size.
void DrawLandscapePage(ReportForm& f) {
    f.setOffsetX(1000);
    f.setOffsetY(500);
    f.line(0, 0, 20000, 0);
    f.line(78000, 54000, 80000, 54000);
}

TEST(PdfPictures, PagesKeepTheirPaperAndDrawWhereTheyMust) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("PrintTemp.PDF"));
    const QString forms = ShippedFormsFolder();
    ReportControlStandIn control;
    ASSERT_EQ(control.initialize(), 0);
    ASSERT_EQ(control.startOption(1, pdf), 0);
    auto portrait = control.openForm(QDir(forms).filePath(QStringLiteral("sheetA4R.crf")));
    control.attachForm(*portrait);
    DrawPortraitPage(*portrait);
    ASSERT_EQ(portrait->printPage(), 0);
    portrait->close();
    auto landscape = control.openForm(QDir(forms).filePath(QStringLiteral("sheetA3.crf")));
    control.attachForm(*landscape);
    control.setPrintScale(50);
    DrawLandscapePage(*landscape);
    ASSERT_EQ(landscape->printPage(), 0);
    landscape->close();
    ASSERT_EQ(control.endOption(), 0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty()) FAIL() << "pdftocairo (poppler-utils) is missing";
    const QList<QImage> pages = RenderPdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QImage& a4 = pages[0];
    const QImage& a3 = pages[1];
    // Page sizes are whole points: within a pixel or two of the millimetres.
    EXPECT_NEAR(a4.width(), 2100, 2);
    EXPECT_NEAR(a4.height(), 2970, 2);
    EXPECT_NEAR(a3.width(), 4200, 2);
    EXPECT_NEAR(a3.height(), 2970, 2);

    for (const auto& row : Ruling) {
        SCOPED_TRACE(row.lineType);
        const int y = 300 + row.lineType * 100;
        EXPECT_NEAR(InkedShare(a4, y, 250, 1850), row.share, 0.05);
        EXPECT_EQ(InkedShare(a4, y + 5, 250, 1850), 0);  // 0.5 mm wide: nothing 0.5 mm off
        EXPECT_EQ(InkedShare(a4, y - 5, 250, 1850), 0);
    }

    const struct {
        const char* where;
        int x, y;
        bool ink;
    } samples[] = {
        {"circle right", 1350, 1500, true},
        {"circle top", 1050, 1200, true},
        {"circle left", 750, 1500, true},
        {"circle centre", 1050, 1500, false},
        {"unframed ellipse", 600, 1500, false},
        {"arc start", 700, 2190, true},
        {"arc 45", 500 + int(std::lround(200 * M_SQRT1_2)), 2200 - int(std::lround(200 * M_SQRT1_2)), true},
        {"arc end", 510, 2000, true},
        {"arc 180", 300, 2200, false},
        {"arc 270", 500, 2400, false},
        {"arc 315", 500 + int(std::lround(200 * M_SQRT1_2)), 2200 + int(std::lround(200 * M_SQRT1_2)), false},
        {"line left of disc", 1300, 2200, true},
        {"line under disc", 1550, 2200, false},
        {"line right of disc", 1800, 2200, true},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.where);
        EXPECT_EQ(Inked(a4, s.x, s.y), s.ink);
    }

    // Hatch lines 1 mm apart, only inside the ellipse.
    const int hatchLines = InkedRuns(a4, 1600, 1340, 1660);
    EXPECT_GE(hatchLines, 28);
    EXPECT_LE(hatchLines, 31);
    EXPECT_EQ(InkedRuns(a4, 1770, 1340, 1660), 0);

    // offset + p x 50 / 100: the first line from x 10 mm to 110 mm at y 5 mm.
    EXPECT_TRUE(Inked(a3, 600, 50));
    EXPECT_FALSE(Inked(a3, 1200, 50));
    EXPECT_FALSE(Inked(a3, 600, 100));
    EXPECT_TRUE(Inked(a3, 4050, 2750));  // beyond any A4 page, either way round
}

}  // namespace

// A curve drawn as many short connected lines (a chart's day segments, 0.5 mm each) keeps its
// dash pattern along the whole curve, as one long line does, and ends where its last line ends.
TEST(PdfPictures, DashesRunOnAcrossTheShortLinesOfACurve) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("PrintTemp.PDF"));
    ReportControlStandIn control;
    ASSERT_EQ(control.initialize(), 0);
    ASSERT_EQ(control.startOption(1, pdf), 0);
    auto page = control.openForm(QDir(ShippedFormsFolder()).filePath(QStringLiteral("sheetA4R.crf")));
    control.attachForm(*page);
    const struct {
        int lineType, segment;  // hundredths of a millimetre
    } curves[] = {{2, 17000}, {2, 50}, {3, 50}, {1, 50}};
    for (int i = 0; i < int(std::size(curves)); ++i) {
        page->setLineStyle(curves[i].lineType, 50, Black);
        for (int x = 2000; x < 19000; x += curves[i].segment)
            page->line(x, 3000 + i * 1000, x + curves[i].segment, 3000 + i * 1000);
    }
    ASSERT_EQ(page->printPage(), 0);
    page->close();
    ASSERT_EQ(control.endOption(), 0);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty()) FAIL() << "pdftocairo (poppler-utils) is missing";
    const QList<QImage> pages = RenderPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const double shares[] = {0.667, 0.667, 0.30, 1};
    for (int i = 0; i < int(std::size(curves)); ++i) {
        SCOPED_TRACE(i);
        const int y = 300 + i * 100;
        EXPECT_NEAR(InkedShare(pages[0], y, 250, 1850), shares[i], 0.05);
        EXPECT_FALSE(Inked(pages[0], 1905, y));  // nothing beyond the end at 190 mm
    }
}
