// Paste: a one-line text is refused, a block is cut at the last row and column, computed
// columns are recomputed (and the first layout's reference columns cleared).

#include "DigitSettingsGuard.h"
#include "EntryGridRules.h"
#include "MatrixTexts.h"

namespace {

TextMatrix EightRows()
{
    TextMatrix m(9, 15);
    for (int r = 1; r <= 8; ++r) m.setText(r, 1, QString::number(r * 0.5, 'f', 2));
    return m;
}

TEST(EntryPaste, OneLineIsRefused)
{
    for (const QString& text : {QStringLiteral("1\t2\t3"), QStringLiteral("1\t2\r\n"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        TextMatrix m = EightRows();
        m.setCurrent(2, 2);
        EXPECT_FALSE(PasteTiltText(m, EntryGridState{}, text).pasted);
        EXPECT_EQ(m.text(2, 2), "");
    }
}

TEST(EntryPaste, TwoLinesOfThreeFieldsFillTheirBlock)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m = EightRows();
    m.setCurrent(5, 2);
    const PastedRange range = PasteTiltText(m, EntryGridState{}, "1\t2\t3\r\n4\t5\t6\r\n");
    EXPECT_TRUE(range.pasted);
    EXPECT_EQ((std::array{range.top, range.left, range.bottom, range.right}), (std::array{5, 2, 6, 4}));
    EXPECT_EQ(Cells(m, 5, 2, 5), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(Cells(m, 6, 2, 5), (QStringList{"4", "5", "6", ""}));
    EXPECT_EQ(Cells(m, 7, 2, 4), (QStringList{"", "", ""}));
    EXPECT_EQ(m.text(5, 6), "-1") << "recomputed: (1 - 3) / 2";
}

TEST(EntryPaste, ABlockPastTheLastRowAndColumnIsCut)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m = EightRows();
    m.setCurrent(7, 12);
    // The fields cut off (the fourth column, the third line) are never read: letters there do not stop the paste.
    const PastedRange range =
        PasteTiltText(m, EntryGridState{}, "1\t2\t3\tx\n4\t5\t6\tx\nx\tx\tx\tx");
    EXPECT_TRUE(range.pasted);
    EXPECT_EQ((std::array{range.top, range.left, range.bottom, range.right}), (std::array{7, 12, 8, 14}));
    EXPECT_EQ(m.rows(), 9);
    EXPECT_EQ(m.cols(), 15);

    TextMatrix strain(4, 8);
    strain.setCurrent(2, 1);
    PasteStrainText(strain, EntryGridState{}, "1.5\t9\t1\t0\t0\t0\t0\t0\t0\n2.5\t8\t2\n3.5\t7\t3");
    EXPECT_EQ(Cells(strain, 2, 1, 4), (QStringList{"1.5", "9", "1", "4.000"}));
    EXPECT_EQ(Cells(strain, 3, 1, 4), (QStringList{"2.5", "8", "2", "3.000"}));
    EXPECT_EQ(strain.rows(), 4);
}

// A field bound for a cell that reads as no number stops the whole paste: no cell changes, and the field is named.
TEST(EntryPaste, AFieldThatReadsAsNoNumberPastesNothing)
{
    const struct {
        const char* text;
        const char* unreadable;
    } cases[] = {
        {"1\t2\n3\t1,250", "1,250"},
        {"2,5\t2\n3\t4", "2,5"},
        {"1\tー3\n3\t4", "ー3"},
        {"1\t2\n12mm\t4", "12mm"},
        {"1\tabc\n3\t4", "abc"},
        {"1E400\t2\n3\t4", "1E400"},
        {"1\t2\t3\n.\t4\t5", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextMatrix m = EightRows();
        m.setCurrent(3, 2);
        const PastedRange range = PasteTiltText(m, EntryGridState{}, QString::fromUtf8(c.text));
        EXPECT_FALSE(range.pasted);
        EXPECT_EQ(range.unreadable, QString::fromUtf8(c.unreadable));
        for (int r = 1; r <= 8; ++r)
            EXPECT_EQ(Cells(m, r, 1, 4), (QStringList{QString::number(r * 0.5, 'f', 2), "", "", ""})) << "row " << r;
    }
}

TEST(EntryPaste, PastedReferencesStayOnlyInLaterMeasurements)
{
    DigitSettingsGuard digits(false, 3);
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first ? "first layout" : "later layout");
        TextMatrix m = EightRows();
        m.setCurrent(1, 8);
        EntryGridState state;
        state.firstMeasurement = first;
        PasteTiltText(m, state, "0.5\t0.25\n0.75\t1");
        EXPECT_EQ(Cells(m, 2, 8, 9), first ? (QStringList{"", ""}) : (QStringList{"0.75", "1"}));
    }
}

} // namespace
