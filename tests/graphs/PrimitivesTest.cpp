// Line and figure primitives: missing points, clipping, arcs on each back-end, circles that
// cross the draw area, marks, pictures and the millimetre grid.

#include "DrawingFixture.h"
#include "LoggedSegments.h"
#include "QuSub01.h"
#include "ValueMarkers.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>

namespace {

// Every end meets another one: the segments, in any order and direction, close a loop.
bool closedLoop(const QList<Segment>& s) {
    // Coordinates are rounded to whole units so that tiny differences do not split a shared point.
    // An empty list passes, so the segment count has to be checked before this.
    QMap<QPair<qint64, qint64>, int> ends;
    for (const Segment& seg : s) {
        ++ends[{qRound64(seg.x1), qRound64(seg.y1)}];
        ++ends[{qRound64(seg.x2), qRound64(seg.y2)}];
    }
    for (int count : ends) if (count % 2 != 0) return false;
    return true;
}

// Stricter than closedLoop: order and direction count. With tolerance 0 each segment has to start
// on exactly the numbers where the one before ended.
bool chained(const QList<Segment>& s, double tolerance) {
    for (int i = 1; i < s.size(); ++i)
        if (std::abs(s[i].x1 - s[i - 1].x2) > tolerance || std::abs(s[i].y1 - s[i - 1].y2) > tolerance)
            return false;
    return true;
}

}  // namespace

using Primitives = DrawingFixture;

TEST_F(Primitives, MissingEndDrawsNothingButMovesTheCurrentPoint) {
    startPage(OutTypePdf);
    draw.drLine(0, 0, 10, MissingValue);
    EXPECT_TRUE(log().only({"line"}).isEmpty());
    EXPECT_EQ(draw.CurrentPoint().x, 10);
    EXPECT_TRUE(IsMissing(draw.CurrentPoint().y));
}

// The third line has slope 2: it meets x = 100 at y = 50 and y = 0 at x = 75, hence 7500,0 to
// 10000,5000. Its ends come out in the opposite order, so the direction of a clipped line cannot
// be relied on.
TEST_F(Primitives, LinesAreClippedToTheDrawArea) {
    startPage(OutTypeCad);
    draw.Origin = 6;
    draw.SetDrawArea(0, CRect(0, 100, 100, 0));
    draw.drLine(-50, 50, 50, 50);
    draw.drLine(200, 0, 300, 0);   // wholly outside
    draw.drLine(150, 150, 50, -50);
    EXPECT_EQ(cadLog->only({"AddLine"}),
              (QStringList{"AddLine(0,5000,5000,5000)", "AddLine(7500,0,10000,5000)"}));
}

// The last two arguments are width and height: the far corner is 10 + 30 by 20 + 40, that is
// 4000,6000. The sides run up, across, down and back.
TEST_F(Primitives, BoxLineDrawsFourSidesAndEndsAtItsCorner) {
    startPage(OutTypeCad);
    draw.Origin = 6;
    draw.drBoxLine(10, 20, 30, 40);
    EXPECT_EQ(cadLog->only({"AddLine"}),
              (QStringList{"AddLine(1000,2000,1000,6000)", "AddLine(1000,6000,4000,6000)",
                           "AddLine(4000,6000,4000,2000)", "AddLine(4000,2000,1000,2000)"}));
    EXPECT_EQ(draw.CurrentPoint().x, 10);
    EXPECT_EQ(draw.CurrentPoint().y, 20);
}

TEST_F(Primitives, RelativeAndAbsoluteLinesFromTheCurrentPoint) {
    startPage(OutTypeCad);
    draw.Origin = 6;
    draw.drMove(10, 10);
    draw.drLineTo(20, 10);
    draw.drLineToRel(0, 5);
    EXPECT_EQ(cadLog->only({"AddLine"}),
              (QStringList{"AddLine(1000,1000,2000,1000)", "AddLine(2000,1000,2000,1500)"}));
}

