// The graph settings dialog and its chart binder on a real dialog: binder tables both ways, the
// pages and frames per kind, the stacking of page 3 in twips, axis lengths and defaults, the
// series switches, the line-type pickers, OK, Cancel and the close box.

#include "BindChartSettings.h"
#include "ChartDialogWorld.h"
#include "ColorCombo.h"
#include "ControlTag.h"
#include "CtrlSub01.h"
#include "QuSub01.h"
#include "StringSub01.h"
#include "Twips.h"
#include "ValueMarkers.h"
#include "frmGraphSetting.h"
#include "ui_frmGraphSetting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

namespace {

// Reads a box through the program's own text conversion, so the tests compare values and not their
// formatting.
double number(const QLineEdit* box)
{
    return TextToValue(box->text());
}

// The geometry is relative to the parent, so only widgets with the same parent can be compared by
// their tops.
TwipsRect twips(const QWidget* w)
{
    return PixelsToTwips(w->geometry());
}

// A loaded dialog filled from the world's chart 1 and arranged as on its first showing.
struct OpenDialog {
    // The binder's first argument gives the direction: 1 fills the dialog from the chart, and
    // readBack passes 0 for the way back. Arranging comes after filling because it depends on the
    // kind and the ticks just set.
    explicit OpenDialog(ChartDialogWorld& world, int16_t chartNo = 1)
        : world(world), chartNo(chartNo), dialog(std::make_unique<frmGraphSetting>())
    {
        BindChartSettings(1, chartNo, world.chart(), world.planner.get(), dialog.get());
        dialog->ArrangeForGraphKind();
    }
    void readBack() { BindChartSettings(0, chartNo, world.chart(), world.planner.get(), dialog.get()); }
    Ui::frmGraphSetting& ui() { return dialog->ui(); }

    // Only a reference, so the world has to be declared before the dialog and outlive it.
    ChartDialogWorld& world;
    int16_t chartNo;
    std::unique_ptr<frmGraphSetting> dialog;
};

} // namespace

class GraphSettingQTest : public QObject {
    Q_OBJECT
private slots:
    void titleSizeBelowOneBecomesFiveInTheChart();
    void waterLevelReadBackLeavesOtherFields();
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for each row, each time with a fresh world and dialog.
    void influenceDaysReadBack_data();
    void influenceDaysReadBack();
    void strainChangeChartStoresItsOneLineSwitchedOn();
    void inclinometerSwitchesOpenAsStoredWithoutWritingTheSheet();
    void panelsNameSurveySheetAndChart();
    void coloursGoThroughThePalette();
    void emptiedMaximumStoresMissing();
    void kindTheListLacksShowsTheEmptyPage();

    void framesAndButtonsPerKind_data();
    void framesAndButtonsPerKind();
    void graphKindsOfferedPerInstrument();
    void pageThreeStacksSixtyTwipsApart_data();
    void pageThreeStacksSixtyTwipsApart();
    void axisLengthsFollowHeightTitleAndDate_data();
    void axisLengthsFollowHeightTitleAndDate();
    void defaultsFromDrilledDepthAndLargestChange_data();
    void defaultsFromDrilledDepthAndLargestChange();
    void anotherKindShowsItsDefaults();
    void seriesSwitchClickedStaysAfterCancel();
    void okMarksTheSurveyAndCloseBoxAnswersZero();
    void missingStationLeavesThePlaceEmpty();
    void lineTypePickerOpensOnThePictureAndMovesOn();
};

void GraphSettingQTest::titleSizeBelowOneBecomesFiveInTheChart()
{
    ChartDialogWorld world(1);
    // Filling the dialog corrects this in the record itself, not only in the box.
    world.chart().TitleSize = 0;
    OpenDialog open(world);
    QCOMPARE(open.ui().txtグラフタイトルSize->value(), 5.0);
    QCOMPARE(world.chart().TitleSize, 5.0);  // the working copy holds 5 although nothing is read back
}

