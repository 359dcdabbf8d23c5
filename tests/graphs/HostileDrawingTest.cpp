// Drawing calls with values no sheet can hold: infinite or undefined numbers draw nothing,
// far-apart angles and huge radii end at once, in a bounded number of segments that stay on
// the sheet. Every hostile call runs under a watchdog first, so a hang fails the test.

#include "DrawingFixture.h"
#include "LoggedSegments.h"
#include "Watchdog.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
// A NaN compares false with every number, so a plain range check such as x > limit lets it
// through; that is why it gets cases beside the infinite ones.
const double NaN = std::nan("");

struct HostileCase {
    const char* name;
    int32_t outType;
    bool drawArea;  // the area (0, 100)-(100, 0) set before the call
    // Invoked twice for each case, so it may not depend on state that its first run changes.
    std::function<void(ClassCrDraw&)> call;
    // Left at 0 and 0, they demand that nothing at all is drawn.
    int minSegments = 0, maxSegments = 0;  // lines or AddLine calls it leaves
    // Every segment end lies within this box (hundredths of a millimetre, as sent).
    double left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace

using HostileDrawing = DrawingFixture;

// The boxes allow one unit for rounding. The circle of radius 10 about (100, 100) has its centre
// at (10000, 11000) on the control, which gives 8999 to 11001 and 9999 to 12001. A circle of
// radius 1E+9 whose top is at y 50 falls by only about 0.000001 mm over 50 mm sideways, so across
// the area it stays at 16000. Without an area, segments may reach 10 mm beyond the sheet, hence
// -1001 and 30701.
TEST_F(HostileDrawing, CallsEndAtOnceAndDrawOnlyWhatTheSheetShows) {
    // Report frame: sheet 297 x 210, y downward; centre (50, 50) of the area is (5000, 16000).
    const HostileCase cases[] = {
        {"infinite arc radius", OutTypePdf, false, [](ClassCrDraw& d) { d.drArc(100, 100, Inf, 0, 90); }, 0, 0},
        {"undefined arc radius", OutTypePdf, false, [](ClassCrDraw& d) { d.drArc(100, 100, NaN, 0, 90); }, 0, 0},
        {"infinite start angle", OutTypePdf, false, [](ClassCrDraw& d) { d.drArc(100, 100, 10, -Inf, 90); }, 0, 0},
        // An arc that ends many turns later is the whole circle once: 20 r segments.
        {"end angle 1E+300", OutTypePdf, false, [](ClassCrDraw& d) { d.drArc(100, 100, 10, 0, 1e300); },
         200, 200, 8999, 12001, 11001, 10000 - 1},
        {"end angle 1E+9", OutTypePdf, false, [](ClassCrDraw& d) { d.drArc(100, 100, 10, 0, 1e9); },
         200, 200, 8999, 12001, 11001, 10000 - 1},
        {"infinite circle in an area", OutTypePdf, true, [](ClassCrDraw& d) { d.drCircle(50, 50, Inf); }, 0, 0},
        {"infinite CAD ellipse", OutTypeCad, false, [](ClassCrDraw& d) { d.drEllipse(50, 50, Inf, 5); }, 0, 0},
        {"infinite CAD circle", OutTypeCad, false, [](ClassCrDraw& d) { d.drCircle(50, 50, Inf); }, 0, 0},
        // Huge radii: the circle's top runs through the area (or the sheet) as a flat chain.
        {"circle of radius 1E+9 across an area", OutTypePdf, true,
         [](ClassCrDraw& d) { d.drCircle(50, 50 - 1e9, 1e9); }, 1, 4096, 0, 15999, 10000, 16001},
        {"arc of radius 1E+9", OutTypePdf, false,
         [](ClassCrDraw& d) { d.drArc(150, 105 - 1e9, 1e9, 0, 180); }, 1, 4096, -1001, 10499, 30701, 10501},
        {"CAD ellipse of radius 1E+9", OutTypeCad, false,
         [](ClassCrDraw& d) { d.drEllipse(150, 105 - 1e9, 1e9, 1e9); }, 1, 4096, -1001, 10501, 30701, 10499},
        {"printer arc of radius 1E+9", OutTypePrinter, false,
         [](ClassCrDraw& d) { d.drArc(150, 105 - 1e9, 1e9, 0, 180); }, 1, 4096, -1001, 10499, 30701, 10501},
        {"printer circle of radius 1E+9", OutTypePrinter, false,
         [](ClassCrDraw& d) { d.drCircle(150, 105 - 1e9, 1e9); }, 1, 4096, -1001, 10499, 30701, 10501},
        {"circle of radius 1E+300 across an area", OutTypePdf, true,
         [](ClassCrDraw& d) { d.drCircle(50, 50, 1e300); }, 0, 4096, 0, 11000, 10000, 21000},
        {"undefined line ends", OutTypePdf, false, [](ClassCrDraw& d) { d.drLine(NaN, 10, 20, NaN); }, 0, 0},
        {"infinite line end", OutTypeCad, false, [](ClassCrDraw& d) { d.drLine(0, 10, Inf, 10); }, 0, 0},
        {"line to an undefined point", OutTypePdf, false,
         [](ClassCrDraw& d) { d.drMove(0, 0); d.drLineTo(NaN, 5); d.drLineTo(5, 5); }, 0, 0},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReportControl control;
        ClassCrDraw draw;
        openPage(draw, control, c.outType);
        draw.Origin = 6;
        if (c.drawArea) draw.SetDrawArea(0, CRect(0, 100, 100, 0));
        control.log->calls.clear();
        cadLog->calls.clear();
        // This run only proves that the call ends. The segment limits below, such as exactly 200,
        // fit a single run, so the watchdog's run must leave nothing in the logs read here; the
        // next line makes the calls that are checked.
        ASSERT_TRUE(ReturnsWithin(5, [&] { c.call(draw); })) << "did not return";
        c.call(draw);
        const QStringList calls = c.outType == OutTypeCad ? cadLog->calls : control.log->calls;
        // Besides written-out nan and inf, this looks for 2147483, the leading digits of the
        // 32-bit integer limits, and for 2999900, the clamping limit. Either number would mean
        // that an impossible coordinate was squeezed into range and sent instead of being dropped
        // or cut.
        EXPECT_TRUE(calls.filter(QRegularExpression("nan|inf|2147483|2999900", QRegularExpression::CaseInsensitiveOption))
                        .isEmpty())
            << calls.join(' ').left(300).toStdString();
        const QList<Segment> s = segments(calls.filter(QRegularExpression("^(line|AddLine)\\(")));
        EXPECT_GE(s.size(), c.minSegments);
        EXPECT_LE(s.size(), c.maxSegments);
        // A native circle or arc call would hand the huge radius to the back-end, so these shapes
        // have to arrive as line segments.
        EXPECT_TRUE(calls.filter(QRegularExpression("^(ellipse|arc|AddCircle|AddArc)\\(")).isEmpty());
        // The cases give top and bottom in either order, since y runs down on the control and up
        // in the CAD program.
        const double top = std::min(c.top, c.bottom), bottom = std::max(c.top, c.bottom);
        // Checking the ends is enough: a straight segment between two points of a box cannot leave
        // it.
        for (const Segment& seg : s) {
            for (double x : {seg.x1, seg.x2}) {
                EXPECT_GE(x, c.left);
                EXPECT_LE(x, c.right);
            }
            for (double y : {seg.y1, seg.y2}) {
                EXPECT_GE(y, top);
                EXPECT_LE(y, bottom);
            }
        }
    }
}

// The limits in the test above would also accept one short piece of the outline; this one asks
// that the chain has no missing part at either edge.
TEST_F(HostileDrawing, AHugeCircleAcrossTheAreaCoversItFromEdgeToEdge) {
    startPage(OutTypePdf);
    draw.Origin = 6;
    draw.SetDrawArea(0, CRect(0, 100, 100, 0));
    draw.drCircle(50, 50 - 1e9, 1e9);
    const QList<Segment> s = segments(log().only({"line"}));
    ASSERT_FALSE(s.isEmpty());
    // Both start beyond the clamping limit of 2999900, so the first segment replaces them.
    double minX = 1e9, maxX = -1e9;
    for (const Segment& seg : s) {
        minX = std::min({minX, seg.x1, seg.x2});
        maxX = std::max({maxX, seg.x1, seg.x2});
    }
    // Compared exactly: the area's edges at 0 and 100 mm must be met without a rounding gap.
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 10000);
}

