/*
 * Stands in for the CAD program in tests: each call becomes one text in a shared log instead of a
 * drawing. The methods hand their name and arguments to KES_LOG, which logs first and then throws
 * CadFailure if the name is in the log's failOn set, so a failed call is still visible. The
 * installer at the end swaps the global factory, and code that asks the factory for a document
 * then gets a recording one.
 */
#include "RecordingCadDocument.h"

// The argument's type picks the overload, and doubles keep 15 significant digits. Strings are
// passed without it, as the log takes them unchanged.
#define A CallLog::arg

void RecordingCadDocument::Init() { KES_LOG(*m_log, CadFailure, "Init"); }
void RecordingCadDocument::New() { KES_LOG(*m_log, CadFailure, "New"); }
void RecordingCadDocument::Open(const QString& fileName) {
    KES_LOG(*m_log, CadFailure, "Open", fileName);
}
void RecordingCadDocument::SetPaper(const QString& paperCode) {
    KES_LOG(*m_log, CadFailure, "SetPaper", paperCode);
}
void RecordingCadDocument::SetVisible(int16_t visible) {
    KES_LOG(*m_log, CadFailure, "SetVisible", A(visible));
}
void RecordingCadDocument::SetOrigin(int32_t origin) {
    KES_LOG(*m_log, CadFailure, "SetOrigin", A(origin));
}
void RecordingCadDocument::SetFormat(int16_t number, double width, double height, int16_t mode,
                                     const QString& kind) {
    KES_LOG(*m_log, CadFailure, "SetFormat", A(number), A(width), A(height), A(mode), kind);
}
void RecordingCadDocument::SetTextFormat(double number) {
    KES_LOG(*m_log, CadFailure, "SetTextFormat", A(number));
}
void RecordingCadDocument::SetLineType(const QString& pattern) {
    KES_LOG(*m_log, CadFailure, "SetLineType", pattern);
}
void RecordingCadDocument::SetLineWide(int32_t wide) {
    KES_LOG(*m_log, CadFailure, "SetLineWide", A(wide));
}
void RecordingCadDocument::SetColorNo(int16_t paletteIndex) {
    KES_LOG(*m_log, CadFailure, "SetColorNo", A(paletteIndex));
}
// Nothing here pairs a start with its end; a test has to check that from the order of the logged
// calls.
void RecordingCadDocument::StartGroup() { KES_LOG(*m_log, CadFailure, "StartGroup"); }
void RecordingCadDocument::EndGroup() { KES_LOG(*m_log, CadFailure, "EndGroup"); }
void RecordingCadDocument::SetLayerGroup(int16_t number) {
    KES_LOG(*m_log, CadFailure, "SetLayerGroup", A(number));
}
void RecordingCadDocument::SetLayer(int16_t number) {
    KES_LOG(*m_log, CadFailure, "SetLayer", A(number));
}
void RecordingCadDocument::SetLayerGroupName(const QString& name) {
    KES_LOG(*m_log, CadFailure, "SetLayerGroupName", name);
}
void RecordingCadDocument::SetLayerName(const QString& name) {
    KES_LOG(*m_log, CadFailure, "SetLayerName", name);
}
void RecordingCadDocument::AddLine(double x1, double y1, double x2, double y2) {
    KES_LOG(*m_log, CadFailure, "AddLine", A(x1), A(y1), A(x2), A(y2));
}
void RecordingCadDocument::AddArc(double centreX, double centreY, double radius,
                                  double startAngle, double sweep) {
    KES_LOG(*m_log, CadFailure, "AddArc", A(centreX), A(centreY), A(radius), A(startAngle),
            A(sweep));
}
void RecordingCadDocument::AddCircle(double centreX, double centreY, double radius) {
    KES_LOG(*m_log, CadFailure, "AddCircle", A(centreX), A(centreY), A(radius));
}
void RecordingCadDocument::SetTextAlign(const QString& align) {
    KES_LOG(*m_log, CadFailure, "SetTextAlign", align);
}
void RecordingCadDocument::SetTextAngle(double degrees) {
    KES_LOG(*m_log, CadFailure, "SetTextAngle", A(degrees));
}
void RecordingCadDocument::AddText(double x, double y, const QString& text) {
    KES_LOG(*m_log, CadFailure, "AddText", A(x), A(y), text);
}
void RecordingCadDocument::Redraw() { KES_LOG(*m_log, CadFailure, "Redraw"); }

// The old factory is saved before the body replaces it. The lambda holds its own share of the log,
// so the log lives as long as a factory or document uses it, and all documents made write into one
// sequence.
RecordingCadInstall::RecordingCadInstall(std::shared_ptr<CallLog> log)
    : m_previous(CadDocumentFactory) {
    if (log)
        CadDocumentFactory = [log] { return std::make_unique<RecordingCadDocument>(log); };
    else
        CadDocumentFactory = nullptr;
}

// Nested installs must end innermost first, because each one puts back the factory it found.
RecordingCadInstall::~RecordingCadInstall() { CadDocumentFactory = m_previous; }
