// Sheet coordinates, offsets, clamping and rounding; line and font settings as each back-end
// receives them.

#include "DrawingFixture.h"
#include "QuSub01.h"
#include "ValueMarkers.h"

#include <cmath>

using DrawingState = DrawingFixture;

// A4 landscape (297 x 210): the report control gets y downward in hundredths, rounded halves
// to even and clamped; the CAD program y upward, unrounded.
TEST_F(DrawingState, CoordinatePipelineForBothBackEnds) {
    struct Case {
        const char* name;
        int32_t origin;
        double offsetX, offsetY;
        double x1, y1, x2, y2;
        QString report;
        QString cad;
    };
    // Both calls carry hundredths of a millimetre, so with origin 6 a y of 20 reaches the control
    // as (210 - 20) * 100 = 19000 and the CAD program as 2000; origin 0 swaps the two. An offset
    // is added before that turn: 20 + 5 gives 2500 on the control under origin 0 and 18500 under
    // origin 6. The values for the halves are eighths, which a double holds exactly, so 0.125
    // becomes a true 12.5 and goes to 12, while 0.375 becomes 37.5 and goes to 38.
    const Case cases[] = {
        {"origin 0", 0, 0, 0, 10, 20, 30, 20, "line(1000,2000,3000,2000)",
         "AddLine(1000,19000,3000,19000)"},
        {"origin 6", 6, 0, 0, 10, 20, 30, 20, "line(1000,19000,3000,19000)",
         "AddLine(1000,2000,3000,2000)"},
        {"origin 0 offset moves right and down", 0, 5, 5, 10, 20, 30, 20,
         "line(1500,2500,3500,2500)", "AddLine(1500,18500,3500,18500)"},
        {"origin 6 offset moves right and up", 6, 5, 5, 10, 20, 30, 20,
         "line(1500,18500,3500,18500)", "AddLine(1500,2500,3500,2500)"},
        {"clamped on the control only", 6, 0, 0, 40000, 10, -40000, 10,
         "line(2999900,20000,-2999900,20000)", "AddLine(4000000,1000,-4000000,1000)"},
        {"halves to even", 6, 0, 0, 0.125, 209.875, 0.375, 209.625, "line(12,12,38,38)",
         "AddLine(12.5,20987.5,37.5,20962.5)"},
        {"negative halves to even", 6, 0, 0, -0.125, 210.125, -0.375, 210.375,
         "line(-12,-12,-38,-38)", "AddLine(-12.5,21012.5,-37.5,21037.5)"},
    };
    for (int32_t outType : {OutTypePdf, OutTypeCad}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (outType == OutTypeCad ? " cad" : " pdf"));
            // Control and drawing object are new for each case, so no origin or offset carries
            // over; the CAD log is shared by all cases and has to be emptied by hand.
            RecordingReportControl control;
            ClassCrDraw draw;
            cadLog->calls.clear();
            openPage(draw, control, outType);
            draw.Origin = c.origin;
            draw.SetOffset(c.offsetX, c.offsetY);
            draw.drLine(c.x1, c.y1, c.x2, c.y2);
            // Only line calls are compared, which keeps whatever opening the page records out of
            // the result.
            const QStringList drawn = outType == OutTypeCad ? cadLog->only({"AddLine"})
                                                            : control.log->only({"line"});
            EXPECT_EQ(drawn, QStringList{outType == OutTypeCad ? c.cad : c.report});
        }
    }
}

TEST_F(DrawingState, OffsetKeepsTheDirectionOfTheOriginItWasSetWith) {
    startPage(OutTypePdf);
    draw.SetOffset(0, 5);  // origin 0: 5 mm down
    // The origin changes after the offset was set. Under origin 6, y 100 is 11000 on the control;
    // the stored 5 mm still points down and makes it 11500. An offset that turned with the origin
    // would give 10500.
    draw.Origin = 6;
    draw.drLine(0, 100, 10, 100);
    EXPECT_EQ(log().only({"line"}), QStringList{"line(0,11500,1000,11500)"});
}

