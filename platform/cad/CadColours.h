#pragma once
// The program's 15 palette colours as standard CAD colour numbers (AutoCAD colour index).

#include <cstdint>

// The nearest standard colour of palette entry 0 to 14; 7 (white on black, black on paper)
// for any other index.
int16_t CadColourNumber(int16_t paletteIndex);
