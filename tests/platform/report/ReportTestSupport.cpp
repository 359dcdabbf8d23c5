/*
 * Builds blank pages and drawing operations for the report tests, and reads finished PDFs back as
 * pictures through pdftocairo or as words through pdftotext. Drawing positions are in hundredths
 * of a millimetre and pictures have 10 pixels per millimetre, so a position divided by 10 is its
 * pixel. The exit codes of the tools are not looked at: a failed run shows as missing pages or
 * words.
 */
#include "ReportTestSupport.h"
#include "TestPictures.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The program folder's copies when the tests run under CTest, else the sources.
QString ShippedFormsFolder() {
    const QString program = qEnvironmentVariable("KES_PROGRAM_DIR");
    // The variable alone is not enough: a folder without SheetA4.crf is passed over for the
    // sources.
    if (!program.isEmpty() && QFileInfo::exists(program + QStringLiteral("/SheetA4.crf"))) return program;
    return QDir::cleanPath(QStringLiteral(KES_REPORT_FORMS_DIR));
}

RecordedPage BlankPage(int widthMm, int heightMm, QList<PageOp> ops) {
    RecordedPage page;
    const bool landscape = widthMm > heightMm;
    page.form.name = QStringLiteral("Blank");
    // Paper is kept upright in hundredths of a millimetre and only the orientation turns it: 297 x
    // 210 gives 21000 x 29700, landscape.
    page.form.paperWidth = std::min(widthMm, heightMm) * 100;
    page.form.paperHeight = std::max(widthMm, heightMm) * 100;
    page.form.orientation = landscape ? FormLandscape : FormPortrait;
    page.ops = std::move(ops);
    return page;
}

PageOp Op(PageOpKind kind, std::array<int32_t, 7> values, const QString& text) { return PageOp{kind, values, text}; }

QList<QImage> RenderPdfPages(const QString& pdfPath) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // 254 dots per inch are 10 pixels per millimetre.
    QProcess::execute(QStringLiteral("pdftocairo"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("254"),
                                                     pdfPath, prefix});
    QList<QImage> pages;
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    // Shorter names go first, so page-2 comes before page-10 when the numbers are not padded.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString& f : files) pages << QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32);
    // A smaller copy of each page for a person to look at.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString name = QStringLiteral("%1-%2").arg(QFileInfo(pdfPath).completeBaseName()).arg(i + 1);
        if (WriteTestPicture(pages[i].scaledToWidth(1200, Qt::SmoothTransformation), QStringLiteral("pdf-pages"), name)
                .isEmpty())
            return {};
    }
    return pages;
}

bool Inked(const QImage& image, int x, int y) {
    // A position outside the picture counts as not inked.
    if (!image.valid(x, y)) return false;
    return qGray(image.pixel(x, y)) < 160;
}

double InkedShare(const QImage& image, int y, int x0, int x1) {
    int inked = 0;
    // The pixel at x1 is not counted, and x1 must be greater than x0 for the division below.
    for (int x = x0; x < x1; ++x) inked += Inked(image, x, y);
    return double(inked) / (x1 - x0);
}

QList<ExtractedWord> ExtractedPdfWords(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"RE(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)RE");
    QList<ExtractedWord> words;
    // PDF boxes are in points, 72 to the inch.
    constexpr double mmPerPoint = 25.4 / 72;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint,
                      m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint});
    }
    return words;
}
