/*
 * Runs a private CUPS server out of a temporary folder and points this process's printing at it,
 * so that tests can look at real print jobs without a printer. The constructor writes the
 * configuration and the queues' drivers, starts cupsd, waits for an answer on its socket and only
 * then changes the environment; the destructor puts the environment back before it stops the
 * server. The queues are written as stopped, so a job they take stays in the spool, where jobs()
 * lists it with its options. printedByQueue() then runs the PDF filter by hand on such a job, with
 * the same driver file the server was given.
 */
#include "PrintServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <tuple>
#include <csignal>
#include <iterator>
#include <sys/prctl.h>
#include <sys/un.h>

namespace {

// A printer's driver: a PostScript printer of the papers described, with its unprintable margins and, where it has
// them, custom sizes; its queue makes the copies. It takes PDF as it is (no filter), so a job needs nothing but the
// server.
QString PpdOf(const PrintServer::Printer& printer) {
    QString ppd = QStringLiteral(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TEST.PPD"
*Manufacturer: "Kestrune Tests"
*Product: "(%1)"
*ModelName: "%1 test printer"
*ShortNickName: "%1 test printer"
*NickName: "%1 test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsManualCopies: True
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
)ppd").arg(printer.name);
    const QMarginsF& m = printer.margins;
    // A PPD lists its papers under both PageSize and PageRegion, and the choices must agree, so
    // one loop writes both. For A4 of 595 by 842 points the first pass gives *PageSize A4/A4:
    // "<</PageSize[595 842]>>setpagedevice".
    for (const char* choice : {"PageSize", "PageRegion"}) {
        const QString key = QString::fromLatin1(choice);
        ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %2\n")
                   .arg(key, printer.defaultPaper);
        for (const auto& paper : printer.papers)
            ppd += QStringLiteral("*%1 %2/%2: \"<</PageSize[%3 %4]>>setpagedevice\"\n")
                       .arg(key, paper.name).arg(paper.points.width()).arg(paper.points.height());
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(key);
    }
    ppd += QStringLiteral("*DefaultImageableArea: %1\n*DefaultPaperDimension: %1\n").arg(printer.defaultPaper);
    for (const auto& paper : printer.papers) {
        const qreal w = paper.points.width(), h = paper.points.height();
        // The printable area is given as left, bottom, right and top edges measured from the lower
        // left corner, not as four margins. With margins of 10 points all round, A4 gives "10 10
        // 585 832".
        ppd += QStringLiteral("*ImageableArea %1/%1: \"%2 %3 %4 %5\"\n*PaperDimension %1/%1: \"%6 %7\"\n")
                   .arg(paper.name).arg(m.left()).arg(m.bottom()).arg(w - m.right()).arg(h - m.top()).arg(w).arg(h);
    }
    // An empty size means that the printer has no custom papers, and the whole block stays out of
    // the driver.
    if (!printer.largestCustom.isEmpty()) {
        const QSizeF& most = printer.largestCustom;
        // The five parameters reach the PostScript code in the order of their numbers: the three
        // pops drop the orientation and both offsets, and "5 -2 roll" brings width and height past
        // the two marks and the key into the PageSize array. The smallest custom side is 72
        // points, one inch. HWMargins goes left, bottom, right, top.
        ppd += QStringLiteral("*VariablePaperSize: True\n*MaxMediaWidth: \"%1\"\n*MaxMediaHeight: \"%2\"\n"
                              "*HWMargins: %3 %4 %5 %6\n"
                              "*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice\"\n"
                              "*ParamCustomPageSize Width: 1 points 72 %1\n"
                              "*ParamCustomPageSize Height: 2 points 72 %2\n"
                              "*ParamCustomPageSize WidthOffset: 3 points 0 0\n"
                              "*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
                              "*ParamCustomPageSize Orientation: 5 int 0 3\n")
                   .arg(most.width()).arg(most.height()).arg(m.left()).arg(m.bottom()).arg(m.right()).arg(m.top());
    }
    ppd += QStringLiteral("*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n");
    return ppd;
}

// Replaces what the file held. The count is compared in UTF-8 bytes, since a character outside
// ASCII takes more than one.
bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The host part only names the server; the connection itself goes through the socket. The
// printer's name is the last part, which is how jobs() gets it back from a job's URI.
QString PrinterUri(const QString& printer) { return QStringLiteral("ipp://localhost/printers/%1").arg(printer); }

// An IPP request to the server on its socket about a printer (none: every printer); the answer, or null, and the
// server's status message in *status. The caller frees the answer.
ipp_t* Ask(const QString& socket, ipp_t* request, const QString& printer = QString(), QString* status = nullptr) {
    // A host that begins with a slash is taken by CUPS as the path of a local socket, so the port
    // stays 0. The connection attempt is given up after 2000 milliseconds.
    http_t* http = httpConnect2(socket.toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                2000, nullptr);
    // The request belongs to this function from the call on: cupsDoRequest frees it below, so it
    // has to be freed here when that call is not reached.
    if (!http) {
        ippDelete(request);
        return nullptr;
    }
    const QByteArray uri = printer.isEmpty() ? QByteArray("ipp://localhost/") : PrinterUri(printer).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* answer = cupsDoRequest(http, request, "/");  // frees the request
    // Status codes up to IPP_STATUS_OK_CONFLICTING are the successful ones. The message is taken
    // at once, before another CUPS call can replace the last error.
    if (status) *status = answer && ippGetStatusCode(answer) <= IPP_STATUS_OK_CONFLICTING
                              ? QString()
                              : QString::fromUtf8(cupsLastErrorString());
    // An answer that carries an error is turned into null, so callers need to test only the
    // pointer.
    if (answer && ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(answer);
        answer = nullptr;
    }
    httpClose(http);
    return answer;
}

// Reads the file that writeConfiguration() names as ErrorLog; a server that ended before writing
// one gives an empty text.
QString LogOf(const QString& folder) {
    QFile log(folder + QStringLiteral("/log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

}  // namespace

// The sizes are in points, rounded: A4 is 210 by 297 mm, and 210 / 25.4 * 72 is about 595. The
// empty custom size keeps the custom page block out of the driver.
PrintServer::Printer PrintServer::Margined() {
    return {QString::fromLatin1(PrinterName),
            {{QStringLiteral("A4"), {595, 842}}, {QStringLiteral("A3"), {842, 1191}}},
            QStringLiteral("A4"),
            QMarginsF(MarginPoints, MarginPoints, MarginPoints, MarginPoints),
            {},
            true};
}

// Each step that fails leaves its reason in m_failure and returns before the environment is
// touched, so a failed server changes nothing in how the process prints.
PrintServer::PrintServer(const QList<Printer>& printers, int mostJobs) : m_mostJobs(mostJobs) {
    m_socket = m_folder.filePath(QStringLiteral("cups.sock"));
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no temporary folder for the print server");
        return;
    }
    // The socket's address has a fixed array for the path, which must also hold the closing zero.
    // On Linux it is 108 bytes, so a path of 107 bytes still fits and one of 108 is refused here
    // with a clear reason.
    if (m_socket.toLocal8Bit().size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        m_failure = QStringLiteral("the temporary folder's path is too long for a socket: ") + m_socket;
        return;
    }
    // The server lies in the system folders, which an ordinary user's PATH often lacks, so these
    // are searched by name.
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (cupsd.isEmpty()) {
        m_failure = QStringLiteral("cupsd is missing (Debian package cups-daemon)");
        return;
    }
    if (!writeConfiguration(printers)) {
        m_failure = QStringLiteral("cannot write the print server's configuration in ") + m_folder.path();
        return;
    }
    // The server ends with the test, however the test ends.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // With -f the server stays in the foreground. Otherwise it would detach itself, and m_server
    // would no longer stand for the process that stop() has to end.
    m_server.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), m_folder.filePath(QStringLiteral("root/cupsd.conf")),
                           QStringLiteral("-s"), m_folder.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_server.waitForStarted() || !waitUntilAnswering()) {
        m_failure = QStringLiteral("the print server did not start:\n") + LogOf(m_folder.path());
        return;
    }
    // The program's printing, in this process and in any it starts, goes to this server and its default printer.
    m_hadPreviousServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    // The value alone cannot tell an unset variable from an empty one; both read as empty here.
    // The flags beside the values let the destructor unset what was not set before.
    m_previousServer = qgetenv("CUPS_SERVER");
    m_hadPreviousDestination = qEnvironmentVariableIsSet("LPDEST");
    m_previousDestination = qgetenv("LPDEST");
    // A default printer inherited from outside would win over the server's own, which is the first
    // queue, so it is removed until makeDefault() sets one.
    qunsetenv("LPDEST");
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
    // The variable serves programs started later; this call also reaches the CUPS library here if
    // it has already settled on another server.
    cupsSetServer(m_socket.toLocal8Bit().constData());
}

