// Number printing of the tables: format codes in both alignment forms, units, the exponent
// form with its restored font, the value markers and numbers wider than their pattern.
// The page is A4 landscape with origin 0 and the 3 mm font; every number goes to (100, 50)
// centred vertically, so a box's top is 48.5 mm.

#include "DrawingFixture.h"
#include "PrintSub01.h"
#include "ValueMarkers.h"

using PrintNumbers = DrawingFixture;

namespace {

QString box(int left, int width, const QString& text, int top = 4850, int height = 300) {
    return QStringLiteral("textBox(%1,%2,%3,%4,%5)").arg(left).arg(top).arg(width).arg(height).arg(text);
}

}  // namespace

TEST_F(PrintNumbers, CodesInBothAlignmentForms) {
    struct Case {
        const char* name;
        double value;
        int32_t code;
        int32_t alignX;
        QString unit;
        QStringList boxes;
    };
    const Case cases[] = {
        // Right-aligned: the number ends at x, a unit begins there.
        {"-6 right", 12.25, -6, 1, "", {box(9700, 300, "12")}},
        {"-7 right", 12.25, -7, 1, "", {box(9400, 600, "12.3")}},
        {"-8 right", 12.25, -8, 1, "", {box(9250, 750, "12.25")}},
        {"-9 right with unit", 12.25, -9, 1, "mm",
         {box(9100, 900, "12.250"), box(10000, 300, "mm")}},
        {"-11 right", 12.5, -11, 1, "", {box(9400, 600, "12.5")}},
        // Decimal-point form: ten characters, the point in character 6, centred on x.
        {"-8 centred", 12.3, -8, 2, "", {box(9250, 1500, "   12.30  ")}},
        {"-8 centred, four digits", 1234.5, -8, 2, "", {box(9250, 1500, " 1234.50  ")}},
        {"-6 centred has no point", 12, -6, 2, "", {box(9250, 1500, "   12     ")}},
        {"-7 left with unit", -3.25, -7, 0, "mm", {box(10000, 1800, "   -3.3   mm")}},
        {"-9 centred with unit", 0.5, -9, 2, "ｍ", {box(9100, 1800, "    0.500 ｍ")}},
        // Value markers centred in the pattern, then placed like numbers.
        {"NP right", NpValue, -8, 1, "", {box(9700, 300, "NP")}},
        {"dash right", DashValue, -8, 1, "", {box(9700, 300, "－")}},
        {"NP centred", NpValue, -8, 2, "", {box(9250, 1500, "   NP     ")}},
        // A number wider than its pattern is printed whole.
        {"wide number right", 123456789.5, -8, 1, "", {box(8200, 1800, "123456789.50")}},
        {"nine digits fill the field", 123456789.5, -6, 2, "", {box(9250, 1500, "123456790 ")}},
        {"wider than the field, centred", 123456789.5, -8, 2, "mm",
         {box(8950, 2100, "123456789.50mm")}},
        {"general number of 13 digits", 4.5e12, -11, 0, "", {box(10000, 1950, "4500000000000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassCrDraw d;
        RecordingReportControl control;
        openPage(d, control, OutTypePdf);
        control.log->calls.clear();
        PrintNumber(d, 100, 50, c.value, c.code, 0, c.alignX, 2, c.unit);
        EXPECT_EQ(control.log->only({"textBox"}), c.boxes);
        // transparent, unframed, no fill
        EXPECT_EQ(control.log->only({"setTransparent"}).filter("(-1)").size(), c.boxes.size());
        EXPECT_EQ(control.log->only({"setFill"}).filter("setFill(0,").size(), c.boxes.size());
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(PrintNumbers, MissingValuePrintsNothing) {
    startPage(OutTypePdf);
    for (int32_t alignX : {0, 1, 2}) PrintNumber(draw, 100, 50, MissingValue, -11, 0, alignX, 2, "mm");
    EXPECT_TRUE(log().calls.isEmpty());
}

// 1.23E-05: mantissa from x - 7, "×10" after it, the exponent -5 in a font 1.2 times smaller
// raised by half that size; then the font is as before.
TEST_F(PrintNumbers, ExponentFormInThreePiecesAndTheFontRestored) {
    startPage(OutTypePdf);
    PrintNumber(draw, 100, 50, 0.0000123, -11, 0, 1, 2, "mm");
    EXPECT_EQ(log().only({"textBox", "setFont"}),
              (QStringList{box(9300, 600, "1.23"), box(9900, 600, "×10"),
                           "setFont(250,250,0,ＭＳ 明朝,false,false,0,0)",
                           box(10500, 250, "-5", 4750, 250),
                           "setFont(300,300,0,ＭＳ 明朝,false,false,0,0)"}));
    EXPECT_EQ(draw.GetFont(), 3.0);

    log().calls.clear();
    PrintNumber(draw, 100, 50, 4.5e20, -11, 0, 2, 2, "");
    EXPECT_EQ(log().only({"textBox"}),
              (QStringList{box(9300, 450, "4.5"), box(9750, 600, "×10"),
                           box(10350, 250, "20", 4750, 250)}));
}

// The CAD program rounds sizes to its table: the font comes back to the size held before,
// not to the reduced size times 1.2.
TEST_F(PrintNumbers, ExponentFormRestoresTheCadTextFormat) {
    startPage(OutTypeCad);
    draw.SetFont(3.5);
    cadLog->calls.clear();
    PrintNumber(draw, 100, 50, 0.0000123, -11, 0, 0, 2, "");
    EXPECT_EQ(cadLog->only({"SetTextFormat"}),
              (QStringList{"SetTextFormat(28)", "SetTextFormat(34)"}));
    EXPECT_EQ(draw.GetFont(), 3.5);
    EXPECT_EQ(cadLog->only({"AddText"}).size(), 3);
}

TEST_F(PrintNumbers, UnknownCodeWarnsAndPrintsAsAGeneralNumber) {
    startPage(OutTypePdf);
    PrintNumber(draw, 100, 50, 2.5, 0, 0, 1, 2, "");
    EXPECT_EQ(ui.texts(), QStringList{"プログラムバグ"});
    EXPECT_EQ(log().only({"textBox"}), QStringList{box(9550, 450, "2.5")});
}

TEST_F(PrintNumbers, PrintTextDrawsOneTransparentText) {
    startPage(OutTypePdf);
    PrintText(draw, 100, 50, QStringLiteral("観測日"), 2, 2);
    EXPECT_EQ(log().only({"setFill", "setTransparent", "setFrame", "textBox"}),
              (QStringList{"setFill(0,0)", "setTransparent(-1)", "setFrame(0)",
                           box(9550, 900, "観測日")}));
}