void GraphSettingQTest::waterLevelReadBackLeavesOtherFields()
{
    ChartDialogWorld world(1);
    // A reference into the planner's sheets: the dialog works on this same record, so changes show
    // up here directly.
    GraphChartRecord& chart = world.chart();
    chart.GraphType = 1;
    // The fifth value is the axis length. 77 is chosen so that a length written back from the
    // dialog would be noticed.
    chart.AxisY = {-5, 10, 2, 3, 77, 0, 0};
    chart.AxisX = {0, 40, 8, 2, 12, 0, 0};
    chart.Series[1] = {true, 2, 1.5, PaletteColor(4), QStringLiteral("▲"), 3, PaletteColor(6)};
    chart.Series[2] = {true, 3, 2, PaletteColor(9), QStringLiteral("○"), 4, PaletteColor(9)};
    chart.ZeroLine = true;
    chart.逓減係数 = 0.7;
    // Copied before the dialog opens, because filling it already changes TitleSize; that is why
    // the expected record sets 5 itself.
    const GraphChartRecord before = chart;

    OpenDialog open(world);
    QCOMPARE(number(open.ui().txt水位Min), -5.0);
    QCOMPARE(open.ui().cbo水位点種->currentText(), QStringLiteral("▲"));
    // Four fields are edited, and just these four, besides the title size, may differ afterwards.
    open.ui().txt水位Max->setText(QStringLiteral("12"));
    open.ui().cbo水位Grid->setCurrentIndex(5);
    open.ui().cbo水位点種->setEditText(QStringLiteral("◎"));
    open.ui().txtグラフタイトル->setText(QStringLiteral("孔内水位図"));
    open.readBack();

    GraphChartRecord expected = before;
    expected.TitleSize = 5;
    expected.Title = QStringLiteral("孔内水位図");
    expected.AxisY.Max = 12;
    expected.AxisY.Grid = 5;
    expected.Series[1].Mark = QStringLiteral("◎");
    QCOMPARE(chart.AxisX, before.AxisX);
    QCOMPARE(chart.Series[2], before.Series[2]);
    QCOMPARE(chart.AxisY.Len, 77.0);  // never moved
    // Compares the whole record, so a stray write to a field not named above fails too.
    QVERIFY(chart == expected);
}

void GraphSettingQTest::influenceDaysReadBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // An emptied box stores 0 and does not keep the old 30.
    QTest::newRow("emptied") << QString() << 0;
    QTest::newRow("half rounds down to even") << QStringLiteral("12.5") << 12;
    QTest::newRow("half rounds up to even") << QStringLiteral("13.5") << 14;
    // 40000 is more than a signed 16-bit field holds, so the 30 set before filling stays.
    QTest::newRow("beyond 16 bits keeps the field") << QStringLiteral("40000") << 30;
}

void GraphSettingQTest::influenceDaysReadBack()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    ChartDialogWorld world(1);
    world.chart().GraphType = 2;
    world.chart().影響日数 = 30;
    OpenDialog open(world);
    // The box may pad its number with blanks, which do not matter here.
    QCOMPARE(open.ui().txt実効雨量影響日数->text().trimmed(), QStringLiteral("30"));
    open.ui().txt実効雨量影響日数->setText(typed);
    open.readBack();
    QCOMPARE(int(world.chart().影響日数), stored);
}

void GraphSettingQTest::strainChangeChartStoresItsOneLineSwitchedOn()
{
    ChartDialogWorld world(2);
    GraphChartRecord& chart = world.chart();
    chart.GraphType = 3;
    // The switch starts off to show that reading back turns it on: this chart has a single line
    // and offers no tick box for it.
    chart.Series[1] = {false, 4, 3, PaletteColor(2), QString(), 0, 0};
    chart.Series[2] = {true, 5, 6, PaletteColor(7), QStringLiteral("□"), 2, 0};
    const SeriesStyle second = chart.Series[2];
    OpenDialog open(world);
    QCOMPARE(open.ui().cbo変動方向線種->currentIndex(), 4);
    open.ui().cbo変動方向線色->setCurrentIndex(10);
    open.readBack();
    // Only the colour was picked by hand; the line type 4 has to come through the dialog
    // unchanged.
    QVERIFY(chart.Series[1].Flag);
    QCOMPARE(chart.Series[1].LineType, 4);
    QCOMPARE(chart.Series[1].LineColor, PaletteColor(10));
    // The strain chart uses the first series only, so whatever the second holds must be preserved.
    QCOMPARE(chart.Series[2], second);
}

