#pragma once
// Print jobs handed to the print system (CUPS) by the program itself, so that it learns each job's fate: the pages
// go as a PDF file, with the options of the print dialog less those that choose pages (the program chooses them).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QPrinter;

// The print system's options the print dialog left on the printer, as name, value, name, value...
QStringList DialogJobOptions(const QPrinter& printer);

// The options of a job to the printer: its paper by the printer's name for it, the copies and the collation given, the
// sides the print dialog chose, and the dialog's other options; never one that chooses or orders pages.
QList<std::pair<QByteArray, QByteArray>> JobOptions(const QPrinter& printer, const QString& media, int copies,
                                                    bool collate);

// What the print server answered a job: its id, or 0 and the server's reason.
struct QueueAnswer {
    int jobId = 0;
    QString reason;
};

// Sends the PDF file as one job titled title to the printer (a name of the print system; an instance after "/" is
// the printer's).
QueueAnswer SubmitPdfJob(const QString& printerName, const QString& pdfPath, const QString& title,
                         const QList<std::pair<QByteArray, QByteArray>>& options);

// A run of consecutive pages of a print job on the same paper, spooled as a PDF file.
struct PaperRun {
    QString pdfPath;
    QString media;  // the paper, by the printer's name for it; empty: the printer's own
};

// Sends a print job in runs to the printer, each run as a job of its own paper titled title, with the copies and the
// collation of the print dialog (RunJobs). One run goes as one job. Several are held by the server until all are taken
// and then released in order, so that a refused one prints nothing: those already taken are cancelled. The id of the
// last job, or 0 and the server's reason.
QueueAnswer SubmitPdfRuns(const QPrinter& printer, const QList<PaperRun>& runs, const QString& title);
