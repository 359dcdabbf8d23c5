#include "PrintQueue.h"

#include "PrintedPages.h"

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

using Options = QList<std::pair<QByteArray, QByteArray>>;

constexpr auto HoldOption = "job-hold-until";

// The print queue of a printer name (an instance after "/" is the printer's).
QByteArray QueueOf(const QString& printerName) { return printerName.section(u'/', 0, 0).toUtf8(); }

// What a failed request means to the user, in a line of the program's own words.
QString RefusalCause(ipp_status_t status) {
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return QStringLiteral("プリンタが印刷ジョブを受け付けていません。");
    // libcups reports a connection that failed or broke off as an internal error, with the system's words.
    case IPP_STATUS_ERROR_INTERNAL:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return QStringLiteral("印刷サーバーと通信できません。");
    case IPP_STATUS_ERROR_NOT_FOUND: return QStringLiteral("プリンタが見つかりません。");
    default: return QStringLiteral("印刷サーバーが印刷ジョブを受け付けませんでした。");
    }
}

// The last request's failure: what it means, then the server's own words for it.
QString ServersReason() {
    const ipp_status_t status = cupsLastError();
    QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (reason.isEmpty()) reason = QString::fromUtf8(ippErrorString(status));
    return RefusalCause(status) + u'\n' + reason;
}

// Asks the print server to release or cancel a job of the queue; true when it did.
bool ActOnJob(ipp_op_t operation, const QByteArray& queue, int jobId) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Whether the print dialog asked the server to hold the job.
bool DialogHolds(const QPrinter& printer) {
    const QStringList dialog = DialogJobOptions(printer);
    for (qsizetype i = 0; i + 1 < dialog.size(); i += 2)
        if (dialog[i] == QLatin1String(HoldOption) && dialog[i + 1] != QLatin1String("no-hold")) return true;
    return false;
}

}  // namespace

QStringList DialogJobOptions(const QPrinter& printer) {
    QPrintEngine* engine = printer.printEngine();
    if (!engine || printer.outputFormat() != QPrinter::NativeFormat) return {};
    QStringList options = engine->property(CupsOptionsProperty).toStringList();
    if (options.size() % 2 != 0) options.removeLast();
    return options;
}

Options JobOptions(const QPrinter& printer, const QString& media, int copies, bool collate) {
    Options options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) { options.append({name, value}); };
    if (!media.isEmpty()) add("media", media.toUtf8());
    if (copies > 1) {
        add("copies", QByteArray::number(copies));
        add("Collate", collate ? "True" : "False");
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
    const QByteArray queue = QueueOf(printerName);
    const QByteArray file = pdfPath.toLocal8Bit();
    const QByteArray name = title.toUtf8();
    QueueAnswer answer;
    answer.jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), file.constData(), name.constData(),
                                  int(given.size()), given.empty() ? nullptr : given.data());
    // The status of this very request: libcups sets it on every submission, failed or not.
    if (answer.jobId == 0) answer.reason = ServersReason();
    return answer;
}

QueueAnswer SubmitPdfRuns(const QPrinter& printer, const QList<PaperRun>& runs, const QString& title) {
    if (runs.isEmpty()) return {0, QString()};
    const QList<RunJob> jobs = RunJobs(int(runs.size()), printer.copyCount(), printer.collateCopies());
    const QString name = printer.printerName();
    const auto optionsOf = [&](const RunJob& job) {
        return JobOptions(printer, runs[job.run].media, job.copies, job.collate);
    };
    if (jobs.size() == 1) return SubmitPdfJob(name, runs[jobs[0].run].pdfPath, title, optionsOf(jobs[0]));

    // Held until every run is taken, unless the print dialog holds them itself.
    const bool holding = !DialogHolds(printer);
    QList<int> sent;
    QueueAnswer answer;
    for (const RunJob& job : jobs) {
        Options options = optionsOf(job);
        if (holding) {
            options.removeIf([](const auto& option) { return option.first == HoldOption; });
            options.emplaceBack(HoldOption, "indefinite");
        }
        answer = SubmitPdfJob(name, runs[job.run].pdfPath, title, options);
        if (answer.jobId == 0) break;
        sent << answer.jobId;
    }
    const QByteArray queue = QueueOf(name);
    for (qsizetype i = 0; holding && answer.jobId != 0 && i < sent.size(); ++i)
        if (!ActOnJob(IPP_OP_RELEASE_JOB, queue, sent[i])) answer = {0, ServersReason()};
    if (answer.jobId == 0)
        for (const int id : sent) ActOnJob(IPP_OP_CANCEL_JOB, queue, id);
    return answer;
}
