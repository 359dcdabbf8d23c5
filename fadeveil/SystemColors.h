#pragma once
// The classic system colours (index 0 to 30) taken from the application palette.

#include <QColor>
#include <cstdint>

namespace fadeveil {

inline constexpr int Color3DDarkShadow = 21;

// The colour of a system colour index; black for an index without a colour.
QColor SystemColor(int index);

// A colour as red + 256 green + 65536 blue.
std::uint32_t ToColorRef(const QColor& color);

}  // namespace fadeveil