TEST_F(DrawingState, LineSettingsInTheirOrderOnEachBackEnd) {
    struct Case {
        int32_t type, width, colour;
        QStringList report;
        QStringList cad;
    };
    // RGB packs red into the lowest byte, so this is 255, the number that also appears as the last
    // argument of setLineStyle.
    const int32_t red = RGB(255, 0, 0);
    // A value of -1 leaves that setting alone. The report control gets width, type and colour in
    // that order, each setLineStyle repeating what is already held: hence (1,30,0), then (2,30,0),
    // then (2,30,255) after setColor. Width 3 is sent as 30, but 1005 as 5: above 1000 the rest is
    // taken as it is. RGB(250, 10, 10) is 658170 and goes whole into the first argument of
    // setColor. An unknown type such as 9 is passed on to the control, while the CAD program gets
    // a solid line.
    const Case cases[] = {
        {2, 3, red,
         {"setLineStyle(1,30,0)", "setLineStyle(2,30,0)", "setColor(255,0,0)",
          "setLineStyle(2,30,255)"},
         {"SetLineWide(3)", "SetLineType(---)", "SetColorNo(4)"}},
        {-1, -1, -1, {}, {}},
        {-1, 1005, -1, {"setLineStyle(1,5,0)"}, {"SetLineWide(4)"}},
        {-1, 0, -1, {"setLineStyle(1,0,0)"}, {"SetLineWide(1)"}},
        {5, 7, -1, {"setLineStyle(1,70,0)", "setLineStyle(5,70,0)"},
         {"SetLineWide(4)", "SetLineType(_.._)"}},
        {3, -1, RGB(250, 10, 10), {"setLineStyle(3,10,0)", "setColor(658170,0,0)",
          "setLineStyle(3,10,658170)"}, {"SetLineType(...)", "SetColorNo(10)"}},
        {4, -1, -1, {"setLineStyle(4,10,0)"}, {"SetLineType(_._)"}},
        {9, -1, -1, {"setLineStyle(9,10,0)"}, {"SetLineType(___)"}},
    };
    for (int32_t outType : {OutTypePrinter, OutTypeCad}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 %2 %3 on %4").arg(c.type).arg(c.width).arg(c.colour)
                             .arg(outType).toStdString());
            RecordingReportControl control;
            ClassCrDraw draw;
            openPage(draw, control, outType);
            // Cleared after the page is open, since its own initial settings are not under test.
            // They still show in the expected calls: the 10 and the 0 in setLineStyle(3,10,0) are
            // the width and colour the page started with.
            control.log->calls.clear();
            cadLog->calls.clear();
            draw.SetLine(c.type, c.width, c.colour);
            if (outType == OutTypeCad)
                EXPECT_EQ(cadLog->calls, c.cad);
            else
                EXPECT_EQ(control.log->calls, c.report);
        }
    }
}