TEST_F(HostileDrawing, TextAnglesAreTakenWithinATurn) {
    struct Case {
        const char* name;
        double angle;
        QStringList calls;  // direction and text boxes of drTextA000 and drTextA
    };
    const QStringList none;
    // Whole turns are removed first: 1E+9 less 2777777 turns leaves 280, and -3900 plus 11 turns
    // gives 60. The directions are coarser than the angles, as 60 and 90 degrees share direction
    // 3. Each list has two entries because both text methods are called.
    const Case cases[] = {
        {"infinite", Inf, none},
        {"minus infinite", -Inf, none},
        {"undefined", NaN, none},
        {"1E+300 is a whole number of turns", 1e300, {"setTextDirection(0)", "setTextDirection(0)"}},
        {"1E+9 is 280 degrees", 1e9, {"setTextDirection(2)", "setTextDirection(2)"}},
        {"-3900 is 60 degrees", -3900, {"setTextDirection(3)", "setTextDirection(3)"}},
        {"90 degrees", 90, {"setTextDirection(3)", "setTextDirection(3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReportControl control;
        ClassCrDraw draw;
        openPage(draw, control, OutTypePdf);
        control.log->calls.clear();
        const auto call = [&] {
            draw.drTextA000(10, 10, QStringLiteral("角"), c.angle);
            draw.drTextA(10, 10, QStringLiteral("角"), c.angle);
        };
        ASSERT_TRUE(ReturnsWithin(5, call)) << "did not return";
        call();
        EXPECT_EQ(control.log->only({"setTextDirection"}), c.calls);
        // One text box goes with each direction, so an angle without a value must suppress the
        // text too and not merely the turn.
        EXPECT_EQ(control.log->only({"textBox"}).size(), c.calls.size());
    }
}

TEST_F(HostileDrawing, UndefinedCoordinatesAndOffsetsNeverReachTheBackEnd) {
    EXPECT_EQ(ClassCrDraw::ClampCoord(NaN), 0);
    EXPECT_EQ(ClassCrDraw::ClampCoord(Inf), 2999900);
    EXPECT_EQ(ClassCrDraw::ClampCoord(-Inf), -2999900);

    // The CAD program is used here because its coordinates are not clamped, so a bad number would
    // show up in the log as it is.
    startPage(OutTypeCad);
    draw.Origin = 6;
    draw.SetOffset(5, 5);
    // An offset with one bad part is refused whole. The 0 given for y is not taken either: the
    // line still starts at (500, 500), from the 5 mm set before.
    draw.SetOffset(NaN, 0);
    draw.SetOffset(0, Inf);
    draw.drLine(0, 0, 10, 0);
    draw.drText(NaN, 0, QStringLiteral("x"));
    draw.drMark(10, 10, 3, Inf);
    EXPECT_EQ(cadLog->only({"AddLine", "AddText"}), QStringList{"AddLine(500,500,1500,500)"});
}

TEST_F(HostileDrawing, ALineBeyondTheControlsRangeIsCutNotBent) {
    startPage(OutTypePdf);
    draw.Origin = 6;
    // y = x / 1000 + 10 from x = -1E+9 to 1E+9: cut where x leaves -29999 .. 29999 mm.
    draw.drLine(-1e9, -1e6 + 10, 1e9, 1e6 + 10);
    // Clamping each end by itself would send (-2999900, 2999900) to (2999900, -2999900), a line at
    // 45 degrees instead of a rise of 1 in 1000. Cutting keeps the slope.
    const QList<Segment> s = segments(log().only({"line"}));
    ASSERT_EQ(s.size(), 1);
    // Report y: (210 - y) * 100, so y = 10 -/+ 29.999 mm at the cut.
    EXPECT_NEAR(std::min(s[0].x1, s[0].x2), -2999900, 1);
    EXPECT_NEAR(std::max(s[0].x1, s[0].x2), 2999900, 1);
    // The line may be sent from either end, so y is taken from whichever end is on the left. There
    // y is 10 - 29.999 = -19.999 mm, or about 23000 on the control.
    const double yAtLeft = s[0].x1 < s[0].x2 ? s[0].y1 : s[0].y2;
    EXPECT_NEAR(yAtLeft, (210 - (10 - 29.999)) * 100, 1);
}
