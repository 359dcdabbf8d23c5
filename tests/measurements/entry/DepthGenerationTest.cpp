// The depth column from drilled depth, start and interval, counted in hundredths.

#include "DepthGeneration.h"
#include "MatrixTexts.h"
#include "ValueMarkers.h"

namespace {

// Checks the steps that give a grid its depth column: the preset drilled depth, the list of depth
// texts, and the writing of that list into column 1. The generator runs through a table of inputs
// beside the expected count, end texts and refusal flag. The writer is given lists shorter and
// longer than the grid, and an empty one; the grid must end with the title row, one row per depth
// and a spare row.
struct GenerationCase {
    const char* name;
    double drilled, start, interval;
    int count;
    QString first, last;
    bool tooMany;
};

TEST(DepthGeneration, DepthsAreCountedInHundredths)
{
    // Both ends count, so the number of depths is the whole intervals that fit, plus one: 2.55
    // from 0.3 by 0.75 spans 2.25, three intervals, hence four depths.
    const GenerationCase cases[] = {
        {"10 from 0.5 by 0.5", 10, 0.5, 0.5, 20, "0.50", "10.00", false},
        {"1 from 0 by 0.1: the drilled depth included", 1, 0, 0.1, 11, "0.00", "1.00", false},
        {"20 from 0 by 0.1: no running sum stops at 19.90", 20, 0, 0.1, 201, "0.00", "20.00", false},
        {"a start below the drilled depth writes none", 5, 6, 1, 0, "", "", false},
        {"the start alone", 5, 5, 1, 1, "5.00", "5.00", false},
        {"uneven end", 2.55, 0.3, 0.75, 4, "0.30", "2.55", false},
        {"exactly the most depths", 327.65, 0, 0.01, 32766, "0.00", "327.65", false},
        {"one more is refused", 327.66, 0, 0.01, 0, "", "", true},
        {"huge drilled depth is refused without hanging", 1e300, 0, 0.01, 0, "", "", true},
    };
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DepthGeneration g = GenerateDepths(c.drilled, c.start, c.interval);
        EXPECT_EQ(g.tooMany, c.tooMany);
        // A wrong count ends the test here, before first() and last() are read from a list of
        // another length.
        ASSERT_EQ(g.depths.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(g.depths.first(), c.first);
            EXPECT_EQ(g.depths.last(), c.last);
        }
    }
}

TEST(DepthGeneration, PresetIsTheDrilledDepthAtTwoDecimals)
{
    EXPECT_DOUBLE_EQ(DrilledDepthPreset(12.346), 12.35);
    EXPECT_DOUBLE_EQ(DrilledDepthPreset(0.01), 0.01);
    // Rounding alone would give 0.01, but a depth below one hundredth is expected to count as
    // none.
    EXPECT_EQ(DrilledDepthPreset(0.009), 0);
    EXPECT_EQ(DrilledDepthPreset(MissingValue), 0);
    EXPECT_EQ(DrilledDepthPreset(0), 0);
}

TEST(DepthGeneration, WritesColumnOneCutsTheRestAndAddsASpareRow)
{
    // Thirty rows meet twelve depths: title, 12 and a spare make 14, so readings 13 to 30 go.
    TextMatrix m(31, 15);
    for (int r = 1; r <= 30; ++r) m.setText(r, 2, QString::number(r));
    QStringList depths;
    for (int k = 1; k <= 12; ++k) depths << QString::number(k) + ".00";
    WriteDepthColumn(m, depths);
    EXPECT_EQ(m.rows(), 14);
    EXPECT_EQ(Cells(m, 12, 1, 2), (QStringList{"12.00", "12"})) << "readings kept beside the new depth";
    EXPECT_EQ(Cells(m, 13, 1, 2), (QStringList{"", ""}));

    TextMatrix grown(2, 8);
    WriteDepthColumn(grown, {"0.50", "1.00", "1.50"});
    EXPECT_EQ(grown.rows(), 5);
    EXPECT_EQ(grown.text(3, 1), "1.50");

    TextMatrix none(5, 8);
    // The old depth shows that the row left over is blanked, not just kept.
    none.setText(1, 1, "9");
    WriteDepthColumn(none, {});
    EXPECT_EQ(none.rows(), 2);
    EXPECT_EQ(none.text(1, 1), "");
}

} // namespace