// A line primitive in the settings the form already holds sends only the line; any change, a
// setting the form may not have taken, or a new page sends the whole settings sequence again.
TEST_F(DrawingState, LineSettingsAlreadyHeldAreNotSentAgain) {
    const QString line = "line(1000,2000,3000,2000)";
    // Returns every call the line caused, not just line calls, so a setting sent without need
    // fails the comparison.
    const auto drawWith = [&](int32_t type, int32_t width, int32_t colour) {
        log().calls.clear();
        draw.drLine(10, 20, 30, 20, type, width, colour);
        return log().calls;
    };
    startPage(OutTypePdf);  // the page starts in (1, 10, black)
    EXPECT_EQ(drawWith(1, 1, 0), QStringList{line});
    // Only the type differs, yet the width step is sent first with the old type 1; the colour of
    // -1 adds no setColor.
    EXPECT_EQ(drawWith(2, 1, -1), (QStringList{"setLineStyle(1,10,0)", "setLineStyle(2,10,0)", line}));
    EXPECT_EQ(drawWith(2, -1, -1), QStringList{line});
    // Only the colour differs, but all steps are sent again. The width step now carries type 2,
    // which makes the first two calls equal.
    EXPECT_EQ(drawWith(2, 1, 255), (QStringList{"setLineStyle(2,10,0)", "setLineStyle(2,10,0)",
                                                "setColor(255,0,0)", "setLineStyle(2,10,255)", line}));
    EXPECT_EQ(drawWith(2, 1, 255), QStringList{line});

    // When a step throws, nobody can tell which settings the form took. The next line asks for
    // exactly what was held before the failure, and still all steps must be sent. They start from
    // type 2 and colour 255, because the failed call never got as far as type 3.
    log().failOn = {"setLineStyle"};
    EXPECT_THROW(draw.drLine(10, 20, 30, 20, 3, 1, 255), std::exception);  // the width step fails
    log().failOn.clear();
    EXPECT_EQ(drawWith(2, 1, 255), (QStringList{"setLineStyle(2,10,255)", "setLineStyle(2,10,255)",
                                                "setColor(255,0,0)", "setLineStyle(2,10,255)", line}));

    // Colour 255 and type 2 were held up to here. That the plain black line needs no settings
    // shows that the new page has put the form back to its starting values.
    ASSERT_EQ(draw.OutOpenForm(0), 0);  // the new page is initialised again
    EXPECT_EQ(drawWith(1, 1, 0), QStringList{line});
    ClassCrDraw next;  // a new job on the same control starts from nothing held
    openPage(next, control, OutTypePdf);
    log().calls.clear();
    next.drLine(10, 20, 30, 20, 1, 1, 0);
    EXPECT_EQ(log().calls, QStringList{line});
}

TEST_F(DrawingState, FontIsSentOnlyWhenItChangesAlsoAcrossPages) {
    // The log is not cleared after opening, so the font set by the first page is the first entry
    // expected below.
    openPage(draw, control, OutTypeDocument);  // first page: 3.0 differs from nothing yet
    draw.SetFont(3.0);                  // the same again: nothing
    ASSERT_EQ(draw.OutOpenForm(0), 0);  // next page: still 3.0, nothing
    draw.SetFont(5.0);
    draw.SetFont(3.0, 0, 0, "IPAGothic", true);  // name and style: sent although 3.0 held
    draw.SetFont(2.5, 2.0, 0.5);
    // The font held is now 2.5 wide, so this page has to send 3.0 again, unlike the page before,
    // which found 3.0 in place.
    ASSERT_EQ(draw.OutOpenForm(0), 0);  // back to 3.0 on a new page
    EXPECT_EQ(log().only({"setFont"}),
              (QStringList{"setFont(300,300,0,ＭＳ 明朝,false,false,0,0)",
                           "setFont(500,500,0,ＭＳ 明朝,false,false,0,0)",
                           "setFont(300,300,0,IPAGothic,true,false,0,0)",
                           "setFont(250,200,50,ＭＳ 明朝,false,false,0,0)",
                           "setFont(300,300,0,ＭＳ 明朝,false,false,0,0)"}));
    EXPECT_EQ(draw.GetFont(), 3.0);
}

TEST_F(DrawingState, CadFontTakesTheLargestTextFormatNotAboveTheWidth) {
    // Width 4.1 takes format 39, whose size is 4.0 as the last check shows; format 40 is larger
    // than 4.1 but fits 4.3. Neighbouring cases lead to different formats, so no call can be left
    // out as already held.
    const std::pair<double, QString> cases[] = {
        {4.1, "SetTextFormat(39)"}, {0.05, "SetTextFormat(0)"}, {25, "SetTextFormat(54)"},
        {4.3, "SetTextFormat(40)"}, {0.3, "SetTextFormat(2)"},  {7.9, "SetTextFormat(48)"},
    };
    startPage(OutTypeCad);
    for (const auto& [width, expected] : cases) {
        cadLog->calls.clear();
        draw.SetFont(width);
        EXPECT_EQ(cadLog->calls, QStringList{expected}) << width;
    }
    draw.SetFont(4.1);
    EXPECT_EQ(draw.GetFont(), 4.0);  // the format's size is held
}

