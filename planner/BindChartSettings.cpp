/*
 * Exchanges one chart's settings between its record and the settings dialog, using a single list
 * of bindings for both directions. Mode 1 takes the chart type from the record to the dialog;
 * other modes take it from the dialog, and the same mode is handed to each field binding.
 * BindChartSettings handles the status bar and the common fields first, then settles the chart
 * type, since that type decides which group of fields is bound last.
 */
#include "BindChartSettings.h"

#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "KeyedStatusBar.h"
#include "OpenSurveyState.h"
#include "StringSub01.h"
#include "frmGraphSetting.h"
#include "ui_frmGraphSetting.h"

namespace {

const QString SurveyKey = QStringLiteral("調査ID");
const QString SheetKey = QStringLiteral("図面№");
const QString ChartKey = QStringLiteral("グラフ№");

// Runs in both directions: the panels only tell the user which survey, sheet and chart the dialog
// belongs to.
void bindStatusPanels(int16_t chartNo, QWidget* planner, KeyedStatusBar* bar)
{
    // The planner's bar is found by its object name, so renaming that widget would leave source
    // null and cut off the survey and sheet values.
    const auto* source = planner ? planner->findChild<KeyedStatusBar*>(QStringLiteral("sbStatusBar")) : nullptr;
    SetStatusPanelValue(bar, SurveyKey, GetStatusPanelValue(source, SurveyKey));
    SetStatusPanelValue(bar, SheetKey, GetStatusPanelValue(source, SheetKey));
    bar->setPanelText(ChartKey, ChartKey + QStringLiteral(":") + FormatFixedWidth(chartNo, QStringLiteral("##0")));
}

// These fields do not depend on the chart type, so they can be bound before it is known.
void bindCommon(int32_t mode, GraphChartRecord& chart, Ui::frmGraphSetting& ui)
{
    BindText(mode, chart.Title, ui.txtグラフタイトル);
    BindNumber(mode, chart.TitleSize, ui.txtグラフタイトルSize);
    BindFormattedNumber(mode, chart.OffsetX, ui.txt位置X, -6);
    BindFormattedNumber(mode, chart.OffsetY, ui.txt位置Y, -6);
    BindFormattedNumber(mode, chart.SizeX, ui.txtWidth, -6);
    BindFormattedNumber(mode, chart.SizeY, ui.txtHeight, -6);
    BindCheckValue(mode, chart.TitleFlag, ui.chkTitle);
    BindCheckValue(mode, chart.FrameFlag, ui.chkFrame);
    BindCheckInteger(mode, chart.DateType, ui.chkViewDate);
}

void bindWaterLevel(int32_t mode, GraphChartRecord& chart, Ui::frmGraphSetting& ui)
{
    // The water level line uses entry 1; nothing in these bindings touches entry 0 of Series.
    SeriesStyle& s = chart.Series[1];
    BindFormattedNumber(mode, chart.AxisY.Min, ui.txt水位Min);
    BindFormattedNumber(mode, chart.AxisY.Max, ui.txt水位Max);
    BindFormattedNumber(mode, chart.AxisY.Step, ui.txt水位Step);
    BindListIndex(mode, chart.AxisY.Grid, ui.cbo水位Grid);
    BindListIndex(mode, s.LineType, ui.cbo水位線種);
    BindFormattedNumber(mode, s.LineWidth, ui.txt水位線幅);
    BindColorIndex(mode, s.LineColor, ui.cbo水位線色);
    BindTextValue(mode, s.Mark, ui.cbo水位点種);
    BindFormattedNumber(mode, s.MarkSize, ui.txt水位点寸);
    BindColorIndex(mode, s.MarkColor, ui.cbo水位点色);
}

void bindRainfall(int32_t mode, GraphChartRecord& chart, Ui::frmGraphSetting& ui)
{
    // Entry 2 holds the cumulative rainfall and entry 3 the effective rainfall, while entry 1
    // lends only its line color. Changing these positions would give existing records the wrong
    // styles.
    SeriesStyle& cumulative = chart.Series[2];
    SeriesStyle& effective = chart.Series[3];
    // No minimum is bound for rainfall, so AxisY.Min keeps what the record holds.
    BindFormattedNumber(mode, chart.AxisY.Max, ui.txt雨量Max);
    BindFormattedNumber(mode, chart.AxisY.Step, ui.txt雨量Step);
    BindListIndex(mode, chart.AxisY.Grid, ui.cbo雨量Grid);
    BindColorIndex(mode, chart.Series[1].LineColor, ui.cbo雨量線色);
    BindCheckValue(mode, cumulative.Flag, ui.chk累積雨量);
    BindListIndex(mode, cumulative.LineType, ui.cbo累積雨量線種);
    BindFormattedNumber(mode, cumulative.LineWidth, ui.txt累積雨量線幅);
    BindColorIndex(mode, cumulative.LineColor, ui.cbo累積雨量線色);
    BindListIndex(mode, chart.累積雨量軸, ui.cbo累積雨量軸);
    BindCheckValue(mode, effective.Flag, ui.chk実効雨量);
    BindListIndex(mode, effective.LineType, ui.cbo実効雨量線種);
    BindFormattedNumber(mode, effective.LineWidth, ui.txt実効雨量線幅);
    BindColorIndex(mode, effective.LineColor, ui.cbo実効雨量線色);
    BindFormattedNumber(mode, chart.逓減係数, ui.txt実効雨量逓減係数);
    BindFormattedNumber(mode, chart.影響日数, ui.txt実効雨量影響日数);
}

void bindChangeChart(int32_t mode, GraphChartRecord& chart, Ui::frmGraphSetting& ui)
{
    // Depth belongs to the Y axis and the amount of change to the X axis.
    BindFormattedNumber(mode, chart.AxisY.Max, ui.txt深度Max);
    BindFormattedNumber(mode, chart.AxisY.Step, ui.txt深度Step);
    // Despite its txt prefix, this control is bound by list index, as the cbo grid controls are.
    BindListIndex(mode, chart.AxisY.Grid, ui.txt深度Grid);
    BindFormattedNumber(mode, chart.AxisX.Max, ui.txt変動量Max);
    BindFormattedNumber(mode, chart.AxisX.Step, ui.txt変動量Step);
    BindListIndex(mode, chart.AxisX.Grid, ui.txt変動量Grid);
    BindFormattedNumber(mode, chart.AxisX.Len, ui.txt変動量軸長);
    BindCheckValue(mode, chart.ZeroLine, ui.chkZeroLine);
    BindCheckValue(mode, chart.Overwrite, ui.chkOverwrite);
    BindListIndex(mode, chart.ScaleType, ui.cboScaleType);

    // Only types 3 and 4 under planner kind 1 have separate X, Y and XY lines. Types 5 and 6, and
    // types 3 and 4 under another planner kind, go on to the single line below.
    if (PlannerKind == 1 && (chart.GraphType == 3 || chart.GraphType == 4)) {
        const struct {
            QCheckBox* flag;
            QComboBox* type;
            FormattedNumberBox* width;
            QComboBox* color;
        } components[] = {{ui.chk変動量X, ui.cbo変動量線種X, ui.txt変動量線幅X, ui.cbo変動量線色X},
                          {ui.chk変動量Y, ui.cbo変動量線種Y, ui.txt変動量線幅Y, ui.cbo変動量線色Y},
                          {ui.chk変動量XY, ui.cbo変動量線種XY, ui.txt変動量線幅XY, ui.cbo変動量線色XY}};
        // The row order fixes the place in the record: X goes to Series[1], Y to Series[2] and XY
        // to Series[3]. Reordering the rows would attach stored styles to other components.
        for (size_t i = 0; i < 3; ++i) {
            SeriesStyle& s = chart.Series[i + 1];
            BindCheckValue(mode, s.Flag, components[i].flag);
            BindListIndex(mode, s.LineType, components[i].type);
            BindFormattedNumber(mode, s.LineWidth, components[i].width);
            BindColorIndex(mode, s.LineColor, components[i].color);
        }
        return;
    }
    SeriesStyle& line = chart.Series[1];
    // The single line has no check box bound to it, so its flag is set here whatever the mode;
    // even filling the dialog changes the record.
    line.Flag = true;
    BindListIndex(mode, line.LineType, ui.cbo変動方向線種);
    BindFormattedNumber(mode, line.LineWidth, ui.txt変動方向線幅);
    BindColorIndex(mode, line.LineColor, ui.cbo変動方向線色);
}

} // namespace

