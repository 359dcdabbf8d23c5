/*
 * Writes recorded pages to a binary stream and reads them back, both sides going field by field in
 * the same order, so a change to one side needs the same change in the other. Reader wraps the
 * input stream and keeps the first failure; its loops stop once ok() turns false, and the reason
 * is fetched at the end. Counts are checked against the bytes left before anything is reserved for
 * them. The pages gather in a local list and reach the caller only when the whole document was
 * accepted.
 */
#include "ReportDocumentFile.h"

#include "SystemReason.h"

#include <cerrno>

#include <QDataStream>
#include <QFile>

namespace {

using namespace ReportDocumentFormat;

constexpr qint32 MaxPaperUnits = 500000;  // 5 m
// The fewest bytes an operation can take: its kind, seven values and the length of an empty text,
// 1 + 28 + 4 = 33. A new field in WriteOps belongs in this sum too.
constexpr qint64 OpBytes = 1 + 7 * 4 + 4;
constexpr qint64 TextObjectBytes = 4 + 4 * 4 + 4 + 2;

void WriteText(QDataStream& out, const QString& text) {
    out << quint32(text.size());
    // The units go out as they lie in memory, past the stream's own byte order; text() reads them
    // back the same way.
    out.writeRawData(reinterpret_cast<const char*>(text.utf16()), int(text.size() * 2));
}

void WriteOps(QDataStream& out, const QList<PageOp>& ops) {
    out << quint32(ops.size());
    for (const PageOp& op : ops) {
        out << quint8(op.kind);
        for (int32_t value : op.v) out << qint32(value);
        WriteText(out, op.text);
    }
}

class Reader {
public:
    explicit Reader(QDataStream& in) : in_(in) {}

    bool ok() const { return in_.status() == QDataStream::Ok && error_.isEmpty(); }
    // Meaningful only once ok() is false: with no reason recorded, it was the stream itself that
    // failed.
    QString error() const { return error_.isEmpty() ? QStringLiteral("the document is cut short") : error_; }

    void fail(const QString& why) {
        // The first reason wins, since later failures usually follow from it.
        if (error_.isEmpty()) error_ = why;
    }

    quint32 count(qint64 bytesEach, quint32 limit) {
        quint32 n = 0;
        in_ >> n;
        // The product is taken in 64 bits, so even the largest count cannot wrap. With 100 bytes
        // left, 3 operations of 33 bytes pass (99) and 4 are refused (132).
        if (n > limit || qint64(n) * bytesEach > in_.device()->bytesAvailable()) {
            fail(QStringLiteral("a count in the document is out of range"));
            return 0;
        }
        return n;
    }

    qint32 number() {
        qint32 v = 0;
        in_ >> v;
        return v;
    }

    QString text() {
        const quint32 n = count(2, MaxTextUnits);
        if (!ok()) return {};
        QString s(qsizetype(n), Qt::Uninitialized);
        // MaxTextUnits keeps n * 2 at 200000 or less, well within an int.
        if (in_.readRawData(reinterpret_cast<char*>(s.data()), int(n * 2)) != int(n * 2)) fail(QStringLiteral("text cut short"));
        return s;
    }

    QList<PageOp> ops() {
        QList<PageOp> list;
        // No fixed limit applies here; the bytes left in the document bound the count, and with it
        // the reserve below.
        const quint32 n = count(OpBytes, 0xFFFFFFFFu);
        list.reserve(n);
        for (quint32 i = 0; i < n && ok(); ++i) {
            PageOp op;
            quint8 kind = 0;
            in_ >> kind;
            if (!IsKnownPageOpKind(kind)) fail(QStringLiteral("unknown operation in the document"));
            op.kind = PageOpKind(kind);
            for (int32_t& value : op.v) value = number();
            op.text = text();
            list.append(std::move(op));
        }
        return list;
    }