TEST_F(DrawingState, ArcStepByTheLargerRadius) {
    // Cut after ten decimals on purpose of the comparison: EXPECT_DOUBLE_EQ allows only a few
    // units in the last place, so the constant must equal the one ArcStep uses. A more exact pi
    // differs by about 1E-11 and would fail.
    const double pi = 3.1415926536;
    const struct {
        // The step depends on the larger radius in bands: 2 and 4.99 share pi / 18, while 5
        // already gets pi / 45. At 10 and 12 it is pi / (10 r), which makes 20 r segments for a
        // full circle. The case (3, 12) shows that the second radius counts when it is larger.
        double r1, r2, step;
    } cases[] = {{0.4, 0, pi / 4},  {0.5, 0, pi / 9},  {1, 0, pi / 12}, {2, 0, pi / 18},
                 {4.99, 0, pi / 18}, {5, 0, pi / 45}, {10, 0, pi / 100}, {3, 12, pi / 120}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ClassCrDraw::ArcStep(c.r1, c.r2), c.step) << c.r1 << " " << c.r2;
}

TEST_F(DrawingState, DrawAreaZeroOnlyAndClearedClipsNothing) {
    startPage(OutTypeCad);
    draw.Origin = 6;
    // Had this area been taken, the line from x 200 to 300 would lie outside it and be missing
    // from the log.
    draw.SetDrawArea(1, CRect(0, 100, 100, 0));  // ignored
    draw.drLine(200, 0, 300, 0);
    draw.SetDrawArea(0, CRect(0, 0, 100, 100));  // normalised
    draw.drLine(200, 0, 300, 0);
    draw.DrawAreaAllClear();
    // Drawn at y 10 instead of 0, so the log tells this line from the one that the area has to
    // suppress.
    draw.drLine(200, 10, 300, 10);
    EXPECT_EQ(cadLog->only({"AddLine"}),
              (QStringList{"AddLine(20000,0,30000,0)", "AddLine(20000,1000,30000,1000)"}));
}

TEST_F(DrawingState, TextWidthCountsHalfWidthCharactersAsHalf) {
    startPage(OutTypePdf);
    // The two half-width letters count as one full character, which with the third makes 2
    // characters of 3.0 mm.
    EXPECT_EQ(draw.GetTextWidht("ab全"), 6.0);
    EXPECT_EQ(draw.GetTextWidht(""), 0.0);
}

TEST_F(DrawingState, LabelsAndVisibilityOfFormObjects) {
    control.formObjectNames = {"Title"};
    startPage(OutTypeDocument);
    // SetLabel returns false for a name the form has and for one it lacks, so the result does not
    // tell whether the text was set; only the log does.
    EXPECT_FALSE(draw.SetLabel("Title", "年間雨量"));
    EXPECT_FALSE(draw.SetLabel("Nothing", "x"));  // ignored
    draw.Visible("Title", false);
    // For the unknown name only the lookup is logged. The whole log is compared, which needs it to
    // be empty once the page is open.
    EXPECT_EQ(log().calls,
              (QStringList{"object(Title)", "object.setText(Title,年間雨量)",
                           "object.setSwitch19(Title,false)", "object(Nothing)", "object(Title)",
                           "object.setVisible(Title,false)"}));
    // Unlike SetLabel, Visible throws on an unknown name.
    EXPECT_THROW(draw.Visible("Nothing", true), std::exception);

    ClassCrDraw cad;
    openPage(cad, control, OutTypeCad);
    EXPECT_FALSE(cad.SetLabel("Title", "x"));
    EXPECT_THROW(cad.Visible("Title", true), std::exception);  // no report form
}

TEST_F(DrawingState, GroupsGoToTheCadProgramOnly) {
    startPage(OutTypeCad);
    draw.SetGroup(1);
    draw.SetGroup(0);
    EXPECT_EQ(cadLog->calls, (QStringList{"StartGroup()", "EndGroup()"}));
    ClassCrDraw report;
    openPage(report, control, OutTypePdf);
    // Opening the report page leaves calls of its own, which would hide whether SetGroup sent
    // something.
    log().calls.clear();
    report.SetGroup(1);
    EXPECT_TRUE(log().calls.isEmpty());
}