void GraphSettingQTest::inclinometerSwitchesOpenAsStoredWithoutWritingTheSheet()
{
    ChartDialogWorld world(1);
    GraphChartRecord& chart = world.chart();
    chart.GraphType = 3;
    // The stored switches are the reverse of the defaults for X and Y, so a default left standing
    // would show.
    chart.Series[1].Flag = false;
    chart.Series[2].Flag = true;
    chart.Series[3].Flag = false;
    OpenDialog open(world);
    QVERIFY(!open.ui().chk変動量X->isChecked());  // the record's value, not the default tick
    QVERIFY(open.ui().chk変動量Y->isChecked());
    QVERIFY(!open.ui().chk変動量XY->isChecked());
    // Filling the boxes (defaults first: X ticked) never reaches the working copy.
    QVERIFY(!chart.Series[1].Flag);
    QVERIFY(chart.Series[2].Flag);
}

void GraphSettingQTest::panelsNameSurveySheetAndChart()
{
    ChartDialogWorld world(1);
    world.sheet().Charts.Append(GraphChartRecord{});
    auto dialog = std::make_unique<frmGraphSetting>();
    KeyedStatusBar* bar = dialog->ui().sbStatusBar;
    // Text of the panel before any chart is bound.
    QCOMPARE(bar->panelText(QStringLiteral("グラフ№")), QStringLiteral("グラフ№:999"));
    BindChartSettings(1, 2, world.sheet().Charts[2], world.planner.get(), dialog.get());
    // The number is padded to three places, and GetStatusPanelValue still reads it as 2.
    QCOMPARE(bar->panelText(QStringLiteral("グラフ№")), QStringLiteral("グラフ№:  2"));
    QCOMPARE(GetStatusPanelValue(bar, QStringLiteral("グラフ№")), 2);
    QCOMPARE(GetStatusPanelValue(bar, QStringLiteral("図面№")), 1);
    // The identifier of the survey the world opened, shown on the dialog's own status bar.
    QCOMPARE(GetStatusPanelValue(bar, QStringLiteral("調査ID")), 7);
}

void GraphSettingQTest::coloursGoThroughThePalette()
{
    ChartDialogWorld world(1);
    GraphChartRecord& chart = world.chart();
    chart.GraphType = 2;
    // The chart stores colours while the picker works with palette positions; filling maps 5 to
    // its colour's position and reading back maps 8 to a colour.
    chart.Series[1].LineColor = PaletteColor(5);
    chart.Series[3].LineColor = PaletteColor(12);
    OpenDialog open(world);
    QCOMPARE(open.ui().cbo雨量線色->currentIndex(), 5);
    QCOMPARE(open.ui().cbo実効雨量線色->currentIndex(), 12);
    open.ui().cbo雨量線色->setCurrentIndex(8);
    open.readBack();
    QCOMPARE(chart.Series[1].LineColor, PaletteColor(8));
    // A picker that was not touched gives back the colour it was filled with.
    QCOMPARE(chart.Series[3].LineColor, PaletteColor(12));
}

void GraphSettingQTest::emptiedMaximumStoresMissing()
{
    ChartDialogWorld world(1);
    world.chart().GraphType = 4;
    world.chart().AxisX.Max = 20;
    OpenDialog open(world);
    open.ui().txt変動量Max->clear();
    open.readBack();
    // An axis limit left empty is stored as missing, unlike the influence days, where an empty box
    // means 0.
    QVERIFY(IsMissing(world.chart().AxisX.Max));
}

void GraphSettingQTest::kindTheListLacksShowsTheEmptyPage()
{
    ChartDialogWorld world(2);
    // The list for instrument 2 ends at kind 4, so 6 cannot be selected and the dialog falls back
    // to entry 0.
    world.chart().GraphType = 6;
    OpenDialog open(world);
    QCOMPARE(open.ui().cboGraphType->currentIndex(), 0);
    // isHidden tells what was hidden on purpose. isVisible would be false for every frame, as the
    // dialog itself is not shown.
    QVERIFY(!open.ui().fraGraphType_0->isHidden());
    QVERIFY(open.ui().fraGraphType_3->isHidden());
    open.ui().cmdCancel->click();
    QCOMPARE(world.chart().GraphType, 6);  // kept unless the user presses OK
}

