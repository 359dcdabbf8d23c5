#pragma once
// The marker values that stand in a Double for "no value", "NP" and "－",
// and the text that stands for an empty text in a database text column.

#include <QString>
#include <bit>
#include <cstdint>

inline constexpr double MissingValue = 1E-20;  // bits 3BC79CA10C924223
inline constexpr double NpValue = 3E-21;       // bits 3BAC558E0F15E8F7
inline constexpr double DashValue = 2E-21;     // bits 3BA2E3B40A0E9B4F

static_assert(std::bit_cast<std::uint64_t>(MissingValue) == 0x3BC79CA10C924223ULL);
static_assert(std::bit_cast<std::uint64_t>(NpValue) == 0x3BAC558E0F15E8F7ULL);
static_assert(std::bit_cast<std::uint64_t>(DashValue) == 0x3BA2E3B40A0E9B4FULL);

// Bit-exact test for a marker.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool IsMissing(double v) { return SameBits(v, MissingValue); }

// An empty text is stored in a database text column as this mark.
inline const QString EmptyTextMark = QStringLiteral("∬");