TEST_F(Primitives, ArcsOnEachBackEnd) {
    // Printer and document: one arc call with the angles negated, framed.
    startPage(OutTypePrinter);
    draw.Origin = 6;
    // The sheet is 210 high and the control's y runs downward, so y 100 becomes 21000 - 10000 =
    // 11000. Angles are sent in hundredths of a degree.
    draw.drArc(100, 100, 10, 350, 10);
    EXPECT_EQ(log().calls, (QStringList{"setFrame(-1)", "arc(0,10000,11000,1000,1000,-35000,-1000)",
                                        "setFrame(0)"}));

    // CAD: a sweep of 0 to 360 degrees.
    ClassCrDraw cad;
    openPage(cad, control, OutTypeCad);
    cad.Origin = 6;
    cadLog->calls.clear();
    // The last value sent is the sweep, not the end angle: 30 to 20 gives 350. Equal angles mean a
    // full circle, and -700 to 20 is 720 degrees, reduced to one turn, with the start left at
    // -700.
    cad.drArc(100, 100, 10, 30, 30);
    cad.drArc(100, 100, 10, 30, 20);
    cad.drArc(100, 100, 10, 0, 90);
    cad.drArc(100, 100, 10, -700, 20);
    EXPECT_EQ(cadLog->calls, (QStringList{"AddArc(10000,10000,1000,30,360)",
                                          "AddArc(10000,10000,1000,30,350)",
                                          "AddArc(10000,10000,1000,0,90)",
                                          "AddArc(10000,10000,1000,-700,360)"}));
    // Angles far apart end at once instead of turning one turn at a time forever.
    cad.drArc(100, 100, 10, 0, 1e20);
    // At 1e20 neighbouring doubles lie 16384 apart, so adding 360 changes nothing and a loop of
    // single turns would not end. Nothing is compared here: the check is that both calls return.
    ClassCrDraw pdf;
    openPage(pdf, control, OutTypePdf);
    pdf.drArc(100, 100, 10, 1e20, 0);
}