    FormDefinition form() {
        FormDefinition form;
        form.name = text();
        form.version = number();
        form.paperWidth = number();
        form.paperHeight = number();
        form.orientation = number();
        const bool sized = form.paperWidth > 0 && form.paperWidth <= MaxPaperUnits && form.paperHeight > 0 &&
                           form.paperHeight <= MaxPaperUnits;
        // ok() is asked first because a stream that ran out yields zeros, and the paper message
        // would then hide that the document is cut short.
        if (ok() && (!sized || (form.orientation != FormPortrait && form.orientation != FormLandscape)))
            fail(QStringLiteral("a page of the document has no valid paper"));
        form.ops = ops();
        const quint32 n = count(TextObjectBytes, 0xFFFFFFFFu);
        for (quint32 i = 0; i < n && ok(); ++i) {
            FormTextObject object;
            object.name = text();
            object.left = number();
            object.top = number();
            object.width = number();
            object.height = number();
            object.text = text();
            in_ >> object.visible >> object.switch19;
            form.textObjects.append(object);
        }
        return form;
    }

private:
    QDataStream& in_;
    QString error_;
};

}  // namespace

bool WriteReportDocument(QIODevice& device, const QList<RecordedPage>& pages) {
    QDataStream out(&device);
    // Fixes how Qt encodes the values whatever Qt the program is built with; ReadReportDocument
    // must set the same version.
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << Version << quint32(pages.size());
    for (const RecordedPage& page : pages) {
        const FormDefinition& form = page.form;
        WriteText(out, form.name);
        out << qint32(form.version) << qint32(form.paperWidth) << qint32(form.paperHeight) << qint32(form.orientation);
        WriteOps(out, form.ops);
        out << quint32(form.textObjects.size());
        for (const FormTextObject& object : form.textObjects) {
            WriteText(out, object.name);
            out << qint32(object.left) << qint32(object.top) << qint32(object.width) << qint32(object.height);
            WriteText(out, object.text);
            out << object.visible << object.switch19;
        }
        out << qint32(page.offsetX) << qint32(page.offsetY) << qint32(page.printScale);
        WriteOps(out, page.ops);
    }
    return out.status() == QDataStream::Ok;
}

bool ReadReportDocument(QIODevice& device, QList<RecordedPage>* pages, QString* error) {
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    Reader reader(in);
    if (reader.ok() && magic != Magic) reader.fail(QStringLiteral("not a report document"));
    if (reader.ok() && version > Version) reader.fail(QStringLiteral("the document is of a newer version"));
    QList<RecordedPage> read;
    // Even an empty page takes 44 bytes, so 8 is a loose lower bound; from 800000 bytes upward
    // MaxPages is the stricter limit.
    const quint32 count = reader.ok() ? reader.count(8, MaxPages) : 0;
    for (quint32 i = 0; i < count && reader.ok(); ++i) {
        RecordedPage page;
        page.form = reader.form();
        page.offsetX = reader.number();
        page.offsetY = reader.number();
        page.printScale = reader.number();
        if (page.printScale < 1 || page.printScale > 10000) reader.fail(QStringLiteral("a page has no valid print scale"));
        page.ops = reader.ops();
        read.append(std::move(page));
    }
    // Leftover bytes mean that the counts and the content disagree, so the document is refused as
    // a whole.
    if (reader.ok() && !in.atEnd()) reader.fail(QStringLiteral("unexpected data after the last page"));
    if (!reader.ok()) {
        if (error) *error = reader.error();
        return false;
    }
    *pages = std::move(read);
    return true;
}

bool ReadReportDocumentFile(const QString& path, QList<RecordedPage>* pages, QString* error) {
    QFile file(path);
    // Cleared so that a value left by an earlier call is not taken for the reason; it is saved
    // right after open() because later calls may change it. If it is still 0, Qt's own text is
    // used.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int reason = errno;
        if (error) *error = reason != 0 ? Runtime::SystemReasonText(reason) : file.errorString();
        return false;
    }
    return ReadReportDocument(file, pages, error);
}
