#pragma once
// A picture box: a drawing surface in twips (x to the right, y downwards) with the drawing
// state a picture control keeps between calls: draw style, fore and fill colours, fill style,
// font size and the current position where printed text starts.

#include <QString>

#include <cstdint>

class PictureBox {
public:
    virtual ~PictureBox() = default;

    // Clears the surface to its back colour.
    virtual void Cls() = 0;
    // A line in the current draw style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
    // 5 none, 6 solid) and the given colour (red + 256 green + 65536 blue).
    virtual void Line(double x1, double y1, double x2, double y2, int32_t color) = 0;
    // A circle outlined in the fore colour, filled with the fill colour when the fill style is 0.
    virtual void Circle(double cx, double cy, double radius) = 0;
    // Prints the text with its upper-left corner at the current position, in the fore colour,
    // turned counter-clockwise by angle degrees about that corner.
    virtual void Print(const QString& text, double angle) = 0;
    // Fills the area around the point bounded by the fore colour with the fill colour.
    virtual void Flood(double x, double y) = 0;

    // Width and height of a text at the current font size, in twips.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // The screen's twips per pixel.
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;

    int32_t DrawStyle = 0;
    int32_t ForeColor = 0;
    int32_t FillColor = 0;
    int32_t FillStyle = 1;  // 0 solid, 1 transparent
    double FontSize = 9;    // points
    double CurrentX = 0;
    double CurrentY = 0;
};
