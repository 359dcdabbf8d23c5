#include "CadColours.h"

#include <array>
#include <cstddef>

namespace {

// Palette order: grey, yellow, green, white-or-black, red, pink, blue, cyan, dark yellow,
// dark green, dark grey, dark red, dark pink, dark blue, dark cyan. The dark ones are the
// half-intensity shades (x4) of the hue columns 10 red, 50 yellow, 90 green, 130 cyan,
// 170 blue, 210 magenta.
constexpr std::array<int16_t, 15> kColourNumbers = {9,  2,  3,   7,   1,   6,   5,  4,
                                                    54, 94, 8, 14, 214, 174, 134};

}  // namespace

int16_t CadColourNumber(int16_t paletteIndex) {
    if (paletteIndex < 0 || paletteIndex >= int16_t(kColourNumbers.size())) return 7;
    return kColourNumbers[std::size_t(paletteIndex)];
}
