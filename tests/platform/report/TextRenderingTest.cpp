// Text boxes in the PDF output: a page drawn through the drawing class onto the report
// stand-in, then read back with pdftotext -bbox (each text within 0.3 mm of its box) and
// rendered with pdftocairo at 10 pixels per millimetre (ink stays inside each box, turned
// characters inside their column, opaque and framed boxes).

#include "ClassCrDraw.h"
#include "DocumentOpener.h"
#include "PrintJob.h"
#include "ProgramFolders.h"
#include "ReportControlStandIn.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GuiApp : ::testing::Environment {
    void SetUp() override {
        static int argc = 1;
        static char arg0[] = "report_text_tests";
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

struct Box {
    const char* text;
    double left, top, right, bottom;  // mm on the page, y downward
};

// A4 landscape, origin 0, font 5 mm. Rotated boxes are given as they stand on the page.
const Box kBoxes[] = {
    {"観測結果一覧", 20, 20, 50, 25},
    {"Depth", 20, 40, 32.5, 45},
    {"キャッシュ", 20, 60, 45, 65},
    {"回転九十", 200, 80, 205, 100},   // 90 degrees about (200, 100)
    {"百八十", 215, 95, 230, 100},     // 180 degrees about (230, 100)
    {"二七〇", 245, 100, 250, 115},    // 270 degrees about (250, 100)
};

void DrawPage(ClassCrDraw& d) {
    d.SetFont(5);
    d.drText(20, 20, QStringLiteral("観測結果一覧"), 0, 0);
    d.drText(20, 40, QStringLiteral("Depth 12.5m"), 0, 0);
    d.drText(20, 60, QStringLiteral("キャッシュ"), 0, 0);
    d.drTextV(150, 20, QStringLiteral("（テスト）"), 0, 0);  // x 150 to 155, y 20 to 45
    d.drTextA000(200, 100, QStringLiteral("回転九十"), 90);
    d.drTextA000(230, 100, QStringLiteral("百八十"), 180);
    d.drTextA000(250, 100, QStringLiteral("二七〇"), 270);
    d.drLine(20, 82.5, 80, 82.5, 1, 10);                                   // 1 mm wide
    d.drText(30, 80, QStringLiteral("不　明"), 0, 0, -1, -1, -1, false, false);  // opaque
    d.drText(100, 80, QStringLiteral("枠付"), 0, 0, -1, -1, -1, true, true);     // framed
    d.drText(130, 80, QStringLiteral("枠無"), 0, 0);
}

// Inked pixels in a rectangle given in millimetres (10 pixels per millimetre).
int InkIn(const QImage& page, double left, double top, double right, double bottom) {
    int ink = 0;
    for (int y = int(std::lround(top * 10)); y < int(std::lround(bottom * 10)); ++y)
        for (int x = int(std::lround(left * 10)); x < int(std::lround(right * 10)); ++x) ink += Inked(page, x, y);
    return ink;
}

// The ring 0.2 to 1.2 mm outside a box.
int InkAround(const QImage& page, double left, double top, double right, double bottom) {
    return InkIn(page, left - 1.2, top - 1.2, right + 1.2, top - 0.2) +
           InkIn(page, left - 1.2, bottom + 0.2, right + 1.2, bottom + 1.2) +
           InkIn(page, left - 1.2, top, left - 0.2, bottom) + InkIn(page, right + 0.2, top, right + 1.2, bottom);
}

class TextRendering : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = ProgramFolder;
        ProgramFolder = dir.path();
        QFile::copy(QDir(ShippedFormsFolder()).filePath(QStringLiteral("SheetA4.crf")),
                    dir.filePath(QStringLiteral("SheetA4.crf")));
        SetDocumentOpener(&opener);
        ClassCrDraw d;
        ReportControlStandIn control;
        ASSERT_EQ(d.OutStart(control, OutTypePdf), 0);
        ASSERT_EQ(d.OutOpenForm(0), 0);
        DrawPage(d);
        ASSERT_EQ(d.PrintOut(), 0);
        ASSERT_EQ(d.OutEnd(), 0);
        pdf = dir.filePath(QStringLiteral("PrintTemp.PDF"));
        ASSERT_TRUE(QFile::exists(pdf));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            FAIL() << "poppler-utils are not installed";
    }
    void TearDown() override {
        SetDocumentOpener(nullptr);
        ProgramFolder = saved;
    }
    QTemporaryDir dir;
    QString saved, pdf;
    KeepOpener opener;
};

}  // namespace

TEST_F(TextRendering, TextsExtractAsWordsOnTheirBoxes) {
    const QList<ExtractedWord> words = ExtractedPdfWords(pdf);
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.text);
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&](const ExtractedWord& w) { return w.text == QString::fromUtf8(b.text); });
        ASSERT_NE(found, words.end()) << "not extracted as one word";
        EXPECT_NEAR(found->left, b.left, 0.3);
        EXPECT_NEAR(found->top, b.top, 0.3);
        EXPECT_NEAR(found->right, b.right, 0.3);
        EXPECT_NEAR(found->bottom, b.bottom, 0.3);
    }
}

TEST_F(TextRendering, TheFontIsEmbeddedWithItsUnicodeMap) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QStringList mincho = lines.filter(QStringLiteral("IPAMincho"));
    ASSERT_FALSE(mincho.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : mincho)  // columns emb, sub (either), uni
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d")))) << line.toStdString();
}

TEST_F(TextRendering, InkStaysInsideEachBoxAndTheColumn) {
    const QList<QImage> pages = RenderPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QImage& page = pages[0];
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.text);
        EXPECT_GT(InkIn(page, b.left, b.top, b.right, b.bottom), 100);
        EXPECT_EQ(InkAround(page, b.left, b.top, b.right, b.bottom), 0);
    }
    // The vertical column: every cell inked, the turned brackets included, nothing beside it.
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_GT(InkIn(page, 150, 20 + cell * 5, 155, 25 + cell * 5), 20);
    }
    EXPECT_EQ(InkAround(page, 150, 20, 155, 45), 0);
    // Turned, the opening bracket stands in the lower part of its cell, towards the text it
    // opens, and the closing one in the upper part.
    EXPECT_GT(InkIn(page, 150, 22.5, 155, 25), 2 * InkIn(page, 150, 20, 155, 22.5));
    EXPECT_GT(InkIn(page, 150, 40, 155, 42.5), 2 * InkIn(page, 150, 42.5, 155, 45));
}

TEST_F(TextRendering, OpaqueBoxesHideWhatIsUnderThemAndFramesOutlineThem) {
    const QList<QImage> pages = RenderPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QImage& page = pages[0];
    EXPECT_GT(InkIn(page, 24, 82.3, 26, 82.7), 30);   // the line left of the box
    EXPECT_EQ(InkIn(page, 36, 82, 39, 83), 0);        // under the full-width blank
    EXPECT_GT(InkIn(page, 50, 82.3, 52, 82.7), 30);   // the line right of the box
    // A 0.1 mm frame on all four sides of the framed box, none round the other one.
    EXPECT_GT(InkIn(page, 99.9, 80.5, 100.2, 84.5), 10);
    EXPECT_GT(InkIn(page, 109.8, 80.5, 110.1, 84.5), 10);
    EXPECT_GT(InkIn(page, 101, 79.9, 109, 80.2), 10);
    EXPECT_GT(InkIn(page, 101, 84.8, 109, 85.1), 10);
    EXPECT_EQ(InkIn(page, 129.9, 80.5, 130.2, 84.5), 0);
}
