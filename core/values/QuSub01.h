#pragma once
// The colour palette, the paper-sheet table and the series colours, built once at start-up.
// A colour is red + 256 * green + 65536 * blue.

#include <QString>
#include <array>
#include <cstdint>

constexpr int32_t RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

struct PaletteEntry {
    int32_t color = 0;
    QString name;
};

struct SheetSize {
    double Width = 0;   // millimetres
    double Height = 0;
};

struct SheetSlot {
    QString text;      // "A4 :A4判(横) 297x210"; the first three characters, blanks removed, are the paper code
    QString formFile;  // the report form file in the program folder
    SheetSize size;
};

inline constexpr int PaletteSize = 15;
inline constexpr int SheetSlotCount = 100;
inline constexpr int SeriesColorCount = 33;

// The built-in contents of the three tables.
std::array<PaletteEntry, PaletteSize> DefaultColorPalette();
std::array<SheetSlot, SheetSlotCount> DefaultSheetTable();
std::array<int32_t, SeriesColorCount> DefaultSeriesColors();

// Filled from the start (so that nothing reads an empty table), and again by the init calls.
inline std::array<PaletteEntry, PaletteSize> ColorPalette = DefaultColorPalette();
inline std::array<SheetSlot, SheetSlotCount> SheetTable = DefaultSheetTable();
inline std::array<int32_t, SeriesColorCount> SeriesColorTable = DefaultSeriesColors();

// Fills ColorPalette and SheetTable.
void InitPaletteAndSheets();
// Fills SeriesColorTable: entries 0 to 23 with the series colours, 24 to 32 black.
void InitSeriesColorTable();

// The paper code of a slot ("A4", "A3R"); "" for an empty slot or one outside 0..99.
QString SheetPaperCode(int slot);
// The slot of the sheet table, or an empty slot for a number outside 0..99.
const SheetSlot& SheetSlotAt(int slot);

// The palette colour of indexes 0..14; RGB(128, 128, 128) for any other index.
int32_t PaletteColor(int16_t index);
// The palette name of indexes 0..14; "未定義" for any other index.
QString PaletteColorName(int16_t index);
// 0 below 85, 128 below 170, otherwise 255.
int16_t SnapColorComponent(int16_t component);
// The palette colour that stands in for a free colour (see PaletteIndexOf).
int32_t ApproximatePaletteColor(int32_t color);
// The palette index that shows a colour: black 3, an exact match, the match of its
// approximation, otherwise 10.
int16_t PaletteIndexOf(int32_t color);
