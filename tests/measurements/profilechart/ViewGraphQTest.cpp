// The profile correction window driven directly on a working copy of ChartDepthRows: how it
// opens, picking and dragging points with the mouse on the chart's viewport, the hover label and
// its timer, scaling and tilting, OK and Cancel, the view actions and the minimum size.

#include "ChartPoints.h"
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProfileChartView.h"
#include "ProgramFolderFixture.h"
#include "Twips.h"
#include "ValueMarkers.h"
#include "ViewGraph01.h"
#include "ViewGraphTypes.h"
#include "frmViewGraph.h"
#include "ui_frmViewGraph.h"

#include "TestPictures.h"

#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QXYSeries>
#include <QtTest>

namespace {

// Five rows 0 to 20 m deep, reference 0, both passes; cumulative X 10, 8, 5, 3, 1 and Y -4..0.
EntryList<DepthRow> Profile() {
    // The tests address these rows from 1, so row 1 lies at the top at 0 m and row 5 is the
    // deepest at 20 m. The expected numbers throughout the class are worked out from this profile.
    EntryList<DepthRow> rows;
    const double cumX[] = {10, 8, 5, 3, 1};
    const double cumY[] = {-4, -3, -2, -1, 0};
    for (int i = 0; i < 5; ++i) {
        DepthRow row;
        InitDepthRow(row);
        row.№ = int16_t(i + 1);
        row.深度 = 5.0 * i;
        row.初期値X = 0;
        row.初期値Y = 0;
        row.累計変動量X = cumX[i];
        row.累計変動量Y = cumY[i];
        // A row's own change is its cumulative value less that of the next deeper row, and the
        // deepest row keeps its cumulative value whole. For X that gives 2, 3, 2, 2, 1, which add
        // up to the 10 of row 1.
        row.変動量X = cumX[i] - (i < 4 ? cumX[i + 1] : 0);
        row.変動量Y = cumY[i] - (i < 4 ? cumY[i + 1] : 0);
        row.測定値X = row.変動量X;
        row.測定値Y = row.変動量Y;
        row.指示値X1 = 100 + i;
        // The two passes differ by twice the change, so half their difference gives it back: row 3
        // has X1 102 and change 2, hence X2 98. The test of OK relies on this relation when it
        // predicts the readings handed back.
        row.指示値X2 = 100 + i - 2 * row.変動量X;
        row.指示値Y1 = 200 + i;
        row.指示値Y2 = 200 + i - 2 * row.変動量Y;
        rows.Append(row);
    }
    return rows;
}

QString ShotFolder() {
    return TestPictureFolder(QStringLiteral("profilechart"));
}

}  // namespace

// Each test runs on a new window over the global ChartDepthRows. The window corrects its own
// working rows, so comparing workingRows() with ChartDepthRows or with a fresh Profile() shows
// what a gesture changed and what OK or Cancel passed on.
class ViewGraphTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> world;
    // Declared after the fixture so that it is also destroyed before it, the same order that
    // cleanup() follows.
    std::unique_ptr<frmViewGraph> form;

    // Usable only after open(), since the form is null until then.
    ProfileChartView* view() const { return form->chartView(); }
    QWidget* viewport() const { return view()->viewport(); }

    // Kept out of init() so that a test can first change ChartDepthRows or ViewGraphLabelHideMs
    // and have the window open on those values. It waits until the window is exposed because the
    // tests turn points into viewport pixels and send mouse events there.
    void open() {
        form = std::make_unique<frmViewGraph>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Drags from near point `index` by `steps` moves of (dx, dy) pixels, each within reach.
    void drag(int index, QPoint step, int steps) {
        // The press lands one pixel right of and below the point, still close enough to pick it. A
        // dragged point takes the value under the pointer and does not keep this offset, so
        // expected values are read at lastDragEnd and not reckoned from the old position.
        QPoint at = view()->pixelOf(index).toPoint() + QPoint(1, 1);
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(form->pickedPoint(), index);
        for (int i = 0; i < steps; ++i) {
            at += step;
            QTest::mouseMove(viewport(), at);
        }
        // The button is still down here. The caller decides whether to look at the held state, and
        // releases at this position.
        lastDragEnd = at;
    }
    QPoint lastDragEnd;

    // A move without a button (the test library moves only the cursor then).
    void hover(QPoint at) {
        // The arguments are the position in the viewport, the same position on the screen, the
        // button that caused the event (none), the buttons held (none) and the modifiers.
        // sendEvent delivers at once, so the label can be checked as soon as hover() returns.
        QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport(), &move);
    }

