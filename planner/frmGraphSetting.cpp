/*
 * Runs the settings dialog of one chart: it shows the page that suits the chosen graph kind, fits
 * the window to it and works out axis lengths and default values. The constructor fills the lists
 * and then connects the controls; the first show arranges the page, and a change of kind or of the
 * overwrite tick arranges it again. Axis lengths follow from the height, title and date controls,
 * and some defaults are derived from those lengths. The caller reads the controls after OK, but
 * the three series tick boxes write straight into PlannerSheets.
 */
#include "frmGraphSetting.h"

#include "BindSeriesStyles.h"
#include "ChartPanels.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "DataBaseAccessRainfall.h"
#include "DropPicture.h"
#include "GraphSettingLayout.h"
#include "LineTypePicker.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "RegSub01.h"
#include "SmallestWindow.h"
#include "Twips.h"
#include "ValueMarkers.h"
#include "Permeate.h"
#include "WindowKeys.h"
#include "frmDataLine.h"
#include "ui_frmGraphSetting.h"

#include <QEvent>

namespace {

const QString FormName = QStringLiteral("frmGraphSetting");

// A number into a number box, shown as the binders show it.
void setBoxNumber(FormattedNumberBox* box, double value)
{
    BindFormattedNumber(1, value, box);
}

TwipsRect twipsOf(const QWidget* w)
{
    return PixelsToTwips(w->geometry());
}

// The x position stays in pixels, so repeated calls cannot shift the control sideways by rounding.
void setTop(QWidget* w, double twips)
{
    w->move(w->x(), TwipsToPixelsY(twips));
}

void setHeight(QWidget* w, double twips)
{
    w->resize(w->width(), TwipsToPixelsY(twips));
}

// Kinds 1 (傾斜計) and 2 (パイプ歪み計) are those for which this dialog takes the station, the depth and
// the largest change from CurrentSurvey.
bool surveyKind(int32_t kind)
{
    return kind == 1 || kind == 2;
}

} // namespace

frmGraphSetting::frmGraphSetting(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmGraphSetting>())
{
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    CreatePermeate(this);
    AddChartStatusPanels(m_ui->sbStatusBar);

    keepControlsWhole();
    RestoreFormPosition(this, FormName);
    m_ui->sstGraphType->setTabHeight(1);
    // For other kinds the graph kind list is not filled here, and the rainfall station number
    // stays what it was.
    if (surveyKind(PlannerKind)) {
        m_ui->lbl測定type->setText(PlannerKind == 1 ? QStringLiteral("傾斜計") : QStringLiteral("パイプ歪み計"));
        FillGraphTypeCombo(m_ui->cboGraphType, PlannerKind);
        m_ui->cboGraphType->setCurrentIndex(0);
        // Must come before the station is loaded below, which goes by this number.
        CurrentRainfallStationNo = CurrentSurvey.Detail.雨量観測所№;
    }
    // A station that cannot be loaded leaves the place name empty; the dialog opens anyway.
    const bool loaded = LoadSaveRainfallStation(LoadStationOp, CurrentRainfallStationNo, CurrentRainfallStation);
    m_ui->txt雨量観測所->setText(loaded ? CurrentRainfallStation.Head.観測場所名 : QString());
    // The lists are filled before the controls are connected, so filling them sets off no
    // rearranging or recalculation.
    fillLists();
    connectControls();
    // The page is not arranged here but at the first show, when the caller has had the chance to
    // fill the controls.
    m_firstActivation = true;
}

frmGraphSetting::~frmGraphSetting()
{
    // The filter reads m_ui, which goes before the child widgets do; a late loss of focus in the
    // height box must not come back to it.
    m_ui->txtHeight->removeEventFilter(this);
    SaveFormPosition(this, FormName);
}

