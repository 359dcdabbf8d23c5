// Text primitives: text boxes and CAD texts for every alignment and both origins, character
// placement of horizontal, vertical and rotated texts, the colour rule and missing points.
// The page is A4 landscape (297 x 210 mm) with the 3 mm font every page starts with.

#include "DrawingFixture.h"
#include "ValueMarkers.h"

// Drives the drawing class through single text calls and compares what it sends on with exact
// expected strings. PDF output is read from the log of the report control and CAD output from the
// fixture's shared cadLog, both in hundredths of a millimetre. A test opens a page, draws, then
// filters the log by call name or compares it whole, so the order of calls counts too. Most loops
// build a new drawing object and control for each case, so origin and colour cannot carry over,
// while the shared CAD log has to be emptied between cases.
class TextPrimitives : public DrawingFixture {
protected:
    // A page of its own on a control of its own, both logs empty.
    void freshPage(ClassCrDraw& d, RecordingReportControl& c, int32_t outType) {
        openPage(d, c, outType);
        c.log->calls.clear();
        cadLog->calls.clear();
    }
};

namespace {

// Four full-width characters: 12 mm at the 3 mm font.
const QString kFour = QStringLiteral("ＡＢＣＤ");

// Builds the expected record of one text box from whole hundredths of a millimetre. The text is
// filled in last, so a percent sign in it could not be taken for a placeholder.
QString box(int left, int top, int width, int height, const QString& text) {
    return QStringLiteral("textBox(%1,%2,%3,%4,%5)").arg(left).arg(top).arg(width).arg(height).arg(text);
}

}  // namespace

TEST_F(TextPrimitives, BoxAndCadAlignmentForEveryCode) {
    // The point (50, 50); the box's left edge by vAlignX, its top edge by vAlignY and origin.
    const int leftByX[] = {5000, 3800, 4400};
    // The first row is for y counted down from the top edge, the second for origin 6, where y
    // counts up from the bottom: 21000 - 5000 = 16000. Within a row the 3 mm height is taken off
    // not at all, in full or by half.
    const int topByY[2][3] = {{5000, 4700, 4850}, {16000, 15700, 15850}};
    // Indexed by horizontal, then vertical alignment, in the same order as the two tables above.
    const char* letters[3][3] = {{"LU", "LD", "LC"}, {"RU", "RD", "RC"}, {"CU", "CD", "CC"}};
    for (int origin : {0, 6}) {
        for (int ax = 0; ax < 3; ++ax) {
            for (int ay = 0; ay < 3; ++ay) {
                SCOPED_TRACE(testing::Message() << "origin " << origin << " x " << ax << " y " << ay);
                for (int32_t outType : {OutTypePdf, OutTypeCad}) {
                    ClassCrDraw d;
                    RecordingReportControl c;
                    freshPage(d, c, outType);
                    d.Origin = origin;
                    // The return value is a hundredth of the text width in millimetres, 12 / 100,
                    // and stays the same for every alignment, origin and output.
                    EXPECT_DOUBLE_EQ(d.drText(50, 50, kFour, ax, ay), 0.12);
                    if (outType == OutTypePdf) {
                        EXPECT_EQ(c.log->only({"textBox"}),
                                  QStringList{box(leftByX[ax], topByY[origin ? 1 : 0][ay], 1200, 300, kFour)});
                    } else {
                        // CAD coordinates count up from the bottom edge, so it is origin 0 that
                        // gets flipped here: 21000 - 5000. The anchor point goes out unshifted,
                        // and the alignment travels in the SetTextAlign letters instead.
                        const double cadY = origin == 0 ? 16000 : 5000;
                        EXPECT_EQ(cadLog->only({"SetTextAlign", "AddText"}),
                                  (QStringList{QStringLiteral("SetTextAlign(%1)").arg(letters[ax][ay]),
                                               QStringLiteral("AddText(5000,%1,%2)").arg(cadY).arg(kFour)}));
                    }
                }
            }
        }
    }
}

TEST_F(TextPrimitives, DrTextSendsFillColourSwitchesAndAnUnlimitedFrameLine) {
    startPage(OutTypePdf);
    // Colours hold red in the lowest byte: 0x0000FF becomes setColor(255,0,0), and the fill
    // 0x00FF00 is passed on as the plain number 65280. The two half-width letters make a box of 2
    // x 1.5 = 3 mm.
    draw.drText(10, 20, QStringLiteral("AB"), 0, 0, 0x0000FF, 1, 0x00FF00, false, true);
    // The whole log is compared, so the repeated line style calls after setFrame are part of the
    // expectation, as is their place before the box.
    EXPECT_EQ(log().calls,
              (QStringList{"setFill(1,65280)", "setColor(255,0,0)", "setLineStyle(1,10,255)",
                           "setTextDirection(0)", "setTransparent(0)", "setFrame(-1)",
                           "setLineStyle(1,10,255)", "setLineStyle(1,10,255)",
                           "setLineStyle(1,10,255)", "setLineStyle(1,10,255)",
                           box(1000, 2000, 300, 300, "AB")}));
}

