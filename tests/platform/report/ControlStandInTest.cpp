// The report control stand-in: jobs, forms, settings carried over, outputs that fail.

#include "ReportControlStandIn.h"
#include "ReportDocumentFile.h"
#include "ReportErrorCodes.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ControlStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        // Each page is copied into output as it is reported, so changing the form afterwards does
        // not alter what a test compares.
        control.pageObserver = [this](const RecordedPage& page) { output.append(page); };
    }
    QString form(const char* name) const { return QDir(ShippedFormsFolder()).filePath(QString::fromLatin1(name)); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Every call writes the same test.crf, so a second form replaces the first. The file is
    // closed, and its text flushed, when f goes out of scope, before the caller opens the returned
    // path.
    QString writeForm(const QByteArray& text) {
        const QString path = file("test.crf");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }

    // Declared before the control so that it is destroyed after it: the folder is removed only
    // once the control is gone.
    QTemporaryDir dir;
    ReportControlStandIn control;
    QList<RecordedPage> output;
};

TEST_F(ControlStandIn, DocumentJobRecordsPagesAndReadsBackTheSame) {
    const QString path = file("PrintTemp.Cid");
    ASSERT_EQ(control.initialize(), 0);
    ASSERT_EQ(control.startDocument(path, ReportJobName), 0);

    auto first = control.openForm(form("SheetA4.crf"));
    EXPECT_EQ(control.attachForm(*first), 0);
    control.setPrintScale(80);
    first->setOffsetX(600);
    first->setOffsetY(900);
    first->setLineStyle(2, 30, 255);
    first->setFrame(-1);
    first->line(0, 0, 1000, 1000);
    first->ellipse(500, 500, 100, 100);
    ASSERT_EQ(first->printPage(), 0);

    auto second = control.openForm(form("sheetA3R.crf"));
    second->line(1, 2, 3, 4);
    ASSERT_EQ(second->printPage(), 0);
    second->close();
    ASSERT_EQ(control.endDocument(), 0);

    ASSERT_EQ(output.size(), 2);
    EXPECT_EQ(output[0].offsetX, 600);
    EXPECT_EQ(output[0].printScale, 80);
    // Sizes are in hundredths of a millimetre: 297 mm across gives 29700.
    EXPECT_EQ(output[0].form.pageWidth(), 29700);
    EXPECT_EQ(output[1].form.pageHeight(), 42000);
    // The next page starts with the settings the last one left.
    const QList<PageOp> expectedSecond = {Op(PageOpKind::LineStyle, {2, 30, 255}), Op(PageOpKind::Frame, {-1}),
                                          Op(PageOpKind::Line, {1, 2, 3, 4})};
    // The second form sets neither line style nor frame, yet its page begins with both, ahead of
    // its own line. The first page's line and ellipse are not carried over.
    EXPECT_EQ(output[1].ops, expectedSecond);

    QList<RecordedPage> read;
    QString error;
    ASSERT_TRUE(ReadReportDocumentFile(path, &read, &error)) << error.toStdString();
    EXPECT_EQ(read, output);
}

