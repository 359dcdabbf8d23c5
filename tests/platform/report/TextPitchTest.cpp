// Letter-spaced text boxes in the PDF output: every prefix of a text is drawn on its own row,
// and the right edge pdftotext reads for the prefix's last character places that character's
// cell (cells of the font width, half for ASCII, each followed by the pitch).

#include "PageOutputs.h"
#include "ReportTestSupport.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct PitchCase {
    const char* font;
    const char* text;
    std::vector<double> widths;  // mm, each character's cell before the pitch
    int pitch;                   // hundredths of a millimetre
};

// Font 5 mm wide and high. The Mincho face is monospaced (one stretch for the whole run); the
// proportional face has glyphs of many widths, each stretched to its own cell.
const PitchCase Cases[] = {
    {"ＭＳ 明朝", "観測AB1", {5, 5, 2.5, 2.5, 2.5}, 0},
    {"ＭＳ 明朝", "観測AB1", {5, 5, 2.5, 2.5, 2.5}, 100},
    {"ＭＳ 明朝", "観測AB1", {5, 5, 2.5, 2.5, 2.5}, 300},
    {"ＭＳ Ｐ明朝", "Wil観m", {2.5, 2.5, 2.5, 5, 2.5}, 0},
    {"ＭＳ Ｐ明朝", "Wil観m", {2.5, 2.5, 2.5, 5, 2.5}, 100},
    {"ＭＳ Ｐ明朝", "Wil観m", {2.5, 2.5, 2.5, 5, 2.5}, 300},
};

constexpr int Left = 2000, FirstTop = 1000, RowStep = 700, Em = 500;

struct Row {
    int caseIndex;
    int length;  // characters of the prefix
    double top;  // mm
};

}  // namespace

TEST(TextPitch, EachCharacterStartsAfterThePreviousCellsAndPitches) {
    QList<PageOp> ops;
    QList<Row> rows;
    int top = FirstTop;
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        const PitchCase& c = Cases[i];
        ops << Op(PageOpKind::Font, {Em, Em, c.pitch, 0, 0, 0, 0}, QString::fromUtf8(c.font));
        const QString text = QString::fromUtf8(c.text);
        for (int n = 1; n <= text.size(); ++n, top += RowStep) {
            ops << Op(PageOpKind::TextBox, {Left, top, 18000, Em}, text.left(n));
            rows.append({i, n, top / 100.0});
        }
    }
    ASSERT_LE(top, 29000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pitch.pdf"));
    ASSERT_EQ(WritePdfFile(pdf, {BlankPage(210, 297, ops)}), 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) FAIL() << "pdftotext (poppler-utils) is missing";

    const QList<ExtractedWord> words = ExtractedPdfWords(pdf);
    for (const Row& row : rows) {
        const PitchCase& c = Cases[row.caseIndex];
        SCOPED_TRACE(QStringLiteral("%1 pitch %2, %3 characters")
                         .arg(QString::fromUtf8(c.text)).arg(c.pitch).arg(row.length).toStdString());
        double left = 1e9, right = -1e9;
        QString seen;
        for (const ExtractedWord& w : words) {
            const double middle = (w.top + w.bottom) / 2;
            if (middle < row.top || middle > row.top + Em / 100.0) continue;
            left = std::min(left, w.left);
            right = std::max(right, w.right);
            seen += w.text;
        }
        ASSERT_EQ(seen, QString::fromUtf8(c.text).left(row.length));
        // The last character's cell starts after every earlier cell and its pitch.
        double start = Left / 100.0;
        for (int k = 0; k + 1 < row.length; ++k) start += c.widths[k] + c.pitch / 100.0;
        EXPECT_NEAR(left, Left / 100.0, 0.2);
        EXPECT_NEAR(right - c.widths[row.length - 1], start, 0.2);
    }
}