void frmGraphSetting::fillLists()
{
    // The two txt…Grid controls are combo boxes as well, despite their prefix.
    for (QComboBox* grid : {m_ui->cbo水位Grid, m_ui->cbo雨量Grid, m_ui->txt深度Grid, m_ui->txt変動量Grid})
        FillScaleRatioCombo(grid);
    for (QComboBox* lineType : {m_ui->cbo水位線種, m_ui->cbo累積雨量線種, m_ui->cbo実効雨量線種, m_ui->cbo変動量線種X,
                                m_ui->cbo変動量線種Y, m_ui->cbo変動量線種XY, m_ui->cbo変動方向線種})
        FillLineTypeCombo(lineType);
    for (QComboBox* color : {m_ui->cbo水位線色, m_ui->cbo水位点色, m_ui->cbo雨量線色, m_ui->cbo累積雨量線色,
                             m_ui->cbo実効雨量線色, m_ui->cbo変動量線色X, m_ui->cbo変動量線色Y, m_ui->cbo変動量線色XY,
                             m_ui->cbo変動方向線色})
        FillColorCombo(color);
    FillMarkTypeCombo(m_ui->cbo水位点種);
    m_ui->cbo累積雨量軸->clear();
    // The order matters, since the defaults choose by index: Init雨量 takes index 3, which is "10倍".
    m_ui->cbo累積雨量軸->addItems({QStringLiteral("２倍"), QStringLiteral("３倍"), QStringLiteral("５倍"),
                                  QStringLiteral("10倍"), QStringLiteral("20倍")});
    m_ui->cboScaleType->clear();
    m_ui->cboScaleType->addItems({QStringLiteral("共通スケール"), QStringLiteral("測定毎")});
    // Pattern 1 goes with list index 1, which the Init methods choose for these lines, so picture
    // and list agree from the start.
    for (QLabel* image : {m_ui->img水位線種, m_ui->img累積雨量線種, m_ui->img実効雨量線種, m_ui->img変動量線種X,
                          m_ui->img変動量線種Y, m_ui->img変動量線種XY, m_ui->img変動方向線種})
        ShowPatternImage(image, 1);
}

void frmGraphSetting::connectControls()
{
    const std::pair<DropPicture*, DropList*> pickers[] = {
        {m_ui->img水位線種, m_ui->cbo水位線種},         {m_ui->img累積雨量線種, m_ui->cbo累積雨量線種},
        {m_ui->img実効雨量線種, m_ui->cbo実効雨量線種}, {m_ui->img変動量線種X, m_ui->cbo変動量線種X},
        {m_ui->img変動量線種Y, m_ui->cbo変動量線種Y},   {m_ui->img変動量線種XY, m_ui->cbo変動量線種XY},
        {m_ui->img変動方向線種, m_ui->cbo変動方向線種}};
    // A new line type needs its picture and list paired in this table, or a click on the picture
    // opens nothing.
    for (const auto& [image, list] : pickers)
        ConnectLineTypePicker(image, list);
    // The direction colour list stays where it is after a choice.
    for (DropList* color : {static_cast<DropList*>(m_ui->cbo雨量線色), static_cast<DropList*>(m_ui->cbo実効雨量線色),
                            static_cast<DropList*>(m_ui->cbo水位線色), static_cast<DropList*>(m_ui->cbo水位点色),
                            static_cast<DropList*>(m_ui->cbo変動量線色X), static_cast<DropList*>(m_ui->cbo変動量線色XY),
                            static_cast<DropList*>(m_ui->cbo変動量線色Y), static_cast<DropList*>(m_ui->cbo累積雨量線色)})
        MoveFocusOnWhenClosed(color);

    // These signals also fire when the program sets the kind or the tick, so the page follows when
    // the dialog is filled from a chart.
    connect(m_ui->cboGraphType, &QComboBox::currentIndexChanged, this, [this] { ArrangeForGraphKind(); });
    connect(m_ui->chkOverwrite, &QCheckBox::toggled, this, [this] { ArrangeForGraphKind(); });
    connect(m_ui->sstGraphType, &QTabWidget::tabBarClicked, this, [this] { ArrangeForGraphKind(); });
    // QCheckBox emits clicked only for the user, so ticks set while the dialog is filled do not
    // replace the axis lengths filled in with them.
    connect(m_ui->chkTitle, &QCheckBox::clicked, this, [this] { comp軸長(); });
    connect(m_ui->chkViewDate, &QCheckBox::clicked, this, [this] { comp軸長(); });
    // The lengths are recalculated when the height box loses the focus and not at each key, so a
    // half-typed height has no effect.
    m_ui->txtHeight->installEventFilter(this);

    // Only the user's clicks reach the working copy; the binder's filling does not.
    connect(m_ui->chk変動量X, &QCheckBox::clicked, this, [this](bool on) { writeSeriesFlag(1, on); });
    connect(m_ui->chk変動量Y, &QCheckBox::clicked, this, [this](bool on) { writeSeriesFlag(2, on); });
    connect(m_ui->chk変動量XY, &QCheckBox::clicked, this, [this](bool on) { writeSeriesFlag(3, on); });
    connect(m_ui->cmdDataLine_0, &QPushButton::clicked, this, [this] { editSeriesStyles(0); });
    connect(m_ui->cmdDataLine_1, &QPushButton::clicked, this, [this] { editSeriesStyles(1); });

    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        // Only a survey of kind 1 or 2 is marked as modified, and only on OK; the mark is set
        // whether or not a setting has changed.
        if (surveyKind(PlannerKind))
            CurrentSurvey.Modified = -1;
        pbRetuen = 1;
        hide();
    });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

