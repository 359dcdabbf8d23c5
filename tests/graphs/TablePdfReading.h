#pragma once
// Reading a printed table page back: word boxes from pdftotext -bbox and pixels from pdftocairo
// at 254 dpi (10 pixels a millimetre), both turned back into the table's own millimetres
// through the print dialogs' scale 97 % and offsets 6 and 9 mm; the rules of a form file.

#include "TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <vector>

inline constexpr double kPrintScale = 0.97;
inline constexpr double kPrintOffsetX = 6;
inline constexpr double kPrintOffsetY = 9;
inline constexpr double kPointMm = 25.4 / 72;

struct PdfWord {
    QString text;
    double x0, y0, x1, y1;  // table millimetres
};

struct PageWords {
    std::vector<PdfWord> words;
    // True when the text stands on the page, blanks and word breaks ignored.
    bool has(const QString& text) const {
        QString all;
        for (const PdfWord& w : words) all += w.text;
        return all.contains(QString(text).remove(QLatin1Char(' ')));
    }
};
using PdfPages = std::vector<PageWords>;

// A copy of the PDF among the test pictures ("pdf") under the name, to look at, and its path (each
// test keeps its own names, so tests running side by side never share a file).
inline QString KeepForLooking(const QString& pdf, const char* name) {
    const QString kept = QStringLiteral("%1/%2.pdf").arg(TestPictureFolder(QStringLiteral("pdf")), QLatin1String(name));
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(pdf, kept)) << pdf.toStdString() << " to " << kept.toStdString();
    return kept;
}

inline PdfPages ReadPdfWords(const QString& pdf) {
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html});
    QFile file(html);
    PdfPages pages;
    if (!file.open(QIODevice::ReadOnly)) return pages;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("<page "))) pages.emplace_back();
        const auto m = word.match(line);
        if (!m.hasMatch() || pages.empty()) continue;
        auto mm = [&](int i, double offset) { return (m.captured(i).toDouble() * kPointMm - offset) / kPrintScale; };
        pages.back().words.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), mm(1, kPrintOffsetX),
                                      mm(2, kPrintOffsetY), mm(3, kPrintOffsetX), mm(4, kPrintOffsetY)});
    }
    return pages;
}

// One rendered page; positions in table millimetres.
struct PageImage {
    QImage image;
    double scale = kPrintScale;
    double offsetX = kPrintOffsetX;
    double offsetY = kPrintOffsetY;
    bool isNull() const { return image.isNull(); }
    // Dark ink within 0.4 mm across a vertical line at x (or a horizontal one at y when
    // horizontal is set) and 1 mm along it, so that the gaps of a dotted line do not matter.
    bool hasInkNear(double x, double y, bool horizontal = false) const {
        const double px = (offsetX + scale * x) * 10;
        const double py = (offsetY + scale * y) * 10;
        for (int across = -4; across <= 4; ++across)
            for (int along = -10; along <= 10; ++along) {
                const int ix = int(std::lround(px + (horizontal ? along : across)));
                const int iy = int(std::lround(py + (horizontal ? across : along)));
                if (image.valid(ix, iy) && qGray(image.pixel(ix, iy)) < 128) return true;
            }
        return false;
    }
};

// The page rendered; the scale and offsets are those the page was printed with.
inline PageImage RenderPage(const QString& pdf, int page, double scale = kPrintScale, double offsetX = kPrintOffsetX,
                            double offsetY = kPrintOffsetY) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString p = QString::number(page);
    QProcess::execute(QStringLiteral("pdftocairo"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("254"),
                                                    QStringLiteral("-f"), p, QStringLiteral("-l"), p,
                                                    QStringLiteral("-singlefile"), pdf, stem});
    return PageImage{QImage(stem + QStringLiteral(".png")), scale, offsetX, offsetY};
}

struct FormRule {
    double x0, y0, x1, y1;
};

// The line statements of a form file, repeats (one level deep) unrolled.
inline std::vector<FormRule> ReadFormRules(const QString& formPath) {
    QFile file(formPath);
    std::vector<FormRule> rules;
    if (!file.open(QIODevice::ReadOnly)) return rules;
    int count = 1;
    double dx = 0, dy = 0;
    std::vector<FormRule> block;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        line = line.section(QLatin1Char('#'), 0, 0).simplified();
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) continue;
        if (w[0] == QStringLiteral("repeat")) {
            count = w[1].toInt();
            dx = w[2].toDouble();
            dy = w[3].toDouble();
        } else if (w[0] == QStringLiteral("end")) {
            for (int i = 0; i < count; ++i)
                for (const FormRule& r : block) rules.push_back({r.x0 + i * dx, r.y0 + i * dy, r.x1 + i * dx, r.y1 + i * dy});
            block.clear();
            count = 1;
        } else if (w[0] == QStringLiteral("line")) {
            const FormRule r{w[1].toDouble(), w[2].toDouble(), w[3].toDouble(), w[4].toDouble()};
            (count > 1 ? block : rules).push_back(r);
        }
    }
    return rules;
}

// No word of the page crosses a rule of the form (its box reaching more than 0.15 mm over the
// rule on both sides); the form's own captions are left out by name.
inline void ExpectWordsClearOfRules(const PageWords& page, const std::vector<FormRule>& rules,
                                    const QStringList& formTexts) {
    constexpr double e = 0.15;
    for (const PdfWord& w : page.words) {
        if (formTexts.contains(w.text)) continue;
        for (const FormRule& r : rules) {
            const bool vertical = r.x0 == r.x1;
            const bool crosses = vertical ? (w.x0 < r.x0 - e && w.x1 > r.x0 + e && w.y0 < std::max(r.y0, r.y1) - e &&
                                             w.y1 > std::min(r.y0, r.y1) + e)
                                          : (w.y0 < r.y0 - e && w.y1 > r.y0 + e && w.x0 < std::max(r.x0, r.x1) - e &&
                                             w.x1 > std::min(r.x0, r.x1) + e);
            EXPECT_FALSE(crosses) << w.text.toStdString() << " [" << w.x0 << "," << w.y0 << "," << w.x1 << "," << w.y1
                                  << "] crosses line " << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1;
        }
    }
}
