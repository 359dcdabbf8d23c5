/*
 * Builds the colour palette, sheet table and series colours and answers lookups in them. The
 * Default functions create fresh contents, the Init functions overwrite the shared tables with
 * them, and the lookups read the palette and sheet tables as they stand at the time. Lookups by
 * index check the range and return a fallback instead of reading outside a table. PaletteIndexOf
 * goes the other way, from a free colour to an index.
 */
#include "QuSub01.h"

// The order matters: PaletteIndexOf returns 3 for black and 10 as its fallback by number, so
// moving those two entries would make it point at other colours.
std::array<PaletteEntry, PaletteSize> DefaultColorPalette() {
    return {{{RGB(192, 192, 192), QStringLiteral("灰")},
             {RGB(255, 255, 0), QStringLiteral("黄")},
             {RGB(0, 255, 0), QStringLiteral("緑")},
             {RGB(0, 0, 0), QStringLiteral("白or黒")},
             {RGB(255, 0, 0), QStringLiteral("赤")},
             {RGB(255, 0, 255), QStringLiteral("ピンク")},
             {RGB(0, 0, 255), QStringLiteral("青")},
             {RGB(0, 255, 255), QStringLiteral("水")},
             {RGB(128, 128, 0), QStringLiteral("濃い黄")},
             {RGB(0, 128, 0), QStringLiteral("濃い緑")},
             {RGB(128, 128, 128), QStringLiteral("濃い灰")},
             {RGB(128, 0, 0), QStringLiteral("濃い赤")},
             {RGB(128, 0, 128), QStringLiteral("濃いピンク")},
             {RGB(0, 0, 128), QStringLiteral("濃い青")},
             {RGB(0, 128, 128), QStringLiteral("濃い水")}}};
}

std::array<SheetSlot, SheetSlotCount> DefaultSheetTable() {
    // Value-initialised, so slots not set below, 10 to 20 and 25 to 99, keep empty texts and a
    // zero size.
    std::array<SheetSlot, SheetSlotCount> t{};
    auto set = [&t](int slot, const char16_t* text, const char16_t* file, double w, double h) {
        t[size_t(slot)] = {QString::fromUtf16(text), QString::fromUtf16(file), {w, h}};
    };
    set(0, u"A4 :A4判(横) 297x210", u"SheetA4.crf", 297, 210);
    set(1, u"A3 :A3判(横) 420x297", u"sheetA3.crf", 420, 297);
    set(2, u"A2 :A2判(横) 594x420", u"sheetA2.crf", 594, 420);
    set(3, u"A1 :A1判(横) 841x594", u"sheetA1.crf", 841, 594);
    set(4, u"A0 :A0判(横) 1189x841", u"sheetA0.crf", 1189, 841);
    set(5, u"A4R:A4判(縦) 210x297", u"sheetA4R.crf", 210, 297);
    set(6, u"A3R:A3判(縦) 297x420", u"sheetA3R.crf", 297, 420);
    set(7, u"A2R:A2判(縦) 420x594", u"sheetA2R.crf", 420, 594);
    set(8, u"A1R:A1判(縦) 594x841", u"sheetA1R.crf", 594, 841);
    set(9, u"A0R:A0判(縦) 841x1189", u"sheetA0R.crf", 841, 1189);
    set(21, u"A4 :A4判(横) 297x210", u"SheetA4T_01.crf", 297, 210);
    set(22, u"A4 :A4判(横) 297x210", u"SheetA4Y_20.crf", 297, 210);
    set(23, u"A4R:A4判(縦) 210x297", u"SheetA4T_21.crf", 210, 297);
    set(24, u"A3R:A3判(縦) 297x420", u"SheetA3T_22.crf", 297, 420);
    return t;
}

std::array<int32_t, SeriesColorCount> DefaultSeriesColors() {
    // Only 24 values are listed for 33 elements; the language sets the rest to 0, which is black.
    return {RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(255, 0, 0),     RGB(255, 0, 255),
            RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
            RGB(64, 64, 64),    RGB(128, 128, 255), RGB(255, 128, 128), RGB(255, 128, 255),
            RGB(128, 255, 128), RGB(128, 255, 255), RGB(255, 255, 128), RGB(192, 192, 192),
            RGB(32, 32, 32),    RGB(64, 64, 128),   RGB(128, 64, 64),   RGB(128, 64, 128),
            RGB(64, 128, 64),   RGB(64, 128, 128),  RGB(128, 128, 64),  RGB(160, 160, 160)};
}

void InitPaletteAndSheets() {
    ColorPalette = DefaultColorPalette();
    SheetTable = DefaultSheetTable();
}

void InitSeriesColorTable() { SeriesColorTable = DefaultSeriesColors(); }

const SheetSlot& SheetSlotAt(int slot) {
    // Static, so the returned reference outlives the call. For a valid slot the reference points
    // into SheetTable itself and shows later changes to it.
    static const SheetSlot empty;
    return slot >= 0 && slot < SheetSlotCount ? SheetTable[size_t(slot)] : empty;
}

QString SheetPaperCode(int slot) {
    // "A3R:..." gives "A3R"; "A4 :..." gives "A4 " and, with the blank removed, "A4".
    return SheetSlotAt(slot).text.left(3).remove(QLatin1Char(' '));
}

int32_t PaletteColor(int16_t index) {
    return index >= 0 && index < PaletteSize ? ColorPalette[size_t(index)].color : RGB(128, 128, 128);
}

QString PaletteColorName(int16_t index) {
    return index >= 0 && index < PaletteSize ? ColorPalette[size_t(index)].name : QStringLiteral("未定義");
}

int16_t SnapColorComponent(int16_t component) {
    if (component < 85) return 0;
    if (component < 170) return 128;
    return 255;
}

int32_t ApproximatePaletteColor(int32_t color) {
    // Drops the top byte, leaving one byte each for red, green and blue.
    const int32_t low = color & 0xFFFFFF;
    int16_t parts[3] = {SnapColorComponent(int16_t(low & 0xFF)), SnapColorComponent(int16_t((low >> 8) & 0xFF)),
                        SnapColorComponent(int16_t((low >> 16) & 0xFF))};
    int halves = 0, fulls = 0;
    for (int16_t p : parts) {
        halves += p == 128;
        fulls += p == 255;
    }
    if (halves > 0 && fulls > 0) {
        // Mixed half and full parts are brought to the more frequent level, with a tie going to
        // 255. RGB(200, 100, 0) snaps to 255, 128, 0 and becomes 255, 255, 0, the palette's
        // yellow.
        const int16_t level = halves > fulls ? 128 : 255;
        for (int16_t& p : parts)
            if (p != 0) p = level;
        return RGB(parts[0], parts[1], parts[2]);
    }
    if (halves > 0 || fulls > 0) return RGB(128, 128, 128);
    return RGB(0, 0, 0);
}

int16_t PaletteIndexOf(int32_t color) {
    // Black is answered before any search, so its index does not depend on the table's contents.
    if (color == 0) return 3;
    for (int i = 0; i < PaletteSize; ++i)
        if (ColorPalette[size_t(i)].color == color) return int16_t(i);
    const int32_t approximate = ApproximatePaletteColor(color);
    for (int i = 0; i < PaletteSize; ++i)
        if (ColorPalette[size_t(i)].color == approximate) return int16_t(i);
    // Reached when the approximation is not in the palette either: RGB(200, 200, 100) becomes
    // white, which has no entry by default.
    return 10;
}