TEST_F(ControlStandIn, NamedTextsChangeOnlyTheirOwnPage) {
    const QString path = writeForm("kestrune-form 1\nname T\npaper 210 297\norientation portrait\n"
                                   "text Title 10 10 100 8 \"old\"\n");
    ASSERT_EQ(control.startDocument(file("doc.Cid"), QString()), 0);
    auto page = control.openForm(path);
    EXPECT_EQ(page->object(QStringLiteral("Missing")), nullptr);
    // The form names this text Title, so the lookup must ignore case.
    ReportFormObject* title = page->object(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    title->setText(QStringLiteral("新しい表題"));
    title->setSwitch19(false);
    ASSERT_EQ(page->printPage(), 0);
    title->setVisible(false);  // after the page went out
    ASSERT_EQ(page->printPage(), 0);

    // Pages are observed at printPage, so both are here although the job is never ended.
    ASSERT_EQ(output.size(), 2);
    EXPECT_EQ(output[0].form.textObjects[0].text, QStringLiteral("新しい表題"));
    EXPECT_FALSE(output[0].form.textObjects[0].switch19);
    EXPECT_TRUE(output[0].form.textObjects[0].visible);
    EXPECT_FALSE(output[1].form.textObjects[0].visible);
}

TEST_F(ControlStandIn, MissingOrMalformedFormsRaise) {
    EXPECT_THROW(control.openForm(file("none.crf")), ReportFailure);
    // The header stops after the name, with no paper or orientation.
    EXPECT_THROW(control.openForm(writeForm("kestrune-form 1\nname T\n")), ReportFailure);
}

TEST_F(ControlStandIn, JobCodesFollowTheControl) {
    auto page = control.openForm(form("SheetA4.crf"));
    EXPECT_EQ(page->printPage(), ReportCode::PrinterNotStarted);  // no job
    EXPECT_EQ(control.endDocument(), ReportCode::DocumentNotOpen);
    EXPECT_EQ(control.endOption(), ReportCode::DocumentNotOpen);
    EXPECT_EQ(control.endPrinter(), ReportCode::PrinterNotStarted);
    EXPECT_EQ(control.startOption(2, file("x.pdf")), ReportCode::DocumentCreate);

    ASSERT_EQ(control.startOption(1, file("a.pdf")), 0);
    // Only one job can be open at a time, whichever kind it is: an open PDF blocks a document.
    EXPECT_EQ(control.startDocument(file("b.Cid"), QString()), ReportCode::DocumentAlreadyOpen);
    // An end call of the wrong kind fails and leaves the job open, so endOption can still finish
    // it below.
    EXPECT_EQ(control.endDocument(), ReportCode::DocumentNotOpen);  // the job is a PDF
    EXPECT_TRUE(control.jobOpen());
    EXPECT_EQ(control.endOption(), 0);
    EXPECT_TRUE(QFile::exists(file("a.pdf")));
}

TEST_F(ControlStandIn, FailedOrAbandonedOutputsLeaveNoFile) {
    // A folder that cannot be written to.
    const QString blocked = file("folder.Cid");
    // The folder takes the output's own name, so no file can be created at that path.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_EQ(control.startDocument(blocked, QString()), ReportCode::DocumentOpen);
    EXPECT_EQ(control.startDocument(file("no/such/folder/x.Cid"), QString()), ReportCode::DocumentOpen);
    // The same cause, a missing parent folder, gives DocumentCreate here but DocumentOpen from
    // startDocument.
    EXPECT_EQ(control.startOption(1, file("no/such/folder/x.pdf")), ReportCode::DocumentCreate);
    EXPECT_FALSE(control.jobOpen());

    // Abandoned after a page: neither the file nor a temporary file stays.
    const struct {
        const char* name;
        bool pdf;
    } jobs[] = {{"PrintTemp.PDF", true}, {"PrintTemp.Cid", false}};
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        const QString path = file(job.name);
        ASSERT_EQ(job.pdf ? control.startOption(1, path) : control.startDocument(path, QString()), 0);
        auto page = control.openForm(form("SheetA4.crf"));
        page->line(0, 0, 100, 100);
        ASSERT_EQ(page->printPage(), 0);
        page->close();
        job.pdf ? control.abortOption() : control.abortDocument();
        EXPECT_FALSE(control.jobOpen());
    }
    // initialize abandons a job left open.
    ASSERT_EQ(control.startOption(1, file("left.pdf")), 0);
    EXPECT_EQ(control.initialize(), 0);
    EXPECT_FALSE(control.jobOpen());

    // Checked once for all the failed, aborted and abandoned jobs above. Only files are listed, so
    // folder.Cid does not count.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

}  // namespace