bool frmGraphSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->txtHeight && event->type() == QEvent::FocusOut)
        comp軸長();
    // The event is passed on, so the box still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

void frmGraphSetting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show arranges the page; after that the signals of the controls do it.
    if (m_firstActivation) {
        ArrangeForGraphKind();
        m_firstActivation = false;
    }
}

void frmGraphSetting::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeStatusBar();
}

void frmGraphSetting::keepControlsWhole()
{
    SetSmallestClientSize(this, SmallestClientSize(this, {{}, {}, m_ui->sbStatusBar}));
}

void frmGraphSetting::placeStatusBar()
{
    auto* bar = m_ui->sbStatusBar;
    bar->setGeometry(0, height() - bar->height(), width(), bar->height());
}

// Any number other than 0 to 2 gives the last frame, so the caller has to reject a negative page
// first.
QFrame* frmGraphSetting::pageFrame(int page) const
{
    switch (page) {
    case 0: return m_ui->fraGraphType_0;
    case 1: return m_ui->fraGraphType_1;
    case 2: return m_ui->fraGraphType_2;
    default: return m_ui->fraGraphType_3;
    }
}

void frmGraphSetting::ArrangeForGraphKind()
{
    const int32_t k = m_ui->cboGraphType->currentIndex();
    const int page = GraphSettingPage(k);
    // A kind without a page leaves the window as it stands.
    if (page < 0)
        return;
    for (int p = 0; p <= 3; ++p) {
        // The frames not shown are disabled as well as hidden.
        pageFrame(p)->setEnabled(p == page);
        pageFrame(p)->setVisible(p == page);
    }
    m_ui->sstGraphType->setTab(page);
    if (page == 3) {
        // Kind 5 is the one kind on this page that has no overwrite tick box.
        m_ui->chkOverwrite->setVisible(k != 5);
        // Has to run before the tab height is set, because it gives page 3 the height that is read
        // there.
        arrangeChangePage(k);
    }
    constexpr double TabStripHeight = 1;
    setHeight(m_ui->sstGraphType, twipsOf(pageFrame(page)).height + TabStripHeight);
    // Read again after the resize, since the buttons hang from the new lower edge: tabs at 1500
    // with a page 4500 high put them at about 6001, the extra 1 being the tab strip.
    const TwipsRect tabs = twipsOf(m_ui->sstGraphType);
    setTop(m_ui->cmdCancel, tabs.top + tabs.height);
    setTop(m_ui->cmdOK, tabs.top + tabs.height);
    const TwipsRect ok = twipsOf(m_ui->cmdOK);
    // The smallest size is worked out again for the new page before the height is set, so that a
    // limit from a taller page does not hold the window open.
    keepControlsWhole();
    SetFormInnerHeight(this, ok.top + ok.height + StackGap + twipsOf(m_ui->sbStatusBar).height);
    // A resize places the bar anyway, but none comes when the new height equals the old.
    placeStatusBar();
    SaveFormPosition(this, FormName);
    RestoreFormPosition(this, FormName);
}

