#pragma once
// How a cell of a grid or list shows its text in the width it has: a number wider than its cell
// is shown whole in a smaller font, down to the smallest size that stays legible, or else as "###"
// filling the cell; it is never cut to some of its digits. Other texts are left to the view.

#include <QString>

#include <functional>

// The smallest font size, in pixels, a number is shrunk to before "###" stands for it.
inline constexpr int SmallestCellPixelSize = 8;

struct CellTextFit {
    enum class Kind {
        Whole,    // the text as it is, in the cell's own font
        Smaller,  // the number (blanks at both ends removed) in a smaller font
        Hashes,   // "#" repeated as far as the cell goes: the number does not fit
        TooWide,  // a text that is no number and is wider than the cell: the view elides it as ever
    };
    Kind kind = Kind::Whole;
    QString shown;      // the text to draw
    int pixelSize = 0;  // the font size to draw it in, pixels

    // The cell shows something other than its text in its own font: the tooltip gives the whole value.
    bool needsTip() const { return kind != Kind::Whole; }
    bool operator==(const CellTextFit&) const = default;
};

// The width of a text drawn in the cell's font at a pixel size, pixels.
using TextAdvance = std::function<double(const QString& text, int pixelSize)>;

// True when the text, blanks at both ends aside, is one number (full-width digits, an exponent,
// a value beyond the range of a double and digits grouped by commas included).
bool IsNumberCellText(const QString& text);

// What a cell of the given inner width (pixels) shows for text in a font of pixelSize: the text
// itself when it fits; a number otherwise trimmed and drawn at the largest smaller size down to
// SmallestCellPixelSize at which it fits, else as many "#" as fit at pixelSize (at least one).
// A text that is no number is never changed here (TooWide when it does not fit).
CellTextFit FitCellText(const QString& text, double width, int pixelSize, const TextAdvance& advance);

// The whole value for a tooltip: the text without blanks at both ends; a number text longer than
// a tooltip line in its short general form ("1E+300"), a longer text broken into lines.
QString WholeValueTip(const QString& text);
