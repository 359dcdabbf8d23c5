#include "PrintServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/prctl.h>
#include <sys/un.h>

namespace {

// The printer's driver: a PostScript printer of A4 and A3 that leaves 18 pt of each edge unprinted. It takes PDF as
// it is (no filter), so a job needs nothing but the server.
constexpr char MarginedPpd[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "MARGINED.PPD"
*Manufacturer: "Kestrune Tests"
*Product: "(Margined)"
*ModelName: "Margined test printer"
*ShortNickName: "Margined test printer"
*NickName: "Margined test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A3/A3: "<</PageSize[842 1191]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea A3/A3: "18 18 824 1173"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A3/A3: "842 1191"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString PrinterUri() { return QStringLiteral("ipp://localhost/printers/%1").arg(PrintServer::PrinterName); }

// An IPP request to the server on its socket; the answer, or null. The caller frees it.
ipp_t* Ask(const QString& socket, ipp_t* request) {
    http_t* http = httpConnect2(socket.toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                2000, nullptr);
    if (!http) {
        ippDelete(request);
        return nullptr;
    }
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri().toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* answer = cupsDoRequest(http, request, "/");  // frees the request
    if (answer && ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(answer);
        answer = nullptr;
    }
    httpClose(http);
    return answer;
}

QString LogOf(const QString& folder) {
    QFile log(folder + QStringLiteral("/log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

}  // namespace

PrintServer::PrintServer() {
    m_socket = m_folder.filePath(QStringLiteral("cups.sock"));
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no temporary folder for the print server");
        return;
    }
    if (m_socket.toLocal8Bit().size() >= qsizetype(sizeof(sockaddr_un::sun_path))) {
        m_failure = QStringLiteral("the temporary folder's path is too long for a socket: ") + m_socket;
        return;
    }
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (cupsd.isEmpty()) {
        m_failure = QStringLiteral("cupsd is missing (Debian package cups-daemon)");
        return;
    }
    if (!writeConfiguration()) {
        m_failure = QStringLiteral("cannot write the print server's configuration in ") + m_folder.path();
        return;
    }
    // The server ends with the test, however the test ends.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), m_folder.filePath(QStringLiteral("root/cupsd.conf")),
                           QStringLiteral("-s"), m_folder.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_server.waitForStarted() || !waitUntilAnswering()) {
        m_failure = QStringLiteral("the print server did not start:\n") + LogOf(m_folder.path());
        return;
    }
    // The program's printing, in this process and in any it starts, goes to this server.
    m_hadPreviousServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_previousServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
    cupsSetServer(m_socket.toLocal8Bit().constData());
}

PrintServer::~PrintServer() {
    if (started()) {
        cupsSetServer(nullptr);
        if (m_hadPreviousServer)
            qputenv("CUPS_SERVER", m_previousServer);
        else
            qunsetenv("CUPS_SERVER");
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

bool PrintServer::writeConfiguration() {
    const QDir root(m_folder.path());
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
                                          "LogLevel warn\n")
                               .arg(m_socket);
    const QString printers = QStringLiteral("<DefaultPrinter %1>\n"
                                            "Info Margined test printer\n"
                                            "DeviceURI file:///dev/null\n"
                                            "State Stopped\n"
                                            "StateMessage Held for the test\n"
                                            "Accepting Yes\n"
                                            "Shared No\n"
                                            "JobSheets none none\n"
                                            "</DefaultPrinter>\n")
                                 .arg(QString::fromLatin1(PrinterName));
    return WriteText(root.filePath(QStringLiteral("cups-files.conf")), files) &&
           WriteText(root.filePath(QStringLiteral("root/cupsd.conf")), server) &&
           WriteText(root.filePath(QStringLiteral("root/printers.conf")), printers) &&
           WriteText(root.filePath(QStringLiteral("root/ppd/%1.ppd").arg(QString::fromLatin1(PrinterName))),
                     QString::fromLatin1(MarginedPpd));
}

bool PrintServer::waitUntilAnswering() {
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) return false;
        if (QFile::exists(m_socket)) {
            if (ipp_t* answer = Ask(m_socket, ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES))) {
                ippDelete(answer);
                return true;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

QList<PrintServer::Job> PrintServer::jobs() const {
    QList<Job> all;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const asked[] = {"job-id", "job-name", "copies", "Collate", "media"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(asked)), nullptr,
                  asked);
    ipp_t* answer = Ask(m_socket, request);
    if (!answer) return all;
    Job job;
    const auto keep = [&] {
        if (job.id == 0) return;
        job.document = m_folder.filePath(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
        all << job;
        job = Job();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(answer); a; a = ippNextAttribute(answer)) {
        const char* name = ippGetName(a);
        if (!name) {  // the next job's attributes follow
            keep();
            continue;
        }
        const QByteArray n(name);
        if (n == "job-id") job.id = ippGetInteger(a, 0);
        else if (n == "job-name") job.name = QString::fromUtf8(ippGetString(a, 0, nullptr));
        else if (n == "copies") job.copies = ippGetInteger(a, 0);
        else if (n == "Collate") job.collate = ippGetBoolean(a, 0);
        else if (n == "media") job.media = QString::fromUtf8(ippGetString(a, 0, nullptr));
    }
    keep();
    ippDelete(answer);
    std::sort(all.begin(), all.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return all;
}