TEST_F(TextPrimitives, ColourMinusOneKeepsTheColourOfTheLastLine) {
    for (int32_t outType : {OutTypePdf, OutTypeCad}) {
        SCOPED_TRACE(outType);
        ClassCrDraw d;
        RecordingReportControl c;
        freshPage(d, c, outType);
        d.drLine(0, 0, 10, 10, 1, 1, 0x0000FF);  // red
        // The line sends its own colour, so the logs are emptied to leave only what the texts
        // send.
        c.log->calls.clear();
        cadLog->calls.clear();
        d.drText(10, 10, QStringLiteral("あ"));
        d.drTextA000(10, 10, QStringLiteral("あ"), 90);
        EXPECT_TRUE(c.log->only({"setColor"}).isEmpty());
        EXPECT_TRUE(cadLog->only({"SetColorNo"}).isEmpty());
        // The colour has to be given explicitly here, because leaving it out would keep the red of
        // the line. No clearing is needed before it, as the two checks above have shown that no
        // colour call was logged so far.
        d.drText(10, 10, QStringLiteral("あ"), 0, 1, 0);  // black again
        if (outType == OutTypePdf)
            EXPECT_EQ(c.log->only({"setColor"}), QStringList{"setColor(0,0,0)"});
        else
            EXPECT_EQ(cadLog->only({"SetColorNo"}).size(), 1);
    }
}

TEST_F(TextPrimitives, MissingCoordinatesDrawNothing) {
    for (int32_t outType : {OutTypePdf, OutTypeCad}) {
        ClassCrDraw d;
        RecordingReportControl c;
        freshPage(d, c, outType);
        EXPECT_EQ(d.drText(MissingValue, 10, kFour), 0);
        EXPECT_EQ(d.drText(10, MissingValue, kFour), 0);
        d.drTextH(10, MissingValue, kFour);
        // The string mixes a full-width bracket, an upright kana, a half-width bracket and a small
        // kana, so each kind of placement in a column meets the missing coordinate.
        d.drTextV(MissingValue, 10, QStringLiteral("（ア)ャ"));
        d.drTextV(10, MissingValue, QStringLiteral("（ア)ャ"));
        d.drTextA000(10, MissingValue, kFour, 90);
        d.drTextA(MissingValue, 10, kFour, 90);
        // The full logs must be empty, so not even a colour, direction or alignment call may go
        // out before the coordinates are checked.
        EXPECT_TRUE(c.log->calls.isEmpty());
        EXPECT_TRUE(cadLog->calls.isEmpty());
    }
}