void BindChartSettings(int32_t mode, int16_t chartNo, GraphChartRecord& chart, QWidget* planner,
                       frmGraphSetting* dialog)
{
    // Done before the dialog test, so a record with title size 0 gets 5 even when there is no
    // dialog.
    if (chart.TitleSize < 1)
        chart.TitleSize = 5;
    if (!dialog)
        return;
    Ui::frmGraphSetting& ui = dialog->ui();
    bindStatusPanels(chartNo, planner, ui.sbStatusBar);
    bindCommon(mode, chart, ui);

    if (mode == 1) {
        // A type outside the list selects the first entry, while the record keeps its own value.
        // With four entries, type 5 shows entry 0, yet the switch below still goes by 5.
        const bool offered = chart.GraphType >= 0 && chart.GraphType < ui.cboGraphType->count();
        ui.cboGraphType->setCurrentIndex(offered ? chart.GraphType : 0);
        // Runs once the type is selected and before that type's fields are bound; placed after the
        // switch, it would act on a dialog already filled.
        dialog->InitAll();
    } else {
        // With nothing selected the index is -1, which matches no case below, so only the common
        // fields are bound.
        chart.GraphType = ui.cboGraphType->currentIndex();
    }

    switch (chart.GraphType) {
    case 1: bindWaterLevel(mode, chart, ui); break;
    case 2: bindRainfall(mode, chart, ui); break;
    // Types 3 to 6 share one function, which separates them further by planner kind.
    case 3:
    case 4:
    case 5:
    case 6: bindChangeChart(mode, chart, ui); break;
    default: break;
    }
}