void GraphSettingQTest::framesAndButtonsPerKind_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QString>("shown");  // o overwrite, d depth frame, s scale type, 0/1 series frame, b its button
    // The overlay changes nothing for kind 3. For kind 4 it removes the depth frame and brings the
    // button, and for kind 6 it brings the button only.
    QTest::newRow("tilt 3") << 1 << 3 << false << "ods0";
    QTest::newRow("tilt 3 overlay") << 1 << 3 << true << "ods0";
    QTest::newRow("tilt 4") << 1 << 4 << false << "od0";
    QTest::newRow("tilt 4 overlay") << 1 << 4 << true << "o0b";
    QTest::newRow("tilt 5") << 1 << 5 << false << "d1";
    QTest::newRow("tilt 5 overlay") << 1 << 5 << true << "d1";
    QTest::newRow("tilt 6") << 1 << 6 << false << "o1";
    QTest::newRow("tilt 6 overlay") << 1 << 6 << true << "o1b";
    QTest::newRow("strain 3") << 2 << 3 << false << "ods1";
    QTest::newRow("strain 4 overlay") << 2 << 4 << true << "o1";
}

void GraphSettingQTest::framesAndButtonsPerKind()
{
    QFETCH(int, instrument);
    QFETCH(int, kind);
    QFETCH(bool, overwrite);
    QFETCH(QString, shown);
    ChartDialogWorld world(instrument);
    world.chart().GraphType = kind;
    world.chart().Overwrite = overwrite;
    OpenDialog open(world);
    auto& ui = open.ui();
    QVERIFY(!ui.fraGraphType_3->isHidden());
    // The other pages are disabled as well as hidden, so the keyboard cannot reach their controls.
    for (QFrame* other : {ui.fraGraphType_0, ui.fraGraphType_1, ui.fraGraphType_2})
        QVERIFY(other->isHidden() && !other->isEnabled());
    QCOMPARE(!ui.chkOverwrite->isHidden(), shown.contains(u'o'));
    QCOMPARE(!ui.fra深度軸設定->isHidden(), shown.contains(u'd'));
    QCOMPARE(!ui.cboScaleType->isHidden(), shown.contains(u's'));
    QVERIFY(!ui.chkZeroLine->isHidden());
    // One of the two series frames is shown, never both; the digit in the expected text picks it
    // and the button belonging to it.
    const bool three = shown.contains(u'0');
    QCOMPARE(!ui.fra変動_0->isHidden(), three);
    QCOMPARE(!ui.fra変動_1->isHidden(), !three);
    QPushButton* button = three ? ui.cmdDataLine_0 : ui.cmdDataLine_1;
    QCOMPARE(!button->isHidden(), shown.contains(u'b'));
    if (!three)
        QCOMPARE(ui.fra変動_1->title(), QStringLiteral("変動量データ線設定"));
}

void GraphSettingQTest::graphKindsOfferedPerInstrument()
{
    for (const int instrument : {1, 2}) {
        ChartDialogWorld world(instrument);
        frmGraphSetting dialog;
        // Instrument 1 offers kinds 0 to 6 and instrument 2 kinds 0 to 4; the names of the shared
        // kinds keep their positions.
        QCOMPARE(dialog.ui().cboGraphType->count(), instrument == 1 ? 7 : 5);
        QCOMPARE(dialog.ui().lbl測定type->text(), instrument == 1 ? QStringLiteral("傾斜計") : QStringLiteral("パイプ歪み計"));
        QCOMPARE(dialog.ui().cboGraphType->itemText(4), QStringLiteral("深度別変動図"));
    }
    // Kind 0 to 2 each show their own page; the tick of the overlay rearranges page 3 at once.
    ChartDialogWorld world(1);
    world.chart().GraphType = 4;
    OpenDialog open(world);
    auto& ui = open.ui();
    // click acts like the user and toggles the tick, so the second click restores the first
    // arrangement.
    ui.chkOverwrite->click();
    QVERIFY(ui.fra深度軸設定->isHidden() && !ui.cmdDataLine_0->isHidden());
    ui.chkOverwrite->click();
    QVERIFY(!ui.fra深度軸設定->isHidden() && ui.cmdDataLine_0->isHidden());
    for (int kind : {0, 1, 2}) {
        ui.cboGraphType->setCurrentIndex(kind);
        QFrame* pages[] = {ui.fraGraphType_0, ui.fraGraphType_1, ui.fraGraphType_2, ui.fraGraphType_3};
        for (int p = 0; p < 4; ++p)
            QCOMPARE(!pages[p]->isHidden(), p == kind);
    }
}

