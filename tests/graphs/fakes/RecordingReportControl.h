/*
 * Stands in for a report control so that a test can script its answers and compare the calls it
 * received. The test sets the public fields of the control and hands it to the code under test;
 * openForm then builds a form from those fields, and the form builds one object for each
 * configured name. All of them hold the same CallLog through shared pointers, so the log stays
 * readable after the forms are gone. Form settings must be in place before openForm, because the
 * form keeps its own copies.
 */
#pragma once
// A report control and its forms that log every call with its exact arguments into one
// shared CallLog, and answer with scripted results.

#include "CallLog.h"
#include "ReportControl.h"

#include <QMap>
#include <QStringList>

#include <memory>

class RecordingFormObject final : public ReportFormObject {
public:
    // Both parameters are taken by value and moved into the members. The name serves only to label
    // log entries.
    RecordingFormObject(std::shared_ptr<CallLog> log, QString name)
        : m_log(std::move(log)), m_name(std::move(name)) {}
    void setVisible(bool visible) override;
    void setText(const QString& text) override;
    void setSwitch19(bool on) override;

private:
    // Shared ownership keeps the log alive for an object even if the control that created it is
    // destroyed first.
    std::shared_ptr<CallLog> m_log;
    QString m_name;
};

class RecordingReportForm final : public ReportForm {
public:
    // objectNames decides which names object() can find; no object is added later.
    RecordingReportForm(std::shared_ptr<CallLog> log, const QStringList& objectNames,
                        int32_t orientation, int32_t dimension1, int32_t dimension2,
                        int32_t printPageResult);

    void setOffsetX(int32_t offset) override;
    void setOffsetY(int32_t offset) override;
    int32_t orientation() const override;
    int32_t paperDimension1() const override;
    int32_t paperDimension2() const override;
    // Returns a borrowed pointer or nullptr, so callers must neither delete it nor keep it beyond
    // the form.
    ReportFormObject* object(const QString& name) override;
    int32_t printPage() override;
    void close() override;
    void setLineStyle(int32_t type, int32_t width, int32_t colour) override;
    void setFill(int32_t pattern, int32_t colour) override;
    void setTransparent(int32_t flag) override;
    void setTextDirection(int32_t direction) override;
    void setFrame(int32_t flag) override;
    void setFont(int32_t width, int32_t height, int32_t pitch, const QString& name, bool bold,
                 bool italic, int32_t strikeThrough, int32_t underline) override;
    void setColor(int32_t rgb, int32_t second, int32_t third) override;
    void ellipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY) override;
    void arc(int32_t kind, int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY,
             int32_t start, int32_t end) override;
    void picture(int32_t x, int32_t y, int32_t width, int32_t height,
                 const QString& filePath) override;
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void textBox(int32_t left, int32_t top, int32_t width, int32_t height,
                 const QString& text) override;

private:
    std::shared_ptr<CallLog> m_log;
    // Owns the objects whose raw pointers object() hands out. Removing or replacing an entry would
    // leave such pointers dangling.
    QMap<QString, std::shared_ptr<RecordingFormObject>> m_objects;
    // This and the three values below are set once by the constructor and not changed by any
    // method, so setters such as setOffsetX have no effect on what the getters return.
    int32_t m_orientation;
    int32_t m_dimension1;
    int32_t m_dimension2;
    int32_t m_printPageResult;
};

class RecordingReportControl final : public ReportControl {
public:
    // The log is created here, so a test can read it even if no call was made.
    RecordingReportControl() : log(std::make_shared<CallLog>()) {}

    // Each form takes this pointer when it is opened. Assigning another log afterwards would split
    // the record, with older forms still writing to the previous one.
    std::shared_ptr<CallLog> log;

    // Scripted answers.
    int32_t initializeResult = 0;
    // With the default of 1 the control reports a printer; a test for the case without printers
    // sets 0.
    int32_t printers = 1;
    int32_t startPrinterResult = 0;
    int32_t startDocumentResult = 0;
    int32_t startOptionResult = 0;
    int32_t attachResult = 0;
    int32_t endPrinterResult = 0;
    int32_t endDocumentResult = 0;
    int32_t endOptionResult = 0;
    // Unlike the results above, this is not returned by the control itself but copied into each
    // form by openForm.
    int32_t printPageResult = 0;
    // What the forms it opens report.
    int32_t formOrientation = 2;
    int32_t formDimension1 = 21000;
    int32_t formDimension2 = 29700;
    // Empty by default, in which case object() returns nullptr for any name. Tests list here the
    // objects their form should have.
    QStringList formObjectNames;

    int32_t initialize() override;
    int32_t printerCount() override;
    int32_t startPrinter(const QString& printerName, const QString& documentName) override;
    int32_t startDocument(const QString& filePath, const QString& documentName) override;
    int32_t startOption(int32_t option, const QString& filePath) override;
    std::shared_ptr<ReportForm> openForm(const QString& formFilePath) override;
    int32_t attachForm(ReportForm& form) override;
    void setPrintScale(int16_t percent) override;
    void setProperty8(int32_t value) override;
    int32_t endPrinter() override;
    int32_t endDocument() override;
    int32_t endOption() override;
    void abortPrinter() override;
    void abortDocument() override;
    void abortOption() override;
};