void frmGraphSetting::arrangeChangePage(int32_t kind)
{
    // The current sizes and states are gathered in twips, ArrangeChangePage works out the
    // positions from them alone, and the rest of the method applies its answer.
    ChangePageInput in;
    in.kind = kind;
    in.plannerKind = PlannerKind;
    in.overwriteTicked = m_ui->chkOverwrite->isChecked();
    in.overwriteTop = twipsOf(m_ui->chkOverwrite).top;
    in.overwriteHeight = twipsOf(m_ui->chkOverwrite).height;
    in.depthFrameHeight = twipsOf(m_ui->fra深度軸設定).height;
    in.seriesFrameHeight[0] = twipsOf(m_ui->fra変動_0).height;
    in.seriesFrameHeight[1] = twipsOf(m_ui->fra変動_1).height;
    const ChangePageArrangement a = ArrangeChangePage(in);

    m_ui->fra深度軸設定->setVisible(a.depthFrameVisible);
    m_ui->cboScaleType->setVisible(a.scaleTypeVisible);
    m_ui->lblScaleType->setVisible(a.scaleTypeVisible);
    // The zero line tick box is offered for each kind on this page, whatever the arrangement says
    // about the rest.
    m_ui->chkZeroLine->setVisible(true);
    setHeight(m_ui->fra変動量軸設定, a.changeFrameHeight);
    setTop(m_ui->fra深度軸設定, a.depthFrameTop);
    setTop(m_ui->fra変動量軸設定, a.changeFrameTop);

    // The two series frames take turns, so just one is shown; its number also decides which データライン
    // button follows dataLineVisible.
    QGroupBox* shown = a.seriesFrame == 0 ? m_ui->fra変動_0 : m_ui->fra変動_1;
    QGroupBox* other = a.seriesFrame == 0 ? m_ui->fra変動_1 : m_ui->fra変動_0;
    shown->setVisible(true);
    other->setVisible(false);
    if (a.seriesFrame == 1)
        shown->setTitle(QStringLiteral("変動量データ線設定"));
    setTop(shown, a.seriesFrameTop);
    // ArrangeForGraphKind reads this height back to size the tabs and the window.
    setHeight(m_ui->fraGraphType_3, a.pageHeight);
    (a.seriesFrame == 0 ? m_ui->cmdDataLine_0 : m_ui->cmdDataLine_1)->setVisible(a.dataLineVisible);
}

// Replaces the three lengths outright, including any the user has typed. The length of the 変動量
// axis is not derived from the height and stays as it is.
void frmGraphSetting::comp軸長()
{
    const AxisLengths lengths =
        ComputeAxisLengths(m_ui->txtHeight->value(), m_ui->chkTitle->isChecked(), m_ui->chkViewDate->isChecked());
    setBoxNumber(m_ui->txt水位軸長, lengths.waterLevel);
    setBoxNumber(m_ui->txt雨量軸長, lengths.rainfall);
    setBoxNumber(m_ui->txt深度軸長, lengths.depth);
}

void frmGraphSetting::InitAll()
{
    // Comes first because the water level and depth defaults below read the axis lengths it puts
    // into their boxes.
    comp軸長();
    Init孔内水位();
    Init雨量();
    Init傾斜計();
}

void frmGraphSetting::Init孔内水位()
{
    // The axis maximum and step depend on the drilled depth and on the length at which the axis is
    // drawn, so the length box must be filled by now.
    const AxisDefault axis = AxisDefaultForLength(CurrentSurvey.Detail.削孔深度, m_ui->txt水位軸長->value());
    setBoxNumber(m_ui->txt水位Min, 0);
    setBoxNumber(m_ui->txt水位Max, axis.max);
    setBoxNumber(m_ui->txt水位Step, axis.step);
    m_ui->cbo水位Grid->setCurrentIndex(0);
    m_ui->cbo水位線種->setCurrentIndex(1);
    setBoxNumber(m_ui->txt水位線幅, 1);
    m_ui->cbo水位線色->setCurrentIndex(3);
    // The mark is set by its text and not by an index, so it does not depend on the order of the
    // mark list.
    m_ui->cbo水位点種->setEditText(QStringLiteral("●"));
    setBoxNumber(m_ui->txt水位点寸, 2);
    m_ui->cbo水位点色->setCurrentIndex(3);
}

void frmGraphSetting::Init雨量()
{
    setBoxNumber(m_ui->txt雨量Max, 200);
    setBoxNumber(m_ui->txt雨量Step, 20);
    m_ui->cbo雨量Grid->setCurrentIndex(2);
    m_ui->cbo雨量線色->setCurrentIndex(3);
    m_ui->chk累積雨量->setChecked(true);
    m_ui->cbo累積雨量線種->setCurrentIndex(1);
    setBoxNumber(m_ui->txt累積雨量線幅, 2);
    m_ui->cbo累積雨量線色->setCurrentIndex(3);
    // Index 3 is "10倍" in the list filled by fillLists; a change of order there changes this
    // default.
    m_ui->cbo累積雨量軸->setCurrentIndex(3);
    m_ui->chk実効雨量->setChecked(false);
    m_ui->cbo実効雨量線種->setCurrentIndex(1);
    setBoxNumber(m_ui->txt実効雨量線幅, 2);
    m_ui->cbo実効雨量線色->setCurrentIndex(3);
    setBoxNumber(m_ui->txt実効雨量逓減係数, 0.8);
    setBoxNumber(m_ui->txt実効雨量影響日数, 30);
}

