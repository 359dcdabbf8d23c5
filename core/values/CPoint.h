#pragma once
// A point of the drawing code (millimetres on a sheet, y upwards). A coordinate holding
// MissingValue marks a point that is not drawn.

class CPoint {
public:
    double x = 0;
    double y = 0;

    CPoint() = default;
    CPoint(double x0, double y0) : x(x0), y(y0) {}

    // Copies x and y of another point.
    void p(const CPoint& other) { x = other.x; y = other.y; }
    void XY(double newX, double newY) { x = newX; y = newY; }
    // Both coordinates become MissingValue.
    void Clear();
    // True when either coordinate is MissingValue (bit-exact).
    bool IsCleared() const;
};