TEST_F(TextPrimitives, HorizontalTextPlacesEachCharacter) {
    struct Case {
        const char* name;
        QString text;
        int32_t alignX;
        // Millimetres added after a full-width character; a half-width one adds half of it. With
        // gap 1, "aＢ" steps 1.5 + 0.5 = 2 mm and then needs 3 mm for Ｂ, so right-aligned at 50 it
        // starts at 45. No gap is counted after the last character.
        double gap;
        QStringList boxes;
    };
    const Case cases[] = {
        {"two full-width, gap 1: 4 mm apart", QStringLiteral("ＡＢ"), 0, 1,
         {box(5000, 4700, 300, 300, "Ａ"), box(5400, 4700, 300, 300, "Ｂ")}},
        {"mixed widths step by their bytes", QStringLiteral("aＢc"), 0, 0,
         {box(5000, 4700, 150, 300, "a"), box(5150, 4700, 300, 300, "Ｂ"),
          box(5450, 4700, 150, 300, "c")}},
        {"right-aligned without gap ends at x", QStringLiteral("aＢc"), 1, 0,
         {box(4400, 4700, 150, 300, "a"), box(4550, 4700, 300, 300, "Ｂ"),
          box(4850, 4700, 150, 300, "c")}},
        // 8 mm from the left edge of Ａ to the right edge of Ｂ, centred on x.
        {"centred with gaps", QStringLiteral("ＡＢ"), 2, 2,
         {box(4600, 4700, 300, 300, "Ａ"), box(5100, 4700, 300, 300, "Ｂ")}},
        {"right-aligned with a gap ends at x", QStringLiteral("ＡＢ"), 1, 1,
         {box(4300, 4700, 300, 300, "Ａ"), box(4700, 4700, 300, 300, "Ｂ")}},
        {"mixed, right-aligned with a gap, ends at x", QStringLiteral("aＢ"), 1, 1,
         {box(4500, 4700, 150, 300, "a"), box(4700, 4700, 300, 300, "Ｂ")}},
        {"half-width last character, right-aligned with a gap", QStringLiteral("Ａb"), 1, 1,
         {box(4450, 4700, 300, 300, "Ａ"), box(4850, 4700, 150, 300, "b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassCrDraw d;
        RecordingReportControl control;
        freshPage(d, control, OutTypePdf);
        // The 1 before the gap is the vertical alignment that puts the bottom edge on y, hence the
        // top at 50 - 3 = 47 mm in every case.
        d.drTextH(50, 50, c.text, c.alignX, 1, c.gap);
        EXPECT_EQ(control.log->only({"textBox"}), c.boxes);
        // every character on an opaque, unframed box
        EXPECT_EQ(control.log->only({"setTransparent"}).filter("(0)").size(), c.boxes.size());
        EXPECT_EQ(control.log->only({"setFrame"}).filter("(0)").size(), c.boxes.size());
    }
}

// A column at x 100 starting 20 mm below the top edge: the same boxes whichever way the
// caller's y runs. Turned characters stand one font width right of the column, turned by 270
// degrees (direction 2), so they fall back into it.
TEST_F(TextPrimitives, VerticalColumnForBothOrigins) {
    struct Case {
        const char* name;
        QString text;
        int32_t alignX;
        // Direction and box calls in order; the direction is expected before every character, even
        // when it has not changed.
        QStringList calls;
    };
    const QString dir0 = "setTextDirection(0)", dir2 = "setTextDirection(2)";
    // A small kana moves by 3 / 7 = 0.43 mm to the right and 3 / 4 = 0.75 mm up, but the step to
    // the next character stays 3 mm: ャ stands at 23 - 0.75 = 22.25 and ッ at 26 - 0.75 = 25.25.
    const Case cases[] = {
        {"brackets turned, katakana upright, 3 mm steps", QStringLiteral("（アイウ）"), 0,
         {dir2, box(10300, 2000, 300, 300, "（"), dir0, box(10000, 2300, 300, 300, "ア"),
          dir0, box(10000, 2600, 300, 300, "イ"), dir0, box(10000, 2900, 300, 300, "ウ"),
          dir2, box(10300, 3200, 300, 300, "）")}},
        {"half-width brackets and hyphen take half a step", QStringLiteral("ア(-)イ"), 0,
         {dir0, box(10000, 2000, 300, 300, "ア"), dir2, box(10300, 2300, 150, 300, "("),
          dir2, box(10300, 2450, 150, 300, "-"), dir2, box(10300, 2600, 150, 300, ")"),
          dir0, box(10000, 2750, 300, 300, "イ")}},
        {"small kana a seventh right and a quarter up", QStringLiteral("アャッ"), 0,
         {dir0, box(10000, 2000, 300, 300, "ア"), dir0, box(10043, 2225, 300, 300, "ャ"),
          dir0, box(10043, 2525, 300, 300, "ッ")}},
        {"right-aligned column: turned ones still in it", QStringLiteral("ア～"), 1,
         {dir0, box(9700, 2000, 300, 300, "ア"), dir2, box(10000, 2300, 300, 300, "～")}},
    };
    for (const Case& c : cases) {
        for (int origin : {0, 6}) {
            SCOPED_TRACE(testing::Message() << c.name << ", origin " << origin);
            ClassCrDraw d;
            RecordingReportControl control;
            freshPage(d, control, OutTypePdf);
            d.Origin = origin;
            // With origin 6 the same place is 210 - 20 = 190 mm up from the bottom edge, so one
            // list of expected calls serves both origins.
            d.drTextV(100, origin == 0 ? 20 : 190, c.text, c.alignX, 0);
            EXPECT_EQ(control.log->only({"setTextDirection", "textBox"}), c.calls);
        }
    }
}

TEST_F(TextPrimitives, VerticalAlignmentEndsOrCentresTheColumn) {
    // Three characters of 3 mm with a 1 mm gap: 11 mm long.
    for (auto [alignY, firstTop] : {std::pair{0, 2000}, {1, 900}, {2, 1450}}) {
        ClassCrDraw d;
        RecordingReportControl control;
        freshPage(d, control, OutTypePdf);
        d.drTextV(100, 20, QStringLiteral("アイウ"), 0, alignY, 1);
        const QStringList boxes = control.log->only({"textBox"});
        // Stops the test before the indexing below can reach past the end of a shorter list.
        ASSERT_EQ(boxes.size(), 3);
        EXPECT_EQ(boxes[0], box(10000, firstTop, 300, 300, "ア")) << alignY;
        // The third top lies two steps of 3 + 1 mm below the first, whichever end of the column is
        // held at y.
        EXPECT_EQ(boxes[2], box(10000, firstTop + 800, 300, 300, "ウ")) << alignY;
    }
}

TEST_F(TextPrimitives, RotatedTextDirectionCodesAndCadAngles) {
    struct Case {
        double angle;
        // The control knows quarter turns only. A limit belongs to the range below it: 45 still
        // gives 0 and 46 gives 3, 135 gives 3, 225 gives 1 and 315 gives 2.
        int direction;
        // The CAD side keeps the exact angle, brought into the range above 0 up to 360: 0 becomes
        // 360, -90 becomes 270 and 450 becomes 90.
        double cadAngle;
    };
    const Case cases[] = {{0, 0, 360},   {45, 0, 45},    {46, 3, 46},   {90, 3, 90},
                          {135, 3, 135}, {180, 1, 180},  {225, 1, 225}, {270, 2, 270},
                          {315, 2, 315}, {360, 0, 360},  {-90, 2, 270}, {450, 3, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        {
            ClassCrDraw d;
            RecordingReportControl control;
            freshPage(d, control, OutTypePdf);
            d.drTextA000(50, 50, kFour, c.angle);
            // The box is the same for every angle; only the direction code tells the control how
            // the text is turned.
            EXPECT_EQ(control.log->only({"setTextDirection", "textBox"}),
                      (QStringList{QStringLiteral("setTextDirection(%1)").arg(c.direction),
                                   box(5000, 5000, 1200, 300, kFour)}));
        }
        {
            ClassCrDraw d;
            RecordingReportControl control;
            freshPage(d, control, OutTypeCad);
            d.drTextA000(50, 50, kFour, c.angle);
            EXPECT_EQ(cadLog->calls,
                      (QStringList{"SetTextAlign(LU)", "SetTextAngle(" + CallLog::arg(c.cadAngle) + ")",
                                   "SetTextAlign(LU)", "AddText(5000,16000," + kFour + ")"}));
        }
    }
}

TEST_F(TextPrimitives, RotatedTextByCharacterStepsAlongTheAngle) {
    startPage(OutTypePdf);
    // At 90 degrees the full-width Ａ moves the next character by its 3 mm from y 50 to 47, while x
    // stays and each box keeps its unturned width and height.
    draw.drTextA(50, 50, QStringLiteral("Ａb"), 90);  // steps in the caller's -y
    EXPECT_EQ(log().only({"setTextDirection", "textBox"}),
              (QStringList{"setTextDirection(3)", box(5000, 5000, 300, 300, "Ａ"),
                           box(5000, 4700, 150, 300, "b")}));
    log().calls.clear();
    draw.drTextA(50, 50, QStringLiteral("bＡc"), 0);  // 360: along +x by half steps
    EXPECT_EQ(log().only({"textBox"}),
              (QStringList{box(5000, 5000, 150, 300, "b"), box(5150, 5000, 300, 300, "Ａ"),
                           box(5450, 5000, 150, 300, "c")}));

    ClassCrDraw d;
    RecordingReportControl control;
    freshPage(d, control, OutTypeCad);
    // The angle needs no rounding to quarter turns here, and the whole string goes out at the
    // flipped y, 21000 - 5000 = 16000.
    d.drTextA(50, 50, QStringLiteral("bＡc"), 30);  // one text on the CAD program
    EXPECT_EQ(cadLog->only({"SetTextAngle", "AddText"}),
              (QStringList{"SetTextAngle(30)", "AddText(5000,16000,bＡc)"}));
}

TEST_F(TextPrimitives, BoxesAreLimitedToTheControlsRange) {
    startPage(OutTypePdf);
    // 40000 mm would be 4000000 hundredths; left and top are each cut to 2999900 with their sign
    // kept, while the width and height of the box stay as they are.
    draw.drText(40000, -40000, QStringLiteral("a"), 0, 0);
    EXPECT_EQ(log().only({"textBox"}), QStringList{box(2999900, -2999900, 150, 300, "a")});
}
