// The report document file: what is written reads back the same; damage is refused.

#include "ReportDocumentFile.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

namespace {

// Writes sample pages into memory, reads them back and expects equal pages, then gives the reader
// damaged copies of the same bytes and expects a refusal. Written supplies the good bytes, and
// Read wraps either kind in a read-only buffer.
QList<RecordedPage> SamplePages() {
    RecordedPage first = BlankPage(297, 210, {
        Op(PageOpKind::LineStyle, {2, 30, 0x00FF00}),
        Op(PageOpKind::Line, {0, 0, 29700, 21000}),
        Op(PageOpKind::Arc, {0, 100, 200, 300, 300, -35000, -1000}),
        Op(PageOpKind::TextBox, {10, 20, 30, 40}, QStringLiteral("日本語の文字")),
    });
    first.form.textObjects.append({QStringLiteral("題"), 1, 2, 3, 4, QStringLiteral("表題"), false, false});
    first.form.ops.append(Op(PageOpKind::Ellipse, {5, 6, 7, 8}));
    first.offsetX = 600;
    // Negative, so that a lost sign would show up in the comparison.
    first.offsetY = -900;
    first.printScale = 50;
    return {first, BlankPage(841, 1189)};
}

QByteArray Written(const QList<RecordedPage>& pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteReportDocument(buffer, pages));
    return buffer.data();
}

// The bytes are taken by value because QBuffer needs a pointer to an array it may modify.
bool Read(QByteArray bytes, QList<RecordedPage>* pages, QString* error = nullptr) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadReportDocument(buffer, pages, error);
}

TEST(ReportDocumentFile, ReadsBackTheSamePages) {
    const QList<RecordedPage> pages = SamplePages();
    QList<RecordedPage> read;
    QString error;
    ASSERT_TRUE(Read(Written(pages), &read, &error)) << error.toStdString();
    EXPECT_EQ(read, pages);
}

TEST(ReportDocumentFile, RefusesDamagedFiles) {
    const QByteArray good = Written(SamplePages());
    // Overwrites bytes in a copy without changing its length. The cases rely on the file layout:
    // the version at byte 4, the page count at 6 and a text length at 10. If the layout changes,
    // these positions must move with it.
    auto patched = [&](qsizetype at, QByteArray bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"other file", QByteArray("%PDF-1.4 ...")},
        {"newer version", patched(4, QByteArray("\x00\x02", 2))},
        {"cut short", good.left(good.size() - 3)},
        {"trailing data", good + "x"},
        {"huge page count", patched(6, QByteArray("\x7f\xff\xff\xff", 4))},
        {"huge text length", patched(10, QByteArray("\x7f\xff\xff\xff", 4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with one page, so a reader that clears or partly fills the list before failing is
        // noticed.
        QList<RecordedPage> read = {BlankPage(1, 1)};
        QString error;
        EXPECT_FALSE(Read(c.bytes, &read, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read.size(), 1);  // untouched
    }
}

}  // namespace
