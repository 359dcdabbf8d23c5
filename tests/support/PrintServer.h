#pragma once
// A print server of the test's own, as a desk's print queue would be: the system's cupsd started on a socket in a
// temporary folder of the test, never the machine's print service, with the printers the test describes (by default
// one, "Margined", that cannot print to the paper's edge: A4 and A3, 18 pt unprintable on every side). Each queue
// makes the copies of a job itself, so the queue's output holds every sheet. Each printer's
// driver (PPD) is written by the test; the printers are kept stopped, so each job stays in the server's spool as the
// PDF file the program sent, and printedByQueue() runs it through the first filter of a real queue (cups-filters'
// pdftopdf) with the job's own options. The program in the test reaches the server through CUPS_SERVER; the server
// and its folder are gone with the object, also when the test process is killed.

#include <QList>
#include <QMarginsF>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

class PrintServer {
public:
    static constexpr const char* PrinterName = "Margined";
    static constexpr double MarginPoints = 18;

    // A printer as its driver describes it.
    struct Printer {
        struct Paper {
            QString name;   // the driver's name for it: A4, Letter, ...
            QSizeF points;  // upright
        };
        QString name;
        QList<Paper> papers;
        QString defaultPaper;
        QMarginsF margins;     // unprintable, points, the paper upright: left, top, right, bottom
        QSizeF largestCustom;  // custom sizes from 72 x 72 pt up to this; empty: none
        bool accepting = true;
    };
    // The printer of A4 and A3 with 18 pt margins.
    static Printer Margined();

    // Starts the server with these printers, the first the default, and waits until it answers for them;
    // started() tells whether it did. With mostJobs, a printer refuses a job beyond that many not yet printed.
    explicit PrintServer(const QList<Printer>& printers = {Margined()}, int mostJobs = 0);
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool started() const { return m_failure.isEmpty(); }
    // Why the server did not start, with what it logged.
    QString failure() const { return m_failure; }
    // Ends the server, as a print server gone while the program prints.
    void stop();
    // Makes a printer the default for the program (LPDEST), until the server is gone.
    void makeDefault(const QString& printer);
    // What the server answers a new job on the printer when it does not take it; empty when it takes it (the job is
    // then cancelled).
    QString refusal(const QString& printer) const;

    // A job as the server holds it.
    struct Job {
        int id = 0;
        QString printer;
        QString name;      // the document name the queue shows
        int copies = 1;
        bool collate = false;
        int state = 0;     // IPP job-state: 3 pending, 4 held, 7 cancelled, ...
        QString media;     // the paper the job asks for
        QString options;   // every option of the job, as the queue's filters get them
        QString document;  // the spooled file, as the program sent it
    };
    // Every job the server holds, oldest first.
    QList<Job> jobs() const;
    // The job as the printer's queue prints it: its spooled file through pdftopdf with the printer's driver and the
    // job's options. The PDF written, or an empty path and the reason in *why.
    QString printedByQueue(const Job& job, QString* why) const;

private:
    bool writeConfiguration(const QList<Printer>& printers);
    bool waitUntilAnswering();
    QString ppdPath(const QString& printer) const;

    QTemporaryDir m_folder;
    QString m_socket;
    QProcess m_server;
    QByteArray m_previousServer, m_previousDestination;
    bool m_hadPreviousServer = false, m_hadPreviousDestination = false;
    QString m_failure;
    int m_mostJobs = 0;
};
