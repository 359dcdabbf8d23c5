#pragma once
// A print server of the test's own, as a desk's print queue would be: the system's cupsd started on a socket in a
// temporary folder of the test, never the machine's print service, with one printer, the default, that cannot print
// to the paper's edge (A4 and A3, 18 pt unprintable on every side, no other paper). The printer is kept stopped, so
// each job stays in the server's spool as the PDF file the program sent. The program in the test reaches the server
// through CUPS_SERVER; the server and its folder are gone with the object, also when the test process is killed.

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrintServer {
public:
    static constexpr const char* PrinterName = "Margined";
    static constexpr double MarginPoints = 18;

    // Starts the server and waits until it answers for its printer; started() tells whether it did.
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool started() const { return m_failure.isEmpty(); }
    // Why the server did not start, with what it logged.
    QString failure() const { return m_failure; }

    // A job as the server holds it.
    struct Job {
        int id = 0;
        QString name;      // the document name the queue shows
        int copies = 1;
        bool collate = false;
        QString media;     // the paper the job asks for
        QString document;  // the spooled file, as the program sent it
    };
    // Every job the server holds, oldest first.
    QList<Job> jobs() const;

private:
    bool writeConfiguration();
    bool waitUntilAnswering();

    QTemporaryDir m_folder;
    QString m_socket;
    QProcess m_server;
    QByteArray m_previousServer;
    bool m_hadPreviousServer = false;
    QString m_failure;
};
