/*
 * Records the calls made on a report control, on the forms it opens and on the objects of those
 * forms. Apart from the form's orientation and paper dimension getters, each call goes to KES_LOG
 * with its name and arguments, and a call with a result then answers from a value set beforehand.
 * Control, forms and objects write to one CallLog, so the order of calls across all three can be
 * read in one place. No call checks that another came before it, so the caller alone decides the
 * logged sequence.
 */
#include "RecordingReportControl.h"

// Turns numbers and flags into log arguments, while QString arguments are passed to KES_LOG as
// they are. The macro holds to the end of this source file; in a header it would replace the
// identifier A in the files that include it.
#define A CallLog::arg

// The object's name follows the call name, which tells entries of several objects on one form
// apart. The "object." prefix separates them from calls on the form itself.
void RecordingFormObject::setVisible(bool visible) {
    KES_LOG(*m_log, ReportFailure, "object.setVisible", m_name, A(visible));
}
void RecordingFormObject::setText(const QString& text) {
    KES_LOG(*m_log, ReportFailure, "object.setText", m_name, text);
}
void RecordingFormObject::setSwitch19(bool on) {
    KES_LOG(*m_log, ReportFailure, "object.setSwitch19", m_name, A(on));
}

RecordingReportForm::RecordingReportForm(std::shared_ptr<CallLog> log,
                                         const QStringList& objectNames, int32_t orientation,
                                         int32_t dimension1, int32_t dimension2,
                                         int32_t printPageResult)
    : m_log(std::move(log)), m_orientation(orientation), m_dimension1(dimension1),
      m_dimension2(dimension2), m_printPageResult(printPageResult) {
    // The objects get m_log because the parameter log was emptied by the move above. A name listed
    // twice ends up with a single object, since insert replaces the earlier value.
    for (const QString& name : objectNames)
        m_objects.insert(name, std::make_shared<RecordingFormObject>(m_log, name));
}

void RecordingReportForm::setOffsetX(int32_t offset) {
    KES_LOG(*m_log, ReportFailure, "setOffsetX", A(offset));
}
void RecordingReportForm::setOffsetY(int32_t offset) {
    KES_LOG(*m_log, ReportFailure, "setOffsetY", A(offset));
}
// This getter and the two paper dimensions leave no entry, so reading the page layout more or less
// often does not change the logged sequence.
int32_t RecordingReportForm::orientation() const { return m_orientation; }
int32_t RecordingReportForm::paperDimension1() const { return m_dimension1; }
int32_t RecordingReportForm::paperDimension2() const { return m_dimension2; }
// The lookup is logged before the search, so a request for an unknown name is recorded too and
// then answered with nullptr. For a known name the pointer belongs to m_objects and holds only as
// long as the form lives.
ReportFormObject* RecordingReportForm::object(const QString& name) {
    KES_LOG(*m_log, ReportFailure, "object", name);
    const auto found = m_objects.find(name);
    return found == m_objects.end() ? nullptr : found->get();
}
// Gives the same result for each page, the one passed in when the form was created.
int32_t RecordingReportForm::printPage() {
    KES_LOG(*m_log, ReportFailure, "printPage");
    return m_printPageResult;
}
// Only logs. The objects stay in the map, so pointers obtained from object() still work after the
// form is closed.
void RecordingReportForm::close() { KES_LOG(*m_log, ReportFailure, "close"); }
void RecordingReportForm::setLineStyle(int32_t type, int32_t width, int32_t colour) {
    KES_LOG(*m_log, ReportFailure, "setLineStyle", A(type), A(width), A(colour));
}
void RecordingReportForm::setFill(int32_t pattern, int32_t colour) {
    KES_LOG(*m_log, ReportFailure, "setFill", A(pattern), A(colour));
}
void RecordingReportForm::setTransparent(int32_t flag) {
    KES_LOG(*m_log, ReportFailure, "setTransparent", A(flag));
}
void RecordingReportForm::setTextDirection(int32_t direction) {
    KES_LOG(*m_log, ReportFailure, "setTextDirection", A(direction));
}
void RecordingReportForm::setFrame(int32_t flag) {
    KES_LOG(*m_log, ReportFailure, "setFrame", A(flag));
}
// The arguments are logged in the order of the signature, with the font name fourth, so an
// expected entry has to list them the same way.
void RecordingReportForm::setFont(int32_t width, int32_t height, int32_t pitch,
                                  const QString& name, bool bold, bool italic,
                                  int32_t strikeThrough, int32_t underline) {
    KES_LOG(*m_log, ReportFailure, "setFont", A(width), A(height), A(pitch), name, A(bold),
            A(italic), A(strikeThrough), A(underline));
}
void RecordingReportForm::setColor(int32_t rgb, int32_t second, int32_t third) {
    KES_LOG(*m_log, ReportFailure, "setColor", A(rgb), A(second), A(third));
}
void RecordingReportForm::ellipse(int32_t centreX, int32_t centreY, int32_t radiusX,
                                  int32_t radiusY) {
    KES_LOG(*m_log, ReportFailure, "ellipse", A(centreX), A(centreY), A(radiusX), A(radiusY));
}
void RecordingReportForm::arc(int32_t kind, int32_t centreX, int32_t centreY, int32_t radiusX,
                              int32_t radiusY, int32_t start, int32_t end) {
    KES_LOG(*m_log, ReportFailure, "arc", A(kind), A(centreX), A(centreY), A(radiusX),
            A(radiusY), A(start), A(end));
}
void RecordingReportForm::picture(int32_t x, int32_t y, int32_t width, int32_t height,
                                  const QString& filePath) {
    KES_LOG(*m_log, ReportFailure, "picture", A(x), A(y), A(width), A(height), filePath);
}
void RecordingReportForm::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    KES_LOG(*m_log, ReportFailure, "line", A(x1), A(y1), A(x2), A(y2));
}
void RecordingReportForm::textBox(int32_t left, int32_t top, int32_t width, int32_t height,
                                  const QString& text) {
    KES_LOG(*m_log, ReportFailure, "textBox", A(left), A(top), A(width), A(height), text);
}