PrintServer::~PrintServer() {
    if (started()) {
        // Null makes the CUPS library forget the socket and look its server up afresh, from the
        // variables restored below.
        cupsSetServer(nullptr);
        for (const auto& [name, had, previous] :
             {std::tuple{"CUPS_SERVER", m_hadPreviousServer, m_previousServer},
              {"LPDEST", m_hadPreviousDestination, m_previousDestination}}) {
            if (had)
                qputenv(name, previous);
            else
                qunsetenv(name);
        }
    }
    // Outside the condition, because a server that started but did not answer in time is still
    // running and has to be ended too.
    stop();
}

// May be called more than once: with no server running it does nothing. The server gets ten
// seconds to end by itself before it is killed.
void PrintServer::stop() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

// The CUPS library takes the default printer from LPDEST before it asks the server. The destructor
// of a started server puts the earlier value back.
void PrintServer::makeDefault(const QString& printer) { qputenv("LPDEST", printer.toUtf8()); }

// The server looks for a queue's driver at ppd/<name>.ppd under its ServerRoot, so the place and
// the file name are fixed by CUPS.
QString PrintServer::ppdPath(const QString& printer) const {
    return m_folder.filePath(QStringLiteral("root/ppd/%1.ppd").arg(printer));
}

bool PrintServer::writeConfiguration(const QList<Printer>& printers) {
    const QDir root(m_folder.path());
    // Made before any file is written, as WriteText() creates no folders. Making root/ppd makes
    // root too, where cupsd.conf and printers.conf go.
    for (const char* folder : {"root/ppd", "spool", "cache", "state", "temp", "log"})
        if (!root.mkpath(QString::fromLatin1(folder))) return false;
    const QString at = m_folder.path();
    const QString files = QStringLiteral("ServerRoot %1/root\n"
                                         "RequestRoot %1/spool\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "TempDir %1/temp\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\n")
                              .arg(at);
    // Nothing but the socket: no network, no announcing, no web pages.
    const QString server = QStringLiteral("Listen %1\n"
                                          "Browsing No\n"
                                          "BrowseLocalProtocols none\n"
                                          "WebInterface No\n"
                                          "LogLevel warn\n"
                                          "MaxJobsPerPrinter %2\n")
                               .arg(m_socket)
                               .arg(m_mostJobs);
    QString queues;
    for (const Printer& printer : printers) {
        // The text is still empty only for the first printer, so the first in the list becomes the
        // server's default.
        const QString kind = queues.isEmpty() ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
        // A stopped queue that accepts jobs keeps them in the spool unprinted; one that does not
        // accept refuses them, which refusal() can show. The device is /dev/null, so nothing could
        // come out in either case.
        queues += QStringLiteral("<%1 %2>\n"
                                 "Info %2 test printer\n"
                                 "DeviceURI file:///dev/null\n"
                                 "State Stopped\n"
                                 "StateMessage Held for the test\n"
                                 "Accepting %3\n"
                                 "Shared No\n"
                                 "JobSheets none none\n"
                                 "</%1>\n")
                      .arg(kind, printer.name, printer.accepting ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (!WriteText(ppdPath(printer.name), PpdOf(printer))) return false;
    }
    return WriteText(root.filePath(QStringLiteral("cups-files.conf")), files) &&
           WriteText(root.filePath(QStringLiteral("root/cupsd.conf")), server) &&
           WriteText(root.filePath(QStringLiteral("root/printers.conf")), queues);
}

// The socket's file can be there before the server handles requests, so only a successful answer
// counts. Tries every 50 milliseconds, for 30 seconds at most.
bool PrintServer::waitUntilAnswering() {
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) return false;
        if (QFile::exists(m_socket)) {
            if (ipp_t* answer = Ask(m_socket, ippNewRequest(CUPS_GET_PRINTERS))) {
                ippDelete(answer);
                return true;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

// Finds out by trying: it creates a job without a document, and the server's message for turning
// it down is the result. An empty text stands for a job that was taken.
QString PrintServer::refusal(const QString& printer) const {
    QString status;
    ipp_t* answer = Ask(m_socket, ippNewRequest(IPP_OP_CREATE_JOB), printer, &status);
    if (!answer) return status;
    // Taken: the empty job is cancelled again.
    ipp_t* cancel = ippNewRequest(IPP_OP_CANCEL_JOB);
    // The number is read out of the answer, so this has to come before the answer is freed.
    ippAddInteger(cancel, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", ippGetInteger(ippFindAttribute(answer, "job-id", IPP_TAG_INTEGER), 0));
    ippDelete(answer);
    if (ipp_t* cancelled = Ask(m_socket, cancel, printer)) ippDelete(cancelled);
    return {};
}

namespace {

// An attribute's values as a job option's value: numbers, ranges, words and texts, comma-separated.
QString OptionValue(ipp_attribute_t* a) {
    QStringList values;
    for (int i = 0; i < ippGetCount(a); ++i) {
        switch (ippGetValueTag(a)) {
        case IPP_TAG_INTEGER:
        case IPP_TAG_ENUM: values << QString::number(ippGetInteger(a, i)); break;
        case IPP_TAG_BOOLEAN: values << (ippGetBoolean(a, i) ? QStringLiteral("true") : QStringLiteral("false")); break;
        // A page range of 1 to 3 becomes "1-3"; together with a second one of 5 to 5 the attribute
        // reads "1-3,5-5".
        case IPP_TAG_RANGE: {
            int upper = 0;
            const int lower = ippGetRange(a, i, &upper);
            values << QStringLiteral("%1-%2").arg(lower).arg(upper);
            break;
        }
        case IPP_TAG_KEYWORD:
        case IPP_TAG_NAME:
        case IPP_TAG_TEXT:
        case IPP_TAG_NAMELANG:
        case IPP_TAG_TEXTLANG: values << QString::fromUtf8(ippGetString(a, i, nullptr)); break;
        // A value of another kind, such as a resolution or a collection, makes the whole attribute
        // empty, and jobs() then leaves it out of the options.
        default: return {};
        }
    }
    return values.join(u',');
}

// Attributes of a job that are the server's record of it, not options its filters get.
bool ServersOwn(const QByteArray& name) {
    // These are compared as beginnings and with case: "copies" is left out, as the filter gets the
    // count as an argument of its own, while "Collate" passes and stays among the options.
    static const char* const prefixes[] = {"job-", "time-at-", "date-time-at-", "number-of-", "printer-", "document-",
                                           "attributes-", "compression", "copies", "output-device", "originating-",
                                           "requesting-user-name"};
    for (const char* prefix : prefixes)
        if (name.startsWith(prefix)) return true;
    return false;
}

}  // namespace

QList<PrintServer::Job> PrintServer::jobs() const {
    QList<Job> all;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    // Without this the server lists only jobs that are not finished; "all" brings the completed
    // and cancelled ones as well.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    ipp_t* answer = Ask(m_socket, request);
    if (!answer) return all;
    Job job;
    QStringList options;
    // Closes the job gathered so far and starts an empty one. A number of 0 means that nothing was
    // gathered, as at a separator before the first job, and nothing is added.
    const auto keep = [&] {
        if (job.id == 0) return;
        // The server names a job's first document by its number padded to five digits: job 7 lies
        // in spool/d00007-001.
        job.document = m_folder.filePath(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
        job.options = options.join(u' ');
        all << job;
        job = Job();
        options.clear();
    };
    // The answer is one flat list: the attributes of the answer itself, then those of each job,
    // with a nameless separator between groups.
    for (ipp_attribute_t* a = ippFirstAttribute(answer); a; a = ippNextAttribute(answer)) {
        const char* name = ippGetName(a);
        if (!name) {  // the next job's attributes follow
            keep();
            continue;
        }
        const QByteArray n(name);
        if (n == "job-id") job.id = ippGetInteger(a, 0);
        else if (n == "job-name") job.name = QString::fromUtf8(ippGetString(a, 0, nullptr));
        else if (n == "job-printer-uri") job.printer = QString::fromUtf8(ippGetString(a, 0, nullptr)).section(u'/', -1);
        else if (n == "copies") job.copies = ippGetInteger(a, 0);
        else if (n == "Collate") job.collate = ippGetBoolean(a, 0);
        else if (n == "job-state") job.state = ippGetInteger(a, 0);
        else if (n == "media") job.media = QString::fromUtf8(ippGetString(a, 0, nullptr));
        // The fields above are filled first, so an attribute such as media or Collate can go both
        // into its field and into the options. The answer's own attributes, such as its character
        // set, are not in a job group and stop here.
        if (ippGetGroupTag(a) != IPP_TAG_JOB || ServersOwn(n)) continue;
        if (const QString value = OptionValue(a); !value.isEmpty()) options << QString::fromUtf8(n) + u'=' + value;
    }
    // No separator follows the last job, so it is closed here.
    keep();
    ippDelete(answer);
    // The server numbers jobs upwards, so this puts them in the order in which they were made.
    std::sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return all;
}

// Does for one job what the server would do if the queue were running: it calls the filter with
// the scheduler's six arguments and gives it the driver through PPD. The result is the path of the
// PDF in the temporary folder, so it lasts no longer than that folder; on failure it is empty and
// *why holds the reason.
QString PrintServer::printedByQueue(const Job& job, QString* why) const {
    const QString filter = QStringLiteral("/usr/lib/cups/filter/pdftopdf");
    if (!QFile::exists(filter)) {
        *why = filter + QStringLiteral(" is missing (Debian package cups-filters-core-drivers)");
        return {};
    }
    const QString out = m_folder.filePath(QStringLiteral("printed-%1.pdf").arg(job.id));
    QProcess queue;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PPD"), ppdPath(job.printer));
    environment.insert(QStringLiteral("PRINTER"), job.printer);
    environment.insert(QStringLiteral("CONTENT_TYPE"), QStringLiteral("application/pdf"));
    queue.setProcessEnvironment(environment);
    // The filter writes its PDF to standard output, which has to be directed to the file before
    // the start.
    queue.setStandardOutputFile(out);
    queue.start(filter, {QString::number(job.id), QStringLiteral("user"), job.name, QString::number(job.copies),
                         job.options, job.document});
    // The wait also fails when the filter could not be started or runs longer than two minutes. A
    // crash is checked apart from the exit code, which means something only after a normal end.
    if (!queue.waitForFinished(120000) || queue.exitStatus() != QProcess::NormalExit || queue.exitCode() != 0) {
        *why = QStringLiteral("pdftopdf %1 failed: %2").arg(job.options, QString::fromUtf8(queue.readAllStandardError()));
        return {};
    }
    return out;
}