TEST_F(Primitives, PdfArcsAreChainsOfSegments) {
    struct Case {
        double start, end;
        int count;
        double firstAngle, lastAngle;  // degrees of the chain's ends
    };
    // Radius 10 gives 200 steps per turn, 1.8 degrees each. A quarter takes exactly 50; the 20
    // degrees from 350 to 10 take 11, and 11 x 1.8 = 19.8 ends the chain at 369.8, just short of
    // 370.
    const Case cases[] = {{0, 90, 50, 0, 90}, {350, 10, 11, 350, 369.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        RecordingReportControl control;
        ClassCrDraw draw;
        openPage(draw, control, OutTypePdf);
        draw.Origin = 6;
        control.log->calls.clear();
        draw.drArc(100, 100, 10, c.start, c.end);
        const QList<Segment> s = segments(control.log->only({"line"}));
        ASSERT_EQ(s.size(), c.count);
        EXPECT_TRUE(chained(s, 0));
        const double rad = 3.1415926536 / 180;
        // Report y runs downward: centre (10000, 11000).
        EXPECT_NEAR(s.first().x1, 10000 + 1000 * std::cos(c.firstAngle * rad), 0.5);
        EXPECT_NEAR(s.first().y1, 11000 - 1000 * std::sin(c.firstAngle * rad), 0.5);
        EXPECT_NEAR(s.last().x2, 10000 + 1000 * std::cos(c.lastAngle * rad), 0.5);
        EXPECT_NEAR(s.last().y2, 11000 - 1000 * std::sin(c.lastAngle * rad), 0.5);
    }
}

TEST_F(Primitives, CirclesInsideAreFiguresAndCrossingOnesClosedClippedChains) {
    startPage(OutTypePdf);
    draw.Origin = 6;
    draw.SetDrawArea(0, CRect(0, 100, 100, 0));
    // The circle lies wholly inside, so one ellipse call is enough. The three -1 arguments send no
    // line setting.
    draw.drCircle(50, 50, 10, -1, -1, -1, 1, RGB(255, 255, 255));
    EXPECT_EQ(log().calls, (QStringList{"setFill(1,16777215)", "setFrame(-1)",
                                        "ellipse(5000,16000,1000,1000)", "setFrame(0)"}));

    // Crossing the left edge: segments only, each end inside the area.
    log().calls.clear();
    // The centre lies on the edge x = 0, so the right half alone is left and x runs from 0 to
    // 1000.
    draw.drCircle(0, 50, 10);
    const QList<Segment> s = segments(log().only({"line"}));
    EXPECT_TRUE(log().only({"ellipse"}).isEmpty());
    EXPECT_FALSE(s.isEmpty());
    for (const Segment& seg : s) {
        EXPECT_GE(std::min(seg.x1, seg.x2), 0);
        EXPECT_LE(std::max(seg.x1, seg.x2), 1000);
    }

    log().calls.clear();
    draw.drCircle(500, 50, 10);  // wholly outside: nothing
    EXPECT_TRUE(log().only({"line", "ellipse"}).isEmpty());
}

TEST_F(Primitives, CrossingCircleChainIsClosedWithTheStepCount) {
    struct Case {
        double r;
        int segments;
    };
    // 8 segments below 0.5 mm; 20 r segments from 10 mm, the last one closing the gap.
    const Case cases[] = {{0.3, 8}, {0.7, 18}, {3, 36}, {12.34, 247}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        RecordingReportControl control;
        ClassCrDraw draw;
        openPage(draw, control, OutTypePdf);
        draw.Origin = 6;
        // An area that the circle crosses but whose clipping leaves every segment whole.
        draw.SetDrawArea(0, CRect(0, 200, 100 + c.r - 1e-7, 0));
        control.log->calls.clear();
        draw.drCircle(100, 100, c.r);
        const QList<Segment> s = segments(control.log->only({"line"}));
        ASSERT_EQ(s.size(), c.segments);
        // The area's edge lies 1e-7 mm inside the circle's outermost point, enough to take the
        // crossing path but lost in the rounding of closedLoop.
        EXPECT_TRUE(closedLoop(s));
    }
}

// The control has an ellipse call; the CAD program gets lines instead, 20 x 10 of them, from the
// longer half-axis. A circle does have its own call there.
TEST_F(Primitives, EllipsesAreFiguresOnTheControlAndChainsOnTheCadProgram) {
    startPage(OutTypeDocument);
    draw.Origin = 6;
    draw.drEllipse(50, 50, 10, 5);
    EXPECT_EQ(log().only({"ellipse", "setFrame"}),
              (QStringList{"setFrame(-1)", "ellipse(5000,16000,1000,500)", "setFrame(0)"}));

    ClassCrDraw cad;
    openPage(cad, control, OutTypeCad);
    cadLog->calls.clear();
    cad.drEllipse(50, 50, 10, 5);
    cad.drCircle(50, 50, 10);
    EXPECT_EQ(cadLog->only({"AddLine"}).size(), 200);  // 20 r segments
    EXPECT_EQ(cadLog->only({"AddCircle"}), QStringList{"AddCircle(5000,16000,1000)"});
}

TEST_F(Primitives, MarksUseRawFormCoordinates) {
    startPage(OutTypePdf);
    draw.Origin = 6;
    draw.SetOffset(5, 5);
    // Neither Origin nor the offset of 5 counts for marks: (10, 20) goes out as 1000,2000. The
    // arrow's tip is at that point; its 5 mm shaft ends at y 1500, and the head strokes end 0.5 mm
    // aside and 1.5 mm back.
    draw.drMark(10, 20, 3, 5);
    draw.drMark(10, MissingValue, 3, 5);
    EXPECT_EQ(log().calls, (QStringList{"line(1000,2000,1000,1500)", "line(1000,2000,950,1850)",
                                        "line(1000,2000,1050,1850)"}));
    log().calls.clear();
    draw.drMark(10, 20, 1, 5, 2, -1);  // sets the line, draws nothing
    EXPECT_EQ(log().calls, (QStringList{"setLineStyle(1,20,0)", "setLineStyle(1,20,0)"}));

    ClassCrDraw cad;
    openPage(cad, control, OutTypeCad);
    EXPECT_THROW(cad.drMark(10, 20, 3, 5), std::exception);
}

TEST_F(Primitives, PicturesOnlyFromFilesThatExist) {
    startPage(OutTypePdf);
    draw.drImage(10, 20, 30, 40, path("missing.png"));
    draw.drImage(10, MissingValue, 30, 40, path("custom.crf"));
    EXPECT_TRUE(log().calls.isEmpty());
    // Existence is what counts, not the format: custom.crf goes through as a picture. The height
    // of 40.004 mm is sent as 4000.
    draw.drImage(10, 20, 30, 40.004, path("custom.crf"));
    EXPECT_EQ(log().calls,
              QStringList{"picture(1000,2000,3000,4000," + path("custom.crf") + ")"});
}

TEST_F(Primitives, MillimetreGridOnEachBackEnd) {
    const int32_t wide = RGB(255, 200, 255);
    const int32_t fine = RGB(255, 200, 200);

    startPage(OutTypePdf);  // 297 x 210
    draw.dr方眼();
    const QStringList lines = log().only({"line"});
    // Lines stand every 10 mm, starting on the edge: 0 to 290 makes 30 verticals, 0 to 210 makes
    // 22 horizontals. Those at 0, 100 and 200 mm are the wide ones; horizontals start at index 30,
    // so 40 is y = 100.
    ASSERT_EQ(lines.size(), 30 + 22);
    EXPECT_EQ(lines[0], "line(0,0,0,21000)");
    EXPECT_EQ(lines[29], "line(29000,0,29000,21000)");
    EXPECT_EQ(lines[30], "line(0,0,29700,0)");
    EXPECT_EQ(lines[51], "line(0,21000,29700,21000)");
    // The style in force for each line: the last setLineStyle before it.
    QList<QString> styles;
    QString current;
    for (const QString& call : log().calls) {
        if (call.startsWith("setLineStyle(")) current = call;
        if (call.startsWith("line(")) styles << current;
    }
    const QString wideStyle = QString("setLineStyle(1,30,%1)").arg(wide);
    const QString fineStyle = QString("setLineStyle(1,10,%1)").arg(fine);
    for (int i : {0, 10, 20, 30, 40, 50}) EXPECT_EQ(styles[i], wideStyle) << i;
    for (int i : {1, 9, 29, 31, 51}) EXPECT_EQ(styles[i], fineStyle) << i;

    ClassCrDraw cad;
    openPage(cad, control, OutTypeCad, 5);  // 210 x 297
    cadLog->calls.clear();
    cad.dr方眼();
    const QStringList& calls = cadLog->calls;
    EXPECT_EQ(calls.mid(0, 4), (QStringList{"SetLayerGroup(15)", "SetLayerGroupName(基準線)",
                                            "SetLayer(14)", "SetLayerName(方眼)"}));
    // The grid has a layer of its own; going back to layer and group 0 keeps what is drawn next
    // off it.
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{"SetLayer(0)", "SetLayerGroup(0)"}));
    EXPECT_EQ(cadLog->only({"AddLine"}).size(), 22 + 30);
    // On CAD output wide and fine lines share one width; a colour is sent for each line.
    EXPECT_EQ(cadLog->only({"SetLineWide"}), QStringList(52, "SetLineWide(1)"));
    EXPECT_EQ(cadLog->only({"SetColorNo"}).size(), 52);
}
