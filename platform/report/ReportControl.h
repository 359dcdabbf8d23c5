#pragma once
// The report control that every printed page goes through (`crdCrDraw` on the main window),
// the forms it opens and the viewer of its documents. One method per operation the drawing
// class uses, with the operation's dispatch id in the comment.
//
// Units: lengths in hundredths of a millimetre, y downward from the form's top edge;
// angles in hundredths of a degree; result codes 32-bit, 0 for success (-1 to -22 are the
// control's own failure codes). A failure that has no code is raised as a std::exception
// (ReportFailure below) whose what() is the UTF-8 description shown to the user.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

// The document name every print job of the program carries to the printer's queue, and the title
// of every PDF file it writes.
inline const QString ReportJobName = QStringLiteral("Kestrune Document");

// A raised failure of the control or one of its forms.
class ReportFailure : public std::runtime_error {
public:
    explicit ReportFailure(const QString& description)
        : std::runtime_error(description.toUtf8().toStdString()) {}
};

// A named object on a form (text objects of the form file), reached through the form's
// objects collection (form id 8, then id 0 with the name).
class ReportFormObject {
public:
    virtual ~ReportFormObject() = default;
    virtual void setVisible(bool visible) = 0;        // property 4
    virtual void setText(const QString& text) = 0;    // property 2
    virtual void setSwitch19(bool on) = 0;            // property 19 (set False with a new text)
};

// An opened form: the page's fixed layout plus the drawing settings and operations.
// Settings hold for the drawing that follows them on the form.
class ReportForm {
public:
    virtual ~ReportForm() = default;

    virtual void setOffsetX(int32_t offset) = 0;  // id 17, horizontal offset (property)
    virtual void setOffsetY(int32_t offset) = 0;  // id 18, vertical offset (property)

    virtual int32_t orientation() const = 0;       // id 6 (1: portrait)
    virtual int32_t paperDimension1() const = 0;   // id 12, first paper dimension
    virtual int32_t paperDimension2() const = 0;   // id 11, second paper dimension

    // id 8 then id 0(name): the object of that name; nullptr when the form has none.
    virtual ReportFormObject* object(const QString& name) = 0;

    virtual int32_t printPage() = 0;  // id 22: outputs the page drawn so far; code
    virtual void close() = 0;         // id 24

    virtual void setLineStyle(int32_t type, int32_t width, int32_t colour) = 0;  // id 25
    virtual void setFill(int32_t pattern, int32_t colour) = 0;                   // id 26
    virtual void setTransparent(int32_t flag) = 0;      // id 28: 0 or -1
    virtual void setTextDirection(int32_t direction) = 0;  // id 29: 0, 1, 2, 3
    virtual void setFrame(int32_t flag) = 0;            // id 30: 0 or -1
    // id 33: width, height and pitch in hundredths of a millimetre.
    virtual void setFont(int32_t width, int32_t height, int32_t pitch, const QString& name,
                         bool bold, bool italic, int32_t strikeThrough, int32_t underline) = 0;
    virtual void setColor(int32_t rgb, int32_t second, int32_t third) = 0;  // id 34: (RGB, 0, 0)

    virtual void ellipse(int32_t centreX, int32_t centreY, int32_t radiusX, int32_t radiusY) = 0;  // id 39
    // id 41: kind is 0; start and end angles in hundredths of a degree, y axis downward.
    virtual void arc(int32_t kind, int32_t centreX, int32_t centreY, int32_t radiusX,
                     int32_t radiusY, int32_t start, int32_t end) = 0;
    virtual void picture(int32_t x, int32_t y, int32_t width, int32_t height,
                         const QString& filePath) = 0;  // id 43
    virtual void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;  // id 44
    virtual void textBox(int32_t left, int32_t top, int32_t width, int32_t height,
                         const QString& text) = 0;  // id 45
};

// The control: one print job at a time, to the printer, a document file or a PDF file.
class ReportControl {
public:
    virtual ~ReportControl() = default;

    virtual int32_t initialize() = 0;    // id 23; code
    virtual int32_t printerCount() = 0;  // id 13, then id 1 of the printer list

    // id 19: an empty printer name is the default printer; code.
    virtual int32_t startPrinter(const QString& printerName, const QString& documentName) = 0;
    // id 15: the document file to write; code.
    virtual int32_t startDocument(const QString& filePath, const QString& documentName) = 0;
    // id 33: option 1 is PDF; code.
    virtual int32_t startOption(int32_t option, const QString& filePath) = 0;

    // id 14: opens a form file; raises a ReportFailure when it is missing or malformed.
    virtual std::shared_ptr<ReportForm> openForm(const QString& formFilePath) = 0;

    // id 12, the page object: id 16(form) attaches the form to it (code),
    // property 7 is its print scale in percent.
    virtual int32_t attachForm(ReportForm& form) = 0;
    virtual void setPrintScale(int16_t percent) = 0;

    virtual void setProperty8(int32_t value) = 0;  // id 8 (set to 1 on every page)

    // id 20, 16, 34: end the job; once they return 0 the output file is complete.
    virtual int32_t endPrinter() = 0;
    virtual int32_t endDocument() = 0;
    virtual int32_t endOption() = 0;

    // id 22, 17, 35: abandon the job, also when no form is open; a partial output file
    // is deleted. Without a job of that kind they do nothing.
    virtual void abortPrinter() = 0;
    virtual void abortDocument() = 0;
    virtual void abortOption() = 0;

    // After an end that returned a code: what failed and why, one a line (the printer's name and its print
    // server's reason); empty where the code says it all. Each job starts with none.
    virtual QString failureText() const { return {}; }
};

// The report viewer: shows the document file at documentPath in a modal window and
// returns when the user closes it. Installed at start-up by the report stand-in;
// tests install a recorder. Left empty, nothing is shown.
inline std::function<void(const QString& documentPath)> RunReportViewer;