void frmGraphSetting::Init傾斜計()
{
    const bool known = surveyKind(PlannerKind);
    // Without a survey of a known kind the depth counts as 0, so AxisDefaultForLength alone
    // decides the axis.
    const AxisDefault depth = AxisDefaultForLength(known ? CurrentSurvey.Detail.削孔深度 : 0, m_ui->txt深度軸長->value());
    setBoxNumber(m_ui->txt深度Max, depth.max);
    setBoxNumber(m_ui->txt深度Step, depth.step);
    m_ui->txt深度Grid->setCurrentIndex(2);

    // MissingValue tells ChangeAxisDefault that there are no measured changes to fit the axis to.
    const AxisDefault change =
        ChangeAxisDefault(known ? LargestChange(CurrentSurvey, PlannerMeasurementCount) : MissingValue);
    setBoxNumber(m_ui->txt変動量Max, change.max);
    setBoxNumber(m_ui->txt変動量Step, change.step);
    m_ui->txt変動量Grid->setCurrentIndex(2);
    setBoxNumber(m_ui->txt変動量軸長, 10);

    m_ui->chkZeroLine->setChecked(false);
    // setChecked does not emit clicked, so these defaults do not reach PlannerSheets through
    // writeSeriesFlag.
    m_ui->chk変動量X->setChecked(true);
    m_ui->chk変動量Y->setChecked(false);
    m_ui->chk変動量XY->setChecked(false);
    const struct {
        QComboBox* type;
        FormattedNumberBox* width;
        QComboBox* color;
    } lines[] = {{m_ui->cbo変動量線種X, m_ui->txt変動量線幅X, m_ui->cbo変動量線色X},
                 {m_ui->cbo変動量線種Y, m_ui->txt変動量線幅Y, m_ui->cbo変動量線色Y},
                 {m_ui->cbo変動量線種XY, m_ui->txt変動量線幅XY, m_ui->cbo変動量線色XY},
                 {m_ui->cbo変動方向線種, m_ui->txt変動方向線幅, m_ui->cbo変動方向線色}};
    // Each line gets type 1, width 1 and colour index 3; the direction line is among them although
    // it has no tick box above.
    for (const auto& line : lines) {
        line.type->setCurrentIndex(1);
        setBoxNumber(line.width, 1);
        line.color->setCurrentIndex(3);
    }
}

void frmGraphSetting::writeSeriesFlag(int series, bool on)
{
    // The chart is found by the numbers shown in the status bar, so whoever fills the dialog must
    // set both panels for the tick boxes to take effect.
    const int32_t sheet = GetStatusPanelValue(m_ui->sbStatusBar, QStringLiteral("図面№"));
    const int32_t chart = GetStatusPanelValue(m_ui->sbStatusBar, QStringLiteral("グラフ№"));
    // The sheet is checked before its charts are looked at, because the second test indexes
    // PlannerSheets with it. If either number names no entry, the tick changes nothing here.
    if (!PlannerSheets.HasEntry(sheet) || !PlannerSheets[sheet].Charts.HasEntry(chart))
        return;
    // The callers pass 1 for X, 2 for Y and 3 for XY, used directly as the index; element 0 is not
    // written here.
    PlannerSheets[sheet].Charts[chart].Series[static_cast<size_t>(series)].Flag = on;
}

void frmGraphSetting::editSeriesStyles(int index)
{
    // Button 0 belongs to the first series frame and opens the grid with one row per depth and
    // component; button 1 opens the one with a row per measurement.
    const bool perDepth = index == 0;
    frmDataLine grid(this);
    BindSeriesStyles(1, this, &grid, perDepth);
    RunModalChild(this, &grid, 40);
    // The same perDepth goes into filling and reading back, since it decides what a grid row
    // stands for. After Cancel the grid is dropped unread.
    if (grid.pbRetuen == 1)
        BindSeriesStyles(0, this, &grid, perDepth);
}
