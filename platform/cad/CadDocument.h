#pragma once
// The CAD program's drawing document, as the drawing class drives it for CAD output:
// one method per automation method, called by name in the classic program, no result read.
//
// Coordinates and radii are millimetres x 100 as doubles, y upward from the page's bottom
// edge; angles are degrees. A method that fails raises a std::exception (CadFailure) whose
// what() is the UTF-8 description.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

class CadFailure : public std::runtime_error {
public:
    explicit CadFailure(const QString& description)
        : std::runtime_error(description.toUtf8().toStdString()) {}
};

class CadDocument {
public:
    virtual ~CadDocument() = default;

    virtual void Init() = 0;                              // start of the job
    virtual void New() = 0;                               // a new drawing (page without template)
    virtual void Open(const QString& fileName) = 0;       // a drawing from a template copy
    virtual void SetPaper(const QString& paperCode) = 0;  // "A4", "A3R", ...
    virtual void SetVisible(int16_t visible) = 0;
    virtual void SetOrigin(int32_t origin) = 0;
    // Text format number 0 to 54 with its character width and height (mm), 0 and "R".
    virtual void SetFormat(int16_t number, double width, double height, int16_t mode,
                           const QString& kind) = 0;
    virtual void SetTextFormat(double number) = 0;
    virtual void SetLineType(const QString& pattern) = 0;  // "___", "---", "...", "_._", "_.._"
    virtual void SetLineWide(int32_t wide) = 0;            // 1 to 4
    virtual void SetColorNo(int16_t paletteIndex) = 0;     // 0 to 14
    virtual void StartGroup() = 0;
    virtual void EndGroup() = 0;
    virtual void SetLayerGroup(int16_t number) = 0;
    virtual void SetLayer(int16_t number) = 0;
    virtual void SetLayerGroupName(const QString& name) = 0;
    virtual void SetLayerName(const QString& name) = 0;
    virtual void AddLine(double x1, double y1, double x2, double y2) = 0;
    // sweep: 0 to 360 degrees counter-clockwise from start.
    virtual void AddArc(double centreX, double centreY, double radius, double startAngle,
                        double sweep) = 0;
    virtual void AddCircle(double centreX, double centreY, double radius) = 0;
    virtual void SetTextAlign(const QString& align) = 0;  // "L"/"R"/"C" then "U"/"D"/"C"
    virtual void SetTextAngle(double degrees) = 0;
    virtual void AddText(double x, double y, const QString& text) = 0;
    virtual void Redraw() = 0;
    // End of the job, after the last Redraw: the drawings are saved and left open in the CAD
    // program. A drawing that cannot be saved raises a CadFailure.
    virtual void Finish() {}
};

// Creates the CAD program's document object for a CAD job. Empty, or returning nullptr,
// means the CAD program is not installed. The CAD writer installs it at start-up;
// tests install a recorder.
inline std::function<std::unique_ptr<CadDocument>()> CadDocumentFactory;

// The document of a new CAD job, or nullptr when the CAD program is not installed.
inline std::unique_ptr<CadDocument> CreateCadDocument() {
    return CadDocumentFactory ? CadDocumentFactory() : nullptr;
}
