// The planner's sheet and chart edits on the working copy of the graph sheets.

#include "PlannerSheetEditor.h"

#include "GraphTypeNames.h"
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "StringSub01.h"

#include <algorithm>

namespace {

// The inner max keeps the upper bound at 1 or more, because std::clamp is undefined when the upper
// bound is below the lower. With count 3, n = 7 gives 3 and n = 0 gives 1; with count 0 the answer
// is 1.
int16_t clampTo(int16_t n, int16_t count)
{
    return std::clamp<int16_t>(n, 1, std::max<int16_t>(count, 1));
}

QString kindName(int32_t graphType)
{
    if (graphType < 1 || graphType >= int32_t(GraphTypeNames.size())) return QStringLiteral(" ------ ");
    return GraphTypeNames[size_t(graphType)];
}

} // namespace

PlannerSheetEditor::PlannerSheetEditor(EntryList<GraphSheetRecord>& sheets) : m_sheets(sheets)
{
}

// Reading the number can change the list and the stored number, so this is not a const query. If 3
// was current and two sheets are left, it returns 2 and keeps it.
int16_t PlannerSheetEditor::CurrentSheetNo()
{
    if (m_sheets.UpperBound() == 0) AddSheet();
    m_sheetNo = clampTo(m_sheetNo, SheetCount());
    return m_sheetNo;
}

void PlannerSheetEditor::setCurrentSheetNo(int16_t n)
{
    // The raw number is stored first and then put in range by the getter.
    m_sheetNo = n;
    CurrentSheetNo();
}

GraphSheetRecord& PlannerSheetEditor::CurrentSheet()
{
    return m_sheets[CurrentSheetNo()];
}

int16_t PlannerSheetEditor::ChartCount()
{
    return int16_t(CurrentSheet().Charts.UpperBound());
}

int16_t PlannerSheetEditor::CurrentChartNo()
{
    // CurrentSheet runs first and guarantees a sheet, so AddChart has one to append to.
    if (CurrentSheet().Charts.UpperBound() == 0) AddChart();
    m_chartNo = clampTo(m_chartNo, ChartCount());
    return m_chartNo;
}

void PlannerSheetEditor::setCurrentChartNo(int16_t n)
{
    m_chartNo = n;
    CurrentChartNo();
}

GraphChartRecord& PlannerSheetEditor::CurrentChart()
{
    // The chart number is settled before the list is indexed, because that call may append the
    // very chart it names.
    const int16_t chartNo = CurrentChartNo();
    return CurrentSheet().Charts[chartNo];
}

void PlannerSheetEditor::AddSheet()
{
    GraphSheetRecord sheet;
    InitGraphSheetRecord(sheet);
    // Without measurements the period stays as InitGraphSheetRecord left it.
    if (PlannerMeasurementCount > 0) {
        sheet.開始日時 = PlannerFirstDate;
        sheet.終了日時 = PlannerLastDate;
    }
    m_sheets.Append(sheet);
}

void PlannerSheetEditor::AddChart()
{
    GraphChartRecord chart;
    InitGraphChartRecord(chart);
    CurrentSheet().Charts.Append(chart);
}

bool PlannerSheetEditor::CopySheet(int source)
{
    if (!m_sheets.HasEntry(source)) return false;
    // A copy by value, taken before the list grows, does not depend on the entries staying where
    // they are.
    const GraphSheetRecord copy = m_sheets[source];
    AddSheet();
    // The fresh default sheet is overwritten whole, so the copy has the source's period and not
    // the planner's dates. The current sheet number is left alone.
    m_sheets[m_sheets.UpperBound()] = copy;
    return true;
}

// The current number is not touched here: after sheet 3 of 3 is deleted, the next CurrentSheetNo
// brings it down to 2.
bool PlannerSheetEditor::DeleteSheet(int chosen)
{
    if (!m_sheets.HasEntry(chosen)) return false;
    m_sheets.Remove(chosen);
    if (m_sheets.UpperBound() == 0) AddSheet();
    return true;
}

bool PlannerSheetEditor::CopyChart(int source)
{
    // This reference outlives AddChart below, because a sheet exists by now and only the chart
    // list inside it grows.
    EntryList<GraphChartRecord>& charts = CurrentSheet().Charts;
    if (!charts.HasEntry(source)) return false;
    const GraphChartRecord copy = charts[source];
    AddChart();
    charts[charts.UpperBound()] = copy;
    return true;
}

bool PlannerSheetEditor::DeleteChart(int row)
{
    EntryList<GraphChartRecord>& charts = CurrentSheet().Charts;
    if (!charts.HasEntry(row)) return false;
    charts.Remove(row);
    if (charts.UpperBound() == 0) AddChart();
    return true;
}

QString PlannerSheetEditor::SheetComboText(int sheetNo)
{
    // The leading blank stands in the sign's place: 1 gives " 1" and -1 gives "-1".
    return (sheetNo < 0 ? QString() : QStringLiteral(" ")) + QString::number(sheetNo);
}

QString PlannerSheetEditor::SheetPanelText()
{
    return QStringLiteral("図面№:") + FormatFixedWidth(CurrentSheetNo(), QStringLiteral("##0"));
}

QString PlannerSheetEditor::ShownTitle()
{
    // The number is fetched before the title is referenced, since fetching it may append a sheet.
    const int16_t sheetNo = CurrentSheetNo();
    const QString& title = m_sheets[sheetNo].Title;
    return title.isEmpty() ? QStringLiteral("図面番号№") + SheetComboText(sheetNo) : title;
}

std::vector<QStringList> PlannerSheetEditor::ChartRows()
{
    // Called for its side effect: a sheet without charts gets one, so at least one row results.
    CurrentChartNo();
    std::vector<QStringList> rows;
    for (const GraphChartRecord& chart : CurrentSheet().Charts.Entries()) {
        QStringList cells{QString::number(rows.size() + 1), kindName(chart.GraphType)};
        if (chart.GraphType == 0) {
            // Five blanks keep the row at seven cells, so the columns match those of a filled
            // chart.
            cells << QString() << QString() << QString() << QString() << QString();
        } else {
            cells << chart.Title << NumberToText(chart.OffsetX) << NumberToText(chart.OffsetY)
                  << NumberToText(chart.SizeX) << NumberToText(chart.SizeY);
        }
        rows.push_back(cells);
    }
    return rows;
}
