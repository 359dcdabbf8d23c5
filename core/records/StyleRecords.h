#pragma once
// Line and mark styles carried by measurements, depth rows and graph lines.

#include <QString>
#include <cstdint>

// Line type codes: 0 "無線" (no line), 1 "実線", 2 "破線", 3 "点線", 4 "１点鎖線", 5 "２点鎖線".
struct LineStyle {
    int16_t LineType = 0;
    int16_t LineWidth = 0;
    int32_t LineColor = 0;  // RGB, red + 256 * green + 65536 * blue

    bool operator==(const LineStyle&) const = default;
};

// MarkChar is one of ○ ● □ ■ △ ▲ ▽ ▼ ◇ ◆ ☆ ★ ◎, or empty for no mark.
struct MarkStyle {
    QString MarkChar;
    int16_t MarkSize = 0;
    int32_t MarkColor = 0;  // RGB

    bool operator==(const MarkStyle&) const = default;
};
