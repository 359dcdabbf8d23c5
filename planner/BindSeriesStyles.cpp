/*
 * Carries line and mark styles between the graph sheet records and a style grid, with the open
 * survey deciding how many rows there are. BindSeriesStyles first copies three status panels into
 * the window, picking up the sheet and chart numbers on the way, and then branches on the mode.
 * writeRow and readRow share one column layout, so a column moved in one has to move in the other.
 * A fill has to come before a read-back, because the fill is what sizes the grid.
 */
#include "BindSeriesStyles.h"

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "GridCtrl02.h"
#include "KeyedStatusBar.h"
#include "LeadingNumber.h"
#include "OpenSurveyState.h"
#include "PatternFormatter.h"
#include "SheetSelection.h"
#include "StringSub01.h"
#include "frmDataLine.h"
#include "ui_frmDataLine.h"

#include <QRegularExpression>

namespace {

constexpr double ShownRow = 360;  // twips
const QString ComponentNames[] = {QString(), QStringLiteral("Ｘ"), QStringLiteral("Ｙ"), QStringLiteral("合成")};

// The flag lists are indexed by the 1-based row number itself; a number past the end counts as not
// selected.
bool flagAt(const std::vector<bool>& flags, int k)
{
    return k >= 0 && size_t(k) < flags.size() && flags[size_t(k)];
}

void writeRow(FlexGrid* grid, int row, const QString& name, const LineStyle& line, const MarkStyle& mark)
{
    grid->setTextMatrix(row, 0, QString::number(row));
    SetColorButtonCell(grid, row, 4);
    SetColorButtonCell(grid, row, 7);
    grid->setTextMatrix(row, 1, name);
    grid->setTextMatrix(row, 2, QString::number(line.LineType));
    SetPatternCell(grid, row, 2);
    grid->setTextMatrix(row, 3, QString::number(line.LineWidth));
    grid->setCellBackColor(row, 4, StyleColorForGrid(line.LineColor));
    grid->setTextMatrix(row, 5, mark.MarkChar);
    grid->setTextMatrix(row, 6, QString::number(mark.MarkSize));
    grid->setCellBackColor(row, 7, StyleColorForGrid(mark.MarkColor));
}

void readNumber(const QString& text, int16_t& value)
{
    // A rejected text comes back as -1 and leaves value untouched. The cast cannot overflow,
    // because StyleNumberHigh is the largest int16_t.
    if (const int32_t n = ReadStyleNumber(text); n >= 0)
        value = static_cast<int16_t>(n);
}

void readRow(const FlexGrid* grid, int row, LineStyle& line, MarkStyle& mark)
{
    readNumber(grid->textMatrix(row, 2), line.LineType);
    readNumber(grid->textMatrix(row, 3), line.LineWidth);
    line.LineColor = grid->cellBackColor(row, 4);
    mark.MarkChar = grid->textMatrix(row, 5);
    readNumber(grid->textMatrix(row, 6), mark.MarkSize);
    mark.MarkColor = grid->cellBackColor(row, 7);
}

} // namespace

int32_t StyleColorForGrid(int32_t color)
{
    return color == 0 ? 1 : color;
}

int32_t ReadStyleNumber(const QString& text)
{
    // Five digits at most keep toInt far from overflow. Of the texts matched here, "12" and "+12"
    // give 12, "-3", "1.5" and an empty one give -1, and "40000" matches but fails the limit
    // below.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\+?(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = whole.match(Runtime::AsciiNumberText(text));
    if (!m.hasMatch())
        return -1;
    const int32_t n = m.captured(1).toInt();
    return n <= StyleNumberHigh ? n : -1;
}