void GraphSettingQTest::pageThreeStacksSixtyTwipsApart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("kind 3: all frames") << 3 << false;
    QTest::newRow("kind 4 overlay: no depth frame") << 4 << true;
    QTest::newRow("kind 5: no overlay box") << 5 << false;
    QTest::newRow("kind 6: one line, no depth frame") << 6 << false;
}

// The expected tops are worked out from the neighbours' real positions in twips and not from fixed
// numbers, so the check holds when a frame's own height changes.
void GraphSettingQTest::pageThreeStacksSixtyTwipsApart()
{
    QFETCH(int, kind);
    QFETCH(bool, overwrite);
    ChartDialogWorld world(1);
    world.chart().GraphType = kind;
    world.chart().Overwrite = overwrite;
    OpenDialog open(world);
    auto& ui = open.ui();
    const TwipsRect ow = twips(ui.chkOverwrite);
    const TwipsRect depth = twips(ui.fra深度軸設定);
    const TwipsRect change = twips(ui.fra変動量軸設定);
    // Both branches need one pointer type, as the two frames may be of different classes.
    const TwipsRect series = twips(ui.fra変動_0->isHidden() ? static_cast<QWidget*>(ui.fra変動_1) : ui.fra変動_0);
    const bool owShown = !ui.chkOverwrite->isHidden();
    // Without the overlay box the depth frame moves up to the box's own top.
    QCOMPARE(depth.top, owShown ? ow.top + ow.height + 60 : ow.top);
    // With the depth frame hidden the change frame takes its place and no gap is left.
    QCOMPARE(change.top, ui.fra深度軸設定->isHidden() ? depth.top : depth.top + depth.height + 60);
    QCOMPARE(change.height, 1095.0);
    QCOMPARE(series.top, change.top + change.height + 60);
    const TwipsRect page = twips(ui.fraGraphType_3);
    // The page ends 60 twips below the last frame, the same gap as between the frames.
    QCOMPARE(page.height, series.top + series.height + 60);
    // The tabs are as high as the page (the hidden strip's twip is below a pixel); the buttons
    // sit on their bottom edge and the window ends 60 below them, above the status bar.
    const TwipsRect tabs = twips(ui.sstGraphType);
    QCOMPARE(tabs.height, page.height);
    QCOMPARE(twips(ui.cmdOK).top, tabs.top + tabs.height);
    QCOMPARE(twips(ui.cmdCancel).top, tabs.top + tabs.height);
    const TwipsRect ok = twips(ui.cmdOK);
    // The window height is the bottom of the buttons, the 60 twips below them and the status bar.
    QCOMPARE(PixelsToTwipsY(open.dialog->height()), ok.top + ok.height + 60 + twips(ui.sbStatusBar).height);
    // QRect counts its bottom row in, so the last row of a window of height h is h - 1.
    QCOMPARE(ui.sbStatusBar->geometry().bottom(), open.dialog->height() - 1);
}

void GraphSettingQTest::axisLengthsFollowHeightTitleAndDate_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("date");
    QTest::addColumn<double>("level");
    // From a chart height of 150 the title takes 10 off the level axis and 20 off the depth axis,
    // and the date takes 10 off both. With both on, level is 150 - 10 - 10 = 130 and depth 150 -
    // 20 - 10 = 120.
    QTest::addColumn<double>("depth");
    QTest::newRow("title and date") << true << true << 130.0 << 120.0;
    QTest::newRow("neither") << false << false << 150.0 << 150.0;
    QTest::newRow("title only") << true << false << 140.0 << 130.0;
    QTest::newRow("date only") << false << true << 140.0 << 140.0;
}

void GraphSettingQTest::axisLengthsFollowHeightTitleAndDate()
{
    QFETCH(bool, title);
    QFETCH(bool, date);
    QFETCH(double, level);
    QFETCH(double, depth);
    ChartDialogWorld world(1);
    world.chart().SizeY = 150;
    world.chart().TitleFlag = title;
    world.chart().DateType = date ? 1 : 0;
    OpenDialog open(world);
    auto& ui = open.ui();
    QCOMPARE(number(ui.txt水位軸長), level);
    QCOMPARE(number(ui.txt雨量軸長), level);
    QCOMPARE(number(ui.txt深度軸長), depth);
    // A click on the title switch recomputes them at once.
    ui.chkTitle->click();
    // The click reverses the title row's effect: a title switched off gives 10 back to the level
    // axis, one switched on takes them away.
    QCOMPARE(number(ui.txt水位軸長), title ? level + 10 : level - 10);
    QCOMPARE(number(ui.txt深度軸長), title ? depth + 20 : depth - 20);
}

