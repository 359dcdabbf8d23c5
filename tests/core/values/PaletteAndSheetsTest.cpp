// The colour palette, the paper-sheet table, the series colours and the picture-list recipes.
#include "PictureLists.h"
#include "QuSub01.h"

#include <gtest/gtest.h>

namespace {

// In calls such as u(u"...") the outer u is this function and the inner one the prefix of a UTF-16
// literal. The text is read up to its terminating zero.
QString u(const char16_t* text) { return QString::fromUtf16(text); }

// Both tables are filled before each test that uses this fixture. The tests of the picture lists
// use plain TEST, since those recipes are checked without either call.
class TablesFixture : public testing::Test {
protected:
    void SetUp() override {
        InitPaletteAndSheets();
        InitSeriesColorTable();
    }
};

TEST_F(TablesFixture, PaletteHoldsFifteenNamedColours) {
    const std::tuple<int, int, int, const char16_t*> expected[] = {
        {192, 192, 192, u"灰"}, {255, 255, 0, u"黄"},     {0, 255, 0, u"緑"},       {0, 0, 0, u"白or黒"},
        {255, 0, 0, u"赤"},     {255, 0, 255, u"ピンク"}, {0, 0, 255, u"青"},       {0, 255, 255, u"水"},
        {128, 128, 0, u"濃い黄"}, {0, 128, 0, u"濃い緑"}, {128, 128, 128, u"濃い灰"}, {128, 0, 0, u"濃い赤"},
        {128, 0, 128, u"濃いピンク"}, {0, 0, 128, u"濃い青"}, {0, 128, 128, u"濃い水"}};
    for (int i = 0; i < PaletteSize; ++i) {
        const auto& [r, g, b, name] = expected[i];
        // Red sits in the lowest byte, then green, then blue: yellow (255, 255, 0) is 255 + 256 *
        // 255 = 65535. Swapping red and blue would turn it into light blue.
        EXPECT_EQ(PaletteColor(int16_t(i)), r + 256 * g + 65536 * b) << i;
        EXPECT_EQ(PaletteColorName(int16_t(i)), u(name)) << i;
    }
    // An index just past either end gives medium grey and the name for undefined. That grey is
    // also the colour of entry 10, so the colour alone doesn't show that the index was out of
    // range.
    EXPECT_EQ(PaletteColor(15), RGB(128, 128, 128));
    EXPECT_EQ(PaletteColor(-1), RGB(128, 128, 128));
    EXPECT_EQ(PaletteColorName(15), u(u"未定義"));
    EXPECT_EQ(PaletteColorName(-1), u(u"未定義"));
}

TEST_F(TablesFixture, PaletteIndexOfMatchesExactlyThenByApproximation) {
    // An exact palette colour returns its own index, while a colour close to it may land
    // elsewhere: (255, 0, 0) gives 4, but (250, 10, 10) gives 10, the medium grey. The last row
    // shows that the top byte takes part in the exact comparison, so red with extra bits set there
    // no longer matches entry 4.
    const std::pair<int32_t, int> cases[] = {
        {RGB(255, 0, 0), 4},    {RGB(192, 192, 192), 0}, {RGB(0, 0, 0), 3},      {RGB(250, 10, 10), 10},
        {RGB(255, 128, 0), 1},  {RGB(130, 130, 250), 10}, {RGB(255, 255, 255), 10}, {RGB(0, 0, 128), 13},
        {RGB(10, 140, 150), 10}, {RGB(20, 20, 20), 3},   {RGB(200, 100, 0), 1},  {0x7F000000 | RGB(255, 0, 0), 10}};
    for (const auto& [colour, index] : cases) EXPECT_EQ(PaletteIndexOf(colour), index) << std::hex << colour;
    EXPECT_EQ(ApproximatePaletteColor(RGB(250, 10, 10)), RGB(128, 128, 128));
    EXPECT_EQ(ApproximatePaletteColor(RGB(255, 128, 0)), RGB(255, 255, 0));
    EXPECT_EQ(ApproximatePaletteColor(RGB(130, 130, 250)), RGB(128, 128, 128));
    // The limits split 0..255 into three bands: up to 84 becomes 0, 85 to 169 becomes 128, and
    // from 170 on it becomes 255.
    EXPECT_EQ(SnapColorComponent(84), 0);
    EXPECT_EQ(SnapColorComponent(85), 128);
    EXPECT_EQ(SnapColorComponent(169), 128);
    EXPECT_EQ(SnapColorComponent(170), 255);
}

TEST_F(TablesFixture, SheetTableHoldsThePaperTypes) {
    struct Slot { int slot; const char16_t* text; const char* file; double w, h; const char* code; };
    // Slots 21 to 24 repeat the texts, sizes and paper codes of slots 0, 5 and 6 with other form
    // files. A text or paper code therefore doesn't identify a slot; only the slot number does.
    const Slot expectedSlots[] = {
        {0, u"A4 :A4判(横) 297x210", "SheetA4.crf", 297, 210, "A4"},
        {1, u"A3 :A3判(横) 420x297", "sheetA3.crf", 420, 297, "A3"},
        {2, u"A2 :A2判(横) 594x420", "sheetA2.crf", 594, 420, "A2"},
        {3, u"A1 :A1判(横) 841x594", "sheetA1.crf", 841, 594, "A1"},
        {4, u"A0 :A0判(横) 1189x841", "sheetA0.crf", 1189, 841, "A0"},
        {5, u"A4R:A4判(縦) 210x297", "sheetA4R.crf", 210, 297, "A4R"},
        {6, u"A3R:A3判(縦) 297x420", "sheetA3R.crf", 297, 420, "A3R"},
        {7, u"A2R:A2判(縦) 420x594", "sheetA2R.crf", 420, 594, "A2R"},
        {8, u"A1R:A1判(縦) 594x841", "sheetA1R.crf", 594, 841, "A1R"},
        {9, u"A0R:A0判(縦) 841x1189", "sheetA0R.crf", 841, 1189, "A0R"},
        {21, u"A4 :A4判(横) 297x210", "SheetA4T_01.crf", 297, 210, "A4"},
        {22, u"A4 :A4判(横) 297x210", "SheetA4Y_20.crf", 297, 210, "A4"},
        {23, u"A4R:A4判(縦) 210x297", "SheetA4T_21.crf", 210, 297, "A4R"},
        {24, u"A3R:A3判(縦) 297x420", "SheetA3T_22.crf", 297, 420, "A3R"}};
    int filled = 0;
    for (const Slot& s : expectedSlots) {
        const SheetSlot& slot = SheetTable[size_t(s.slot)];
        EXPECT_EQ(slot.text, u(s.text)) << s.slot;
        EXPECT_EQ(slot.formFile, QString::fromLatin1(s.file)) << s.slot;
        EXPECT_EQ(slot.size.Width, s.w) << s.slot;
        EXPECT_EQ(slot.size.Height, s.h) << s.slot;
        EXPECT_EQ(SheetPaperCode(s.slot), QString::fromLatin1(s.code)) << s.slot;
        ++filled;
    }
    // The count of expected slots, 14, goes down by one for each slot with a text. It ends at zero
    // only if the table has exactly that many, so an extra entry anywhere in the table is noticed.
    for (const SheetSlot& slot : SheetTable) filled -= slot.text.isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 0);  // every other slot is empty
    for (int empty : {10, 25, 99}) {
        EXPECT_TRUE(SheetTable[size_t(empty)].text.isEmpty());
        EXPECT_EQ(SheetTable[size_t(empty)].size.Width, 0);
        EXPECT_EQ(SheetTable[size_t(empty)].size.Height, 0);
    }
    // SheetSlotAt takes indexes outside the table, here one past the last of 100 slots and one
    // before the first, and answers with an empty slot.
    EXPECT_TRUE(SheetSlotAt(100).text.isEmpty());
    EXPECT_TRUE(SheetSlotAt(-1).formFile.isEmpty());
}

