#pragma once
// One printed page as the report stand-in records it: the form it was drawn on and the
// drawing operations in the order they came, all lengths in hundredths of a millimetre,
// y downward from the top edge of the page.

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The drawing operations of a form, numbered as the control's dispatch ids.
enum class PageOpKind : uint8_t {
    LineStyle = 25,      // type, width, colour (RGB)
    Fill = 26,           // pattern, colour
    Transparency = 28,   // 0 or -1
    TextDirection = 29,  // 0..3
    Frame = 30,          // 0 or -1: outlines ellipses while set
    Font = 33,           // width, height, pitch, bold, italic, strike, underline; text = name
    Colour = 34,         // RGB, 0, 0
    Ellipse = 39,        // centre x, centre y, radius x, radius y
    Arc = 41,            // 0, centre x, centre y, radius x, radius y, start, end (1/100 degree)
    Picture = 43,        // x, y, width, height; text = file path
    Line = 44,           // x1, y1, x2, y2
    TextBox = 45,        // left, top, width, height; text = the text
};

struct PageOp {
    PageOpKind kind = PageOpKind::Line;
    std::array<int32_t, 7> v{};
    QString text;
    bool operator==(const PageOp&) const = default;
};
// Moved in memory as it is: a page of many operations grows its list without copying each one.
Q_DECLARE_TYPEINFO(PageOp, Q_RELOCATABLE_TYPE);

bool IsKnownPageOpKind(int kind);
bool IsSettingOp(PageOpKind kind);

// A named text object of a form; the caller may hide it or change its text.
struct FormTextObject {
    QString name;
    int32_t left = 0, top = 0, width = 0, height = 0;
    QString text;
    bool visible = true;
    bool switch19 = true;
    bool operator==(const FormTextObject&) const = default;
};

// Orientation values as the form reports them.
enum FormOrientation : int32_t { FormPortrait = 1, FormLandscape = 2 };

// A report form: its paper and its fixed drawing.
struct FormDefinition {
    QString name;
    int32_t version = 1;
    int32_t paperWidth = 0;   // first paper dimension, hundredths of a mm
    int32_t paperHeight = 0;  // second paper dimension
    int32_t orientation = FormPortrait;
    QList<PageOp> ops;
    QList<FormTextObject> textObjects;
    bool operator==(const FormDefinition&) const = default;

    // The page as it is drawn: the paper turned by the orientation.
    int32_t pageWidth() const { return orientation == FormLandscape ? paperHeight : paperWidth; }
    int32_t pageHeight() const { return orientation == FormLandscape ? paperWidth : paperHeight; }
};

struct RecordedPage {
    FormDefinition form;
    int32_t offsetX = 0;      // added to every point, hundredths of a mm
    int32_t offsetY = 0;
    int32_t printScale = 100; // percent
    QList<PageOp> ops;        // starts with the settings carried over from earlier pages
    bool operator==(const RecordedPage&) const = default;
};