void GraphSettingQTest::defaultsFromDrilledDepthAndLargestChange_data()
{
    QTest::addColumn<double>("surveyLargest");
    QTest::addColumn<double>("measured");
    // The largest change is taken over the survey's value and the measurements without sign. Both
    // rows come to 7.3, once from a measurement of -7.3 against 5 and once from the survey against
    // 4.
    QTest::newRow("a measurement holds -7.3") << 5.0 << -7.3;
    QTest::newRow("the survey holds 7.3") << 7.3 << 4.0;
}

void GraphSettingQTest::defaultsFromDrilledDepthAndLargestChange()
{
    QFETCH(double, surveyLargest);
    QFETCH(double, measured);
    ChartDialogWorld world(1);
    CurrentSurvey.Detail.変動量最大値 = surveyLargest;
    // Replaces the second of the three measurements; the others stay at 1 and 3, below either
    // candidate.
    CurrentSurvey.MeasurementList[2].変動量 = measured;
    PlannerMeasurementCount = 40;  // more than the list holds: read no further than its end
    // With a title, 140 leaves 120 for the depth axis and 130 for the level axis, which the
    // defaults below depend on.
    world.chart().SizeY = 140;
    world.chart().TitleFlag = true;
    // Kind 0 leaves the axis pages at their defaults, so each can be read without a stored value
    // covering it.
    world.chart().GraphType = 0;
    OpenDialog open(world);
    auto& ui = open.ui();
    QCOMPARE(number(ui.txt深度軸長), 120.0);
    // The world's drilled depth of 23.5 rounded up to a whole step of 2.
    QCOMPARE(number(ui.txt深度Max), 24.0);
    QCOMPARE(number(ui.txt深度Step), 2.0);
    QCOMPARE(ui.txt深度Grid->currentText(), QStringLiteral("1/2"));
    // 7.3 gives five steps of 2, as in the arithmetic without a window.
    QCOMPARE(number(ui.txt変動量Max), 10.0);
    QCOMPARE(number(ui.txt変動量Step), 2.0);
    QCOMPARE(number(ui.txt変動量軸長), 10.0);
    // Water level: axis 130 mm gives 13 divisions of 2 m.
    QCOMPARE(number(ui.txt水位Max), 26.0);
    QCOMPARE(number(ui.txt水位Min), 0.0);
    QCOMPARE(ui.cbo水位点種->currentText(), QStringLiteral("●"));
    QCOMPARE(ui.cbo水位線色->currentText(), ui.cbo水位線色->itemText(3));
    QCOMPARE(ui.cbo累積雨量軸->currentText(), QStringLiteral("10倍"));
    QCOMPARE(number(ui.txt実効雨量逓減係数), 0.8);
}

void GraphSettingQTest::anotherKindShowsItsDefaults()
{
    ChartDialogWorld world(1);
    world.chart().GraphType = 1;
    // The water level and rainfall kinds share this axis field, so its meaning changes with the
    // kind.
    world.chart().AxisY.Max = 55;
    world.chart().SizeY = 100;
    OpenDialog open(world);
    QCOMPARE(number(open.ui().txt水位Max), 55.0);
    QCOMPARE(number(open.ui().txt雨量Max), 200.0);  // the rainfall page holds its defaults
    open.ui().cboGraphType->setCurrentIndex(2);
    QVERIFY(!open.ui().fraGraphType_2->isHidden());
    // After the switch the rainfall page is the one read back, and its default 200 replaces the
    // water level's 55.
    open.readBack();
    QCOMPARE(world.chart().GraphType, 2);
    QCOMPARE(world.chart().AxisY.Max, 200.0);
}