TEST_F(TablesFixture, SeriesColoursAndBlackTail) {
    const int32_t expected[24] = {
        RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(0, 255, 0),
        RGB(0, 255, 255),   RGB(255, 255, 0),   RGB(255, 255, 255), RGB(64, 64, 64),    RGB(128, 128, 255),
        RGB(255, 128, 128), RGB(255, 128, 255), RGB(128, 255, 128), RGB(128, 255, 255), RGB(255, 255, 128),
        RGB(192, 192, 192), RGB(32, 32, 32),    RGB(64, 64, 128),   RGB(128, 64, 64),   RGB(128, 64, 128),
        RGB(64, 128, 64),   RGB(64, 128, 128),  RGB(128, 128, 64),  RGB(160, 160, 160)};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(SeriesColorTable[size_t(i)], expected[i]) << i;
    // The tail is filled with 0, which is the same number as RGB(0, 0, 0). A series beyond the
    // 24th is therefore drawn in black like the first, and isn't marked as having no colour.
    for (int i = 24; i < SeriesColorCount; ++i) EXPECT_EQ(SeriesColorTable[size_t(i)], 0) << i;
}

TEST(PictureListsTest, RecipesForLineAndFillPatterns) {
    // ASSERT stops the test here if the list has the wrong size, before entry 5 is read from it.
    ASSERT_EQ(LineTypeImageKeys.size(), LineTypeCount);
    EXPECT_EQ(LineTypeImageKeys[0], QStringLiteral("LineNone"));
    EXPECT_EQ(LineTypeImageKeys[5], QStringLiteral("LineDashDotDot"));
    // Picture numbers start at 1 while line types start at 0, so type 3 uses picture 4.
    EXPECT_EQ(LineTypePictureNumber(3), 4);
    EXPECT_EQ(LineTypePenStyle(0), Qt::NoPen);
    EXPECT_EQ(LineTypePenStyle(2), Qt::DashLine);
    EXPECT_EQ(LineTypePenStyle(5), Qt::DashDotDotLine);
    // Fill types start at 1, unlike line types: no filling is type 1, whereas no line is type 0.
    EXPECT_EQ(FillTypeBrushStyle(1), Qt::NoBrush);
    EXPECT_EQ(FillTypeBrushStyle(7), Qt::DiagCrossPattern);
}

}  // namespace
