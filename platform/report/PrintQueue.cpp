#include "PrintQueue.h"

#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <vector>

namespace {

// The print engine's property holding the options its print dialog set for the print system.
constexpr auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options the program sets itself, or that choose or order pages, which the program does.
bool ProgramsOwn(const QString& name) {
    static const QStringList own{QStringLiteral("media"),       QStringLiteral("copies"),
                                 QStringLiteral("Collate"),     QStringLiteral("sides"),
                                 QStringLiteral("page-ranges"), QStringLiteral("page-set"),
                                 QStringLiteral("outputorder"), QStringLiteral("landscape"),
                                 QStringLiteral("orientation-requested")};
    return own.contains(name, Qt::CaseInsensitive);
}

QByteArray Sides(const QPrinter& printer) {
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto: return "two-sided-long-edge";
    default: return "one-sided";
    }
}

}  // namespace

QStringList DialogJobOptions(const QPrinter& printer) {
    QPrintEngine* engine = printer.printEngine();
    if (!engine || printer.outputFormat() != QPrinter::NativeFormat) return {};
    QStringList options = engine->property(CupsOptionsProperty).toStringList();
    if (options.size() % 2 != 0) options.removeLast();
    return options;
}

QList<std::pair<QByteArray, QByteArray>> JobOptions(const QPrinter& printer, const QString& media) {
    QList<std::pair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) { options.append({name, value}); };
    if (!media.isEmpty()) add("media", media.toUtf8());
    const int copies = std::max(1, printer.copyCount());
    if (copies > 1) {
        add("copies", QByteArray::number(copies));
        add("Collate", printer.collateCopies() ? "True" : "False");
    }
    add("sides", Sides(printer));
    const QStringList dialog = DialogJobOptions(printer);
    for (qsizetype i = 0; i + 1 < dialog.size(); i += 2)
        if (!ProgramsOwn(dialog[i])) add(dialog[i].toUtf8(), dialog[i + 1].toUtf8());
    return options;
}

QueueAnswer SubmitPdfJob(const QString& printerName, const QString& pdfPath, const QString& title,
                         const QList<std::pair<QByteArray, QByteArray>>& options) {
    std::vector<cups_option_t> given;
    given.reserve(size_t(options.size()));
    for (const auto& [name, value] : options)
        given.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const QByteArray queue = printerName.section(u'/', 0, 0).toUtf8();
    const QByteArray file = pdfPath.toLocal8Bit();
    const QByteArray name = title.toUtf8();
    QueueAnswer answer;
    answer.jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), file.constData(), name.constData(),
                                  int(given.size()), given.empty() ? nullptr : given.data());
    if (answer.jobId == 0) {
        // The status of this very request: libcups sets it on every submission, failed or not.
        answer.reason = QString::fromUtf8(cupsLastErrorString());
        if (answer.reason.trimmed().isEmpty()) answer.reason = QString::fromUtf8(ippErrorString(cupsLastError()));
    }
    return answer;
}