void BindSeriesStyles(int32_t mode, QWidget* source, frmDataLine* window, bool perDepth)
{
    if (!window)
        return;
    Ui::frmDataLine& ui = window->ui();
    const auto* from = source ? source->findChild<KeyedStatusBar*>(QStringLiteral("sbStatusBar")) : nullptr;
    int32_t s = 0;
    int32_t g = 0;
    for (const QString& key : {QStringLiteral("調査ID"), QStringLiteral("図面№"), QStringLiteral("グラフ№")}) {
        const int32_t value = GetStatusPanelValue(from, key);
        SetStatusPanelValue(ui.sbStatusBar, key, value);
        if (key == QStringLiteral("図面№"))
            s = value;
        else if (key == QStringLiteral("グラフ№"))
            g = value;
    }

    const SurveyRecord& survey = CurrentSurvey;
    const int M = survey.MeasurementList.UpperBound();
    // Depth rows are counted on the first measurement alone; without measurements D is 0 and a
    // fill leaves just row 0.
    const int D = M >= 1 ? survey.MeasurementList[1].Rows.UpperBound() : 0;
    const int n = perDepth ? D : M;
    const int components = perDepth ? 3 : 1;
    FlexGrid* grid = ui.gridDataLine;
    ui.lbl名称->setText(perDepth ? QStringLiteral("測定深度") : QStringLiteral("測 定 日"));
    if (mode == 1)
        grid->setRows(components * n + 1);
    if (!PlannerSheets.HasEntry(s))
        return;
    GraphSheetRecord& sheet = PlannerSheets[s];

    if (mode != 1) {
        for (int c = 1; c <= components; ++c)
            for (int k = 1; k <= n; ++k) {
                // With D = 12, component 2 and depth 3 give row 1 x 12 + 3 = 15.
                const int row = (c - 1) * n + k;
                if (row >= grid->rows())
                    continue;
                // The read-back does not enlarge a line table, so rows beyond its end are passed
                // over.
                if (perDepth && k <= sheet.DepthLines.DepthUpperBound())
                    readRow(grid, row, sheet.DepthLines(c, k).Line, sheet.DepthLines(c, k).Mark);
                else if (!perDepth && sheet.MeasurementLines.HasEntry(k))
                    readRow(grid, row, sheet.MeasurementLines[k].Line, sheet.MeasurementLines[k].Mark);
            }
        return;
    }

    // The loop below indexes the line table up to n unchecked, so the table has to reach that far
    // first.
    if (perDepth && sheet.DepthLines.DepthUpperBound() < D)
        sheet.DepthLines.Resize(D);
    if (!perDepth && sheet.MeasurementLines.UpperBound() < M)
        sheet.MeasurementLines.Resize(M);
    DecodeSheetSelection(sheet, survey.MeasurementList);
    // Without such a chart the pointer stays null, and in the per-depth grid each row ends up
    // hidden.
    const GraphChartRecord* chart = sheet.Charts.HasEntry(g) ? &sheet.Charts[g] : nullptr;

    for (int c = 1; c <= components; ++c)
        for (int k = 1; k <= n; ++k) {
            const int row = (c - 1) * n + k;
            bool shown = false;
            QString name;
            if (perDepth) {
                shown = flagAt(sheet.SelectedDepths, k) && chart && chart->Series[size_t(c)].Flag;
                name = ComponentNames[c] + FormatFixedWidth(survey.MeasurementList[1].Rows[k].深度, QStringLiteral("###0.00"));
                const GraphLineRecord& line = sheet.DepthLines(c, k);
                writeRow(grid, row, name, line.Line, line.Mark);
            } else {
                shown = flagAt(sheet.SelectedMeasurements, k);
                name = Runtime::FormatWithPattern(survey.MeasurementList[k].測定日時, QStringLiteral("yyyy/mm/dd"));
                const GraphLineRecord& line = sheet.MeasurementLines[k];
                writeRow(grid, row, name, line.Line, line.Mark);
            }
            // A height of 0 hides the row without removing it, so row numbers stay in step with
            // the read-back's formula.
            grid->setRowHeight(row, shown ? ShownRow : 0);
        }
}