private slots:
    // Qt Test calls this before every test function and again for each data row, so changes to the
    // global survey, rows and label interval do not leak from one case into the next.
    void init() {
        world = std::make_unique<ProgramFolderFixture>();
        CurrentSurvey = SurveyRecord{};
        CurrentSurvey.Kind = InclinometerKind;
        // This value is the S that sets the value axes: -50 to 50 for the X profile, 0 to 50 for
        // the resultant. The drilled depth of 20 on the next line goes with the 0 to 20 depth axis
        // that the tests expect.
        CurrentSurvey.Detail.変動量最大値 = 50;
        CurrentSurvey.Detail.削孔深度 = 20;
        ChartDepthRows = Profile();
        ViewGraphLabelHideMs = 3000;
    }
    void cleanup() {
        // The window goes first, while the program folder set up by the fixture still exists.
        form.reset();
        world.reset();
        ViewGraphLabelHideMs = 3000;
    }

    void opensOnTheResultantWithoutCorrectionsOrLabel() {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("データグラフ"));
        QCOMPARE(form->pbGraphType, int16_t(ResultantGraph));
        QVERIFY(form->ui().optGraphType_2->isChecked());
        QVERIFY(form->ui().optDataType_0->isChecked());
        QVERIFY(form->ui().optActionMode_2->isChecked());
        QVERIFY(!form->ui().fraProcess->isVisible());
        QVERIFY(view()->labelText().isEmpty());
        QVERIFY(!view()->labelItem()->isVisible());
        // The label already refers to point 1 although its text is empty and its item hidden, so
        // labelPoint() alone does not tell whether a label is showing.
        QCOMPARE(view()->labelPoint(), 1);
        QCOMPARE(view()->pointCount(), 5);
        // The resultant is the length of the X and Y changes together: the root of 10² + 4², about
        // 10.77, at depth 0.
        QCOMPARE(view()->point(1), QPointF(std::hypot(10.0, -4.0), 0));
        QCOMPARE(view()->horizontalAxis()->min(), 0.0);
        QCOMPARE(view()->horizontalAxis()->max(), 50.0);
        // The third member marks the axis as reversed. The extra parentheses keep the commas of
        // the braced value from being taken as separators between macro arguments.
        QCOMPARE(view()->verticalRange(), (ChartAxisRange{0, 20, true}));
        QCOMPARE(view()->verticalTickLabels(), QStringList({"20", "18", "16", "14", "12", "10", "8", "6", "4", "2",
                                                            "0"}));
        QCOMPARE(form->ui().cmdOK->text(), QStringLiteral("ＯＫ"));

        form->ui().optGraphType_0->click();
        QCOMPARE(form->pbGraphType, int16_t(XProfileGraph));
        QVERIFY(form->ui().fraProcess->isVisible());
        QCOMPARE(view()->horizontalAxis()->min(), -50.0);
        QCOMPARE(view()->point(2), QPointF(8, 5));
        form->ui().optGraphType_1->click();
        QCOMPARE(form->pbGraphType, int16_t(YProfileGraph));
        form->ui().optGraphType_3->click();
        QCOMPARE(form->pbGraphType, int16_t(DirectionGraph));
        // The direction graph has no depth axis: both axes run from -50 to 50 and are reversed. Y
        // is plotted across and X upright, so row 2 with X 8 and Y -3 becomes the point (-3, 8).
        QCOMPARE(view()->verticalTickLabels(), QStringList({"50", "40", "30", "20", "10", "0", "-10", "-20", "-30",
                                                            "-40", "-50"}));
        QVERIFY(!form->ui().fraProcess->isVisible());
        QVERIFY(view()->horizontalAxis()->isReverse());
        QCOMPARE(view()->verticalRange(), (ChartAxisRange{-50, 50, true}));
        QCOMPARE(view()->point(2), QPointF(-3, 8));
    }

    void aPointIsPickedAndDraggedInEachGraphType_data() {
        // The option number is both the suffix of the radio button's object name and the value of
        // the graph type, so the rows can name a graph by its number.
        QTest::addColumn<int>("option");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<bool>("moves");
        QTest::newRow("X profile, to the right") << 0 << QPoint(3, 0) << true;
        QTest::newRow("Y profile, to the left") << 1 << QPoint(-3, 0) << true;
        QTest::newRow("direction, right and down") << 3 << QPoint(2, 2) << true;
        // In the resultant the point is still picked, as drag() checks for every row, but the
        // moves must leave the working rows unchanged.
        QTest::newRow("resultant") << 2 << QPoint(3, 0) << false;
    }
    void aPointIsPickedAndDraggedInEachGraphType() {
        QFETCH(int, option);
        QFETCH(QPoint, step);
        QFETCH(bool, moves);
        open();
        form->findChild<QRadioButton*>(QStringLiteral("optGraphType_%1").arg(option))->click();
        const EntryList<DepthRow> before = form->workingRows();
        drag(3, step, 6);
        // Read while the point is still held, from the pixel of the last move. Six steps of 3
        // pixels end 18 pixels to the right of the press.
        const QPointF values = view()->valuesAt(lastDragEnd);
        const DepthRow& row = form->workingRows()[3];
        if (!moves) {
            QCOMPARE(form->workingRows(), before);
        } else if (option == 0) {
            QCOMPARE(row.累計変動量X, values.x());
            QVERIFY(row.累計変動量X > 5);
            QCOMPARE(row.累計変動量Y, before[3].累計変動量Y);
            // In a profile only the value follows the mouse. The depth stays at 10 m however the
            // pointer moves.
            QCOMPARE(view()->point(3), QPointF(values.x(), 10));
            QCOMPARE(view()->labelText(), QStringLiteral("(10.0m , X=%1)").arg(values.x(), 0, 'f', 3));
        } else if (option == 1) {
            QCOMPARE(row.累計変動量Y, values.x());
            QVERIFY(row.累計変動量Y < -2);
            QCOMPARE(row.累計変動量X, before[3].累計変動量X);
            QCOMPARE(view()->labelSide(), LabelSide::West);
        } else {
            // Reversed axes: right lowers Y, down raises X.
            QCOMPARE(row.累計変動量Y, values.x());
            QCOMPARE(row.累計変動量X, values.y());
            QVERIFY(row.累計変動量Y < -2);
            QVERIFY(row.累計変動量X > 5);
            QCOMPARE(view()->point(3), values);
        }
        // Cumulative values of the neighbours do not follow the dragged row, so the drag changes
        // the shape at one depth and does not shift the part above it.
        for (int i : {1, 2, 4, 5}) QCOMPARE(form->workingRows()[i], before[i]);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, lastDragEnd);
        QCOMPARE(form->pickedPoint(), 0);
        // Letting go starts the countdown that takes the label away, just as a hover does.
        QVERIFY(form->Timer2()->isActive());
    }

    void pressesThatPickNothing() {
        open();
        form->ui().optGraphType_0->click();
        const QPoint on = view()->pixelOf(2).toPoint();
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::ShiftModifier, on);
        QCOMPARE(form->pickedPoint(), 0);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::ShiftModifier, on);
        QTest::mousePress(viewport(), Qt::RightButton, Qt::NoModifier, on);
        QCOMPARE(form->pickedPoint(), 0);
        QTest::mouseRelease(viewport(), Qt::RightButton, Qt::NoModifier, on);
        // Six pixels below the point is out of reach, while the one pixel each way used by drag()
        // is within it. The move that follows has the button down but no point held, so it must
        // not edit anything.
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, on + QPoint(0, 6));
        QCOMPARE(form->pickedPoint(), 0);
        QTest::mouseMove(viewport(), on + QPoint(30, 6));
        QCOMPARE(form->workingRows(), ChartDepthRows);
    }

    void theHoverLabelGoesAfterTheInterval() {
        // Set before the window opens and well under the 3000 ms allowed below, so a slow machine
        // still sees the label go in time.
        ViewGraphLabelHideMs = 150;
        open();
        form->ui().optGraphType_1->click();
        hover(view()->pixelOf(4).toPoint() + QPoint(2, 0));
        QCOMPARE(view()->labelPoint(), 4);
        QCOMPARE(view()->labelText(), QStringLiteral("(15.0m , Y=-1.000)"));
        QCOMPARE(view()->labelSide(), LabelSide::West);
        QVERIFY(view()->labelItem()->isVisible());
        QVERIFY(form->Timer2()->isActive());
        // Polls with the event loop running, which lets the timer fire. Once it has cleared the
        // label it must also have stopped itself, as the last check shows.
        QTRY_VERIFY_WITH_TIMEOUT(view()->labelText().isEmpty(), 3000);
        QVERIFY(!view()->labelItem()->isVisible());
        QVERIFY(!form->Timer2()->isActive());
    }

    void theLabelStaysWhileAPointIsHeld() {
        ViewGraphLabelHideMs = 50;
        open();
        form->ui().optGraphType_0->click();
        drag(2, QPoint(2, 0), 2);
        // About four intervals pass with the event loop running, so the timer has had several
        // chances to clear the label of the held point.
        QTest::qWait(200);
        QVERIFY(!view()->labelText().isEmpty());  // the tick comes again while the point is held
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, lastDragEnd);
        QTRY_VERIFY_WITH_TIMEOUT(view()->labelText().isEmpty(), 3000);
    }

    void scaleAndTiltButtonsCorrectTheWorkingCopy() {
        open();
        form->ui().optGraphType_0->click();
        form->ui().cmdDataIncDec_0->click();
        QCOMPARE(form->workingRows()[1].累計変動量X, 10 * 1.01);
        QCOMPARE(view()->point(1).x(), 10 * 1.01);
        // Lowering divides by 1.01 and does not multiply by 0.99, so one step up and one step down
        // cancel out: 10 to 10.1 and back to 10, where a factor of 0.99 would leave 9.999.
        form->ui().cmdDataIncDec_1->click();
        QCOMPARE(form->workingRows()[1].累計変動量X, 10 * 1.01 / 1.01);
        form->ui().optGraphType_1->click();
        form->ui().cmdDataPlusMinus_1->click();  // S 50, deepest 20: +0.5 at 0 m, +0.25 at 10 m
        QCOMPARE(form->workingRows()[1].累計変動量Y, -3.5);
        // The tilt shrinks evenly with depth, 0.5 * (20 - depth) / 20: row 1 goes from -4 to -3.5,
        // row 3 from -2 to -1.75, and the deepest row stays at 0.
        QCOMPARE(form->workingRows()[3].累計変動量Y, -1.75);
        QCOMPARE(form->workingRows()[5].累計変動量Y, 0.0);
        QCOMPARE(view()->point(3), QPointF(-1.75, 10));
    }

    void cancelLeavesTheRows() {
        open();
        form->ui().optGraphType_0->click();
        form->ui().cmdDataIncDec_0->click();
        // The button is not released, so Cancel is tested with a point still held as well as with
        // a scaling already applied.
        drag(3, QPoint(3, 0), 4);
        form->ui().cmdCancel->click();
        QCOMPARE(form->pbRetuen, int16_t(0));
        QVERIFY(form->isHidden());
        QCOMPARE(ChartDepthRows, Profile());
    }

    void okCopiesTheReadingsOfTheRowsWhoseChangeMoved() {
        open();
        form->ui().optGraphType_0->click();
        drag(3, QPoint(3, 0), 5);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, lastDragEnd);
        // Taken before OK, because the corrected cumulative value stays in the working rows and is
        // not handed back.
        const double dragged = form->workingRows()[3].累計変動量X;
        form->ui().cmdOK->click();
        QCOMPARE(form->pbRetuen, int16_t(1));
        QVERIFY(form->isHidden());
        const EntryList<DepthRow> before = Profile();
        // Row 3's change is dragged - 3, row 2's 8 - dragged; the first pass keeps its reading.
        QCOMPARE(ChartDepthRows[3].指示値X1, 102.0);
        QCOMPARE(ChartDepthRows[3].指示値X2, 102.0 - 2 * (dragged - 3));
        // Moving one cumulative value alters two changes, its own and that of the row above.
        // Dragged to 5.5, for example, both become 2.5, so X2 goes from 98 to 97 in row 3 and from
        // 95 to 96 in row 2.
        QCOMPARE(ChartDepthRows[2].指示値X2, 101.0 - 2 * (8 - dragged));
        for (int i : {1, 4, 5}) QCOMPARE(ChartDepthRows[i], before[i]);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(ChartDepthRows[i].指示値Y2, before[i].指示値Y2);
            // OK hands back readings only. The cumulative columns of ChartDepthRows still hold the
            // values from before the drag, so whoever needs them must work them out again from the
            // readings.
            QCOMPARE(ChartDepthRows[i].累計変動量X, before[i].累計変動量X);
        }
    }

    void moveAndZoomAreUndoneByTheWholeView() {
        open();
        form->ui().optGraphType_0->click();
        form->ui().optActionMode_0->click();
        const QPoint centre = viewport()->rect().center();
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(viewport(), centre + QPoint(40, 30));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 30));
        QVERIFY(view()->horizontalAxis()->min() < -50);  // the view moved right: smaller values show
        QVERIFY(view()->verticalRange().minimum < 0);  // reversed depth: down shows less depth
        QCOMPARE(form->pickedPoint(), 0);
        QCOMPARE(form->workingRows(), ChartDepthRows);
        // Besides being checked itself, this puts the axes back to their full range, from which
        // the zoom below is measured.
        form->ui().cmdViewAll->click();
        QCOMPARE(view()->horizontalAxis()->min(), -50.0);
        QCOMPARE(view()->verticalRange(), (ChartAxisRange{0, 20, true}));

        form->ui().optActionMode_1->click();
        QCOMPARE(view()->actionMode(), int(ProfileChartView::ZoomView));
        // The drag spans a square of 120 pixels around the centre. The chart reports itself busy
        // from the press on, before any move.
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre - QPoint(60, 60));
        QVERIFY(view()->busy());
        QTest::mouseMove(viewport(), centre);
        QTest::mouseMove(viewport(), centre + QPoint(60, 60));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 60));
        const double width = view()->horizontalAxis()->max() - view()->horizontalAxis()->min();
        // The whole view is 100 wide, from -50 to 50, so a width under 60 proves that the drag
        // really zoomed in.
        QVERIFY2(width < 60, qPrintable(QString::number(width)));
        form->ui().cmdViewAll->click();
        QCOMPARE(view()->horizontalAxis()->max(), 50.0);
        QCOMPARE(view()->verticalRange(), (ChartAxisRange{0, 20, true}));
    }

    // Clicks with the mouse on the mode buttons 2 (the opening choice) -> 1 -> 0 -> 2 -> 2 -> 0 -> 0
    // -> 1 -> 1 -> 2: every mode follows every mode, itself included. After each click exactly
    // that button is selected, the chart is in its mode, and a press on a point picks it only in
    // "修正".
    void theModeButtonsAreOneChoiceThatTheChartFollows() {
        open();
        form->ui().optGraphType_0->click();
        // The array index is the mode number, which lets the loop compare it directly with
        // actionMode().
        QRadioButton* const buttons[] = {form->ui().optActionMode_0, form->ui().optActionMode_1,
                                         form->ui().optActionMode_2};
        // Worked out once and reused for every press, which holds only as long as no click shifts
        // the view. The check at the end of the loop makes sure of that.
        const QPoint onPoint = view()->pixelOf(3).toPoint();
        for (int mode : {1, 0, 2, 2, 0, 0, 1, 1, 2}) {
            QTest::mouseClick(buttons[mode], Qt::LeftButton);
            for (int other = 0; other < 3; ++other)
                QVERIFY2(buttons[other]->isChecked() == (other == mode),
                         qPrintable(buttons[mode]->text() + QStringLiteral(" clicked, ") + buttons[other]->text()));
            QCOMPARE(view()->actionMode(), mode);
            QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, onPoint);
            QCOMPARE(form->pickedPoint(), mode == ProfileChartView::EditPoints ? 3 : 0);
            QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, onPoint);
            QCOMPARE(form->pickedPoint(), 0);
            QVERIFY(!view()->busy());
            QCOMPARE(view()->pixelOf(3).toPoint(), onPoint);  // a click neither moved nor zoomed the view
        }
        QCOMPARE(form->workingRows(), ChartDepthRows);
        form->grab().save(ShotFolder() + QStringLiteral("/viewgraph-modes.png"));
    }

    // A graph-type switch hands the series all its points in one replacement, none one by one,
    // and leaves the chart redrawing again.
    void aTypeSwitchReplacesThePointsAtOnce() {
        open();
        auto* series = qobject_cast<QXYSeries*>(view()->chart()->series().value(0));
        QVERIFY(series);
        QSignalSpy single(series, &QXYSeries::pointReplaced);
        QSignalSpy whole(series, &QXYSeries::pointsReplaced);
        // Indexed by graph type, not by the order of the loop. All four are row 2, with X 8, Y -3
        // and depth 5.
        const QPointF expected[] = {{8, 5}, {-3, 5}, {std::hypot(8.0, -3.0), 5}, {-3, 8}};
        // The window opens on type 2, so beginning with 0 and never repeating a type makes each
        // click a real switch that must send exactly one replacement.
        for (int type : {0, 1, 3, 2, 0}) {
            whole.clear();
            QTest::mouseClick(form->findChild<QRadioButton*>(QStringLiteral("optGraphType_%1").arg(type)),
                              Qt::LeftButton);
            QCOMPARE(form->pbGraphType, int16_t(type));
            QCOMPARE(whole.count(), 1);
            QCOMPARE(view()->point(2), expected[type]);
            QVERIFY(view()->updatesEnabled());
        }
        QCOMPARE(single.count(), 0);
        drag(2, QPoint(3, 0), 2);  // a drag step moves its one point
        // Two moves give two signals, so the press alone does not shift the point, even though it
        // lands a pixel beside it.
        QCOMPARE(single.count(), 2);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, lastDragEnd);
        QVERIFY(view()->updatesEnabled());
    }

    // Up to MarkedPointLimit rows every point carries a mark; a denser profile is its line alone,
    // and its points are still picked.
    void aDenseProfileIsDrawnWithoutMarks_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("marked");
        QTest::newRow("at the limit") << MarkedPointLimit << true;
        QTest::newRow("one more") << MarkedPointLimit + 1 << false;
    }
    void aDenseProfileIsDrawnWithoutMarks() {
        QFETCH(int, rows);
        QFETCH(bool, marked);
        ChartDepthRows.Reset();
        for (int i = 1; i <= rows; ++i) {
            DepthRow row;
            InitDepthRow(row);
            // Depth grows evenly to 20 m and X falls evenly to 0, whatever the number of rows;
            // halfway down, the row has depth 10 and X 5. The profile thus stays inside the axes
            // set up in init().
            row.深度 = 20.0 * i / rows;
            row.累計変動量X = 10.0 * (rows - i) / rows;
            ChartDepthRows.Append(row);
        }
        open();
        auto* series = qobject_cast<QXYSeries*>(view()->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(view()->pointCount(), rows);
        QCOMPARE(series->pointsVisible(), marked);
        form->ui().optGraphType_0->click();
        QCOMPARE(series->pointsVisible(), marked);
        const QPoint at = view()->pixelOf(rows / 2).toPoint();
        // Points this dense can lie closer together than a pixel, so rounding may favour a
        // neighbour of rows / 2. The chart's own answer for that pixel is the one the press has to
        // match.
        const int nearest = view()->nearestPoint(at).index;
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(form->pickedPoint(), nearest);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (!marked) form->grab().save(ShotFolder() + QStringLiteral("/viewgraph-dense.png"));
    }

    void theWindowSnapsBackToItsMinimum() {
        open();
        // 9000 x 9000 twips, or wider where both option groups side by side need it.
        const QSizeF smallest = SmallestViewGraphClient(*form);
        const QSize minimum(TwipsToPixelsX(smallest.width()), TwipsToPixelsY(smallest.height()));
        QVERIFY(minimum.width() >= TwipsToPixelsX(9000));
        QCOMPARE(minimum.height(), TwipsToPixelsY(9000));
        // Width and height are limited separately: here the width is too small and snaps back
        // while the larger height is kept, and the next resize tries the reverse.
        form->resize(minimum.width() - 100, minimum.height() + 50);
        QCOMPARE(form->size(), QSize(minimum.width(), minimum.height() + 50));
        form->resize(minimum.width() + 80, 100);
        QCOMPARE(form->size(), QSize(minimum.width() + 80, minimum.height()));
        // The bottom row sits 60 twips under the chart; OK, Cancel and 適用 end at its right edge.
        const QRect chart = form->ui().grData->geometry();
        QCOMPARE(form->ui().cmdApply->geometry().right(), chart.right());
        // QRect::bottom() is the last pixel row inside the rectangle, so the 1 leads to the first
        // row below the chart before the gap is added.
        QCOMPARE(form->ui().cmdOK->y(), chart.bottom() + 1 + TwipsToPixelsY(60));
        QVERIFY(form->ui().cmdCancel->geometry().right() < form->ui().cmdApply->x());
        QVERIFY(form->ui().optActionMode_2->geometry().right() < form->ui().cmdOK->x());
        QVERIFY(form->ui().fraOptGroup1->geometry().right() < form->ui().fraOptGroup2->x());
    }

    // Values far beyond any survey's, and ones no number holds, in each graph type: the chart
    // opens, "全体表示" brings every drawn point inside the plot area at a finite pixel, and a
    // point is still picked and dragged.
    void hugeAndNonFiniteValuesStayOnTheWholeChart_data() {
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("1E+300") << 5.0 << 1E+300 << -1E+300;
        // Each value is still finite, but the distance between x and y is 3.4E+308, more than a
        // double can hold, so a range computed by plain subtraction would overflow.
        QTest::newRow("beyond the reach") << 5.0 << 1.7E+308 << -1.7E+308;
        QTest::newRow("infinities") << 5.0 << inf << -inf;
        QTest::newRow("NaN") << 5.0 << std::nan("") << std::nan("");
        QTest::newRow("depth 1E+300") << 1E+300 << 3.0 << 1.0;
        QTest::newRow("depth 1.7E+308") << 1.7E+308 << 3.0 << 1.0;
    }
    void hugeAndNonFiniteValuesStayOnTheWholeChart() {
        QFETCH(double, depth);
        QFETCH(double, x);
        QFETCH(double, y);
        // Only row 2 is spoiled, before the window opens. The other four rows keep ordinary
        // values, and the point count of 5 shows that the spoiled row is not dropped.
        ChartDepthRows[2].深度 = depth;
        ChartDepthRows[2].累計変動量X = x;
        ChartDepthRows[2].累計変動量Y = y;
        open();
        form->resize(760, 640);
        for (int type : {0, 1, 2, 3}) {
            form->findChild<QRadioButton*>(QStringLiteral("optGraphType_%1").arg(type))->click();
            QTest::mouseClick(form->ui().cmdViewAll, Qt::LeftButton);
            QCoreApplication::processEvents();  // the chart lays out its axes on the next pass of the event loop
            QCOMPARE(view()->pointCount(), 5);
            const QStringList outside = PointsOutside(view());
            QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("type %1: ").arg(type) + outside.join(u' ')));
        }
        form->ui().optGraphType_0->click();
        QTest::mouseClick(form->ui().cmdViewAll, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Row 4 has ordinary values, but on axes widened for the huge ones a few pixels can stand
        // for an enormous step. The result must still be a finite number.
        drag(4, QPoint(-3, 0), 3);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, lastDragEnd);
        QVERIFY(std::isfinite(form->workingRows()[4].累計変動量X));
        const QString name = QStringLiteral("/viewgraph-huge-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-');
        QVERIFY(form->grab().save(ShotFolder() + name));
    }

    void screenshotsOfEachGraphTypeWithALabel() {
        open();
        form->resize(760, 640);
        const QStringList names = {"x", "y", "resultant", "direction"};
        for (int type = 0; type < 4; ++type) {
            form->findChild<QRadioButton*>(QStringLiteral("optGraphType_%1").arg(type))->click();
            QTest::qWait(50);  // the chart lays out its axes on the next pass of the event loop
            // A different point for each type, 1 to 4. The label lasts 3000 ms here, which leaves
            // time to take the picture.
            hover(view()->pixelOf(type + 1).toPoint() + QPoint(1, 0));
            QVERIFY(!view()->labelText().isEmpty());
            QVERIFY(form->grab().save(ShotFolder() + QStringLiteral("/viewgraph-%1.png").arg(names[type])));
        }
    }
};

// Supplies main() with the application object that widgets need. Because the class is declared in
// this source file, its generated meta-object code has to be included after it.
QTEST_MAIN(ViewGraphTest)
#include "ViewGraphQTest.moc"
