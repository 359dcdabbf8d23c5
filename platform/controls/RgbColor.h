#pragma once
// Colours travel as red + 256 * green + 65536 * blue; Qt draws with QColor.

#include <QColor>

inline QColor ColorFromRgb(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

inline int RgbFromColor(const QColor& color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}