// The result field is read at the time of the call, so a test can change it between two calls to
// script a success followed by a failure.
int32_t RecordingReportControl::initialize() {
    KES_LOG(*log, ReportFailure, "initialize");
    return initializeResult;
}
int32_t RecordingReportControl::printerCount() {
    KES_LOG(*log, ReportFailure, "printerCount");
    return printers;
}
int32_t RecordingReportControl::startPrinter(const QString& printerName,
                                             const QString& documentName) {
    KES_LOG(*log, ReportFailure, "startPrinter", printerName, documentName);
    return startPrinterResult;
}
int32_t RecordingReportControl::startDocument(const QString& filePath,
                                              const QString& documentName) {
    KES_LOG(*log, ReportFailure, "startDocument", filePath, documentName);
    return startDocumentResult;
}
int32_t RecordingReportControl::startOption(int32_t option, const QString& filePath) {
    KES_LOG(*log, ReportFailure, "startOption", A(option), filePath);
    return startOptionResult;
}
// The path is only logged and no file is read. The form receives copies of the current settings,
// so changing formOrientation or printPageResult afterwards affects the next form opened, not one
// already open. The log is shared rather than copied.
std::shared_ptr<ReportForm> RecordingReportControl::openForm(const QString& formFilePath) {
    KES_LOG(*log, ReportFailure, "openForm", formFilePath);
    return std::make_shared<RecordingReportForm>(log, formObjectNames, formOrientation,
                                                 formDimension1, formDimension2,
                                                 printPageResult);
}
// The form is not used, so the entry shows that a form was attached but not which one.
int32_t RecordingReportControl::attachForm(ReportForm&) {
    KES_LOG(*log, ReportFailure, "attachForm");
    return attachResult;
}
void RecordingReportControl::setPrintScale(int16_t percent) {
    KES_LOG(*log, ReportFailure, "setPrintScale", A(percent));
}
void RecordingReportControl::setProperty8(int32_t value) {
    KES_LOG(*log, ReportFailure, "setProperty8", A(value));
}
// Ending a job changes no state here: it can be called without a start, or twice, and is logged
// and answered each time.
int32_t RecordingReportControl::endPrinter() {
    KES_LOG(*log, ReportFailure, "endPrinter");
    return endPrinterResult;
}
int32_t RecordingReportControl::endDocument() {
    KES_LOG(*log, ReportFailure, "endDocument");
    return endDocumentResult;
}
int32_t RecordingReportControl::endOption() {
    KES_LOG(*log, ReportFailure, "endOption");
    return endOptionResult;
}
// The aborts have no result and reset nothing, so a later end call still returns its scripted
// value.
void RecordingReportControl::abortPrinter() { KES_LOG(*log, ReportFailure, "abortPrinter"); }
void RecordingReportControl::abortDocument() { KES_LOG(*log, ReportFailure, "abortDocument"); }
void RecordingReportControl::abortOption() { KES_LOG(*log, ReportFailure, "abortOption"); }