void GraphSettingQTest::seriesSwitchClickedStaysAfterCancel()
{
    ChartDialogWorld world(1);
    world.chart().GraphType = 3;
    OpenDialog open(world);
    QVERIFY(!world.chart().Series[2].Flag);
    // A click writes to the working copy at once, without OK, whereas filling the boxes from code
    // does not.
    open.ui().chk変動量Y->click();
    QVERIFY(world.chart().Series[2].Flag);
    open.ui().chk変動量X->click();  // the record had X off, so the box opened unticked
    QVERIFY(world.chart().Series[1].Flag);
    open.ui().cmdCancel->click();
    QCOMPARE(open.dialog->pbRetuen, 0);
    // Cancel only sets the answer to 0; it does not undo what the click already wrote.
    QVERIFY(world.chart().Series[2].Flag);
}

void GraphSettingQTest::okMarksTheSurveyAndCloseBoxAnswersZero()
{
    ChartDialogWorld world(2);
    {
        // The inner block destroys the first dialog before the second opens on the same chart.
        OpenDialog open(world);
        open.dialog->show();
        // The close box counts as Cancel, so the survey is not marked as changed.
        open.dialog->close();
        QCOMPARE(open.dialog->pbRetuen, 0);
        QCOMPARE(CurrentSurvey.Modified, int16_t(0));
    }
    OpenDialog open(world);
    open.dialog->show();
    open.ui().cmdOK->click();
    QCOMPARE(open.dialog->pbRetuen, 1);
    QVERIFY(open.dialog->isHidden());
    // The flag is a 16-bit number in which -1 stands for true, so it is compared with -1 and not
    // with 1.
    QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
}

void GraphSettingQTest::missingStationLeavesThePlaceEmpty()
{
    ChartDialogWorld world(1);
    CurrentSurvey.Detail.雨量観測所№ = 4321;
    // Built without the binder, so the empty station box comes from the dialog's own constructor.
    frmGraphSetting dialog;
    QVERIFY(dialog.ui().txt雨量観測所->text().isEmpty());
    QCOMPARE(dialog.ui().cboGraphType->currentIndex(), 0);
}

void GraphSettingQTest::lineTypePickerOpensOnThePictureAndMovesOn()
{
    ChartDialogWorld world(1);
    world.chart().GraphType = 1;
    world.chart().Series[1].LineType = 2;
    OpenDialog open(world);
    auto& ui = open.ui();
    open.dialog->show();
    // Focus is given only in an active window; without this wait the focus checks below could fail
    // at random.
    QVERIFY(QTest::qWaitForWindowActive(open.dialog.get()));
    // The picture carries its line type as text in its tag, and the drop-down is hidden until the
    // picture is clicked.
    QCOMPARE(ControlTag(ui.img水位線種), QStringLiteral("2"));
    QVERIFY(ui.cbo水位線種->isHidden());
    QTest::mouseClick(ui.img水位線種, Qt::LeftButton);
    QVERIFY(!ui.cbo水位線種->isHidden());
    // The list appears exactly over the picture and starts on its line type.
    QCOMPARE(ui.cbo水位線種->geometry(), ui.img水位線種->geometry());
    QCOMPARE(ui.cbo水位線種->currentIndex(), 2);
    QVERIFY(ui.cbo水位線種->hasFocus());
    // Dropped down, the list is gone through with the arrows and Enter takes the line type.
    QTest::keyClick(ui.cbo水位線種, Qt::Key_F4);
    QAbstractItemView* items = ui.cbo水位線種->view();
    // The popup opens through the event loop, so the check is repeated until it shows.
    QTRY_VERIFY(items->isVisible());
    // Two steps down from entry 2 lead to 4, which Enter then writes to the picture's tag.
    QTest::keyClick(items, Qt::Key_Down);
    QTest::keyClick(items, Qt::Key_Down);
    QTest::keyClick(items, Qt::Key_Return);
    QCOMPARE(ControlTag(ui.img水位線種), QStringLiteral("4"));
    // The list is hidden only after the key event has been handled, hence the waiting check.
    QTRY_VERIFY(ui.cbo水位線種->isHidden());
    // (Offscreen, the closed drop-down stays the active window: the dialog's own focus is asked.)
    QCOMPARE(open.dialog->focusWidget(), static_cast<QWidget*>(ui.txt水位線幅));
    // Until now only the picture holds the new type; reading back stores it in the chart.
    open.readBack();
    QCOMPARE(world.chart().Series[1].LineType, 4);
}

QTEST_MAIN(GraphSettingQTest)
#include "GraphSettingQTest.moc"
