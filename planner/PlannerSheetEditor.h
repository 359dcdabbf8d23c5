#pragma once
// The planner's edits on its working copy of graph sheets, without the window: the current
// sheet and chart (created on demand, so there is always one of each), new, copy and delete of
// sheets and charts, and the texts the window shows for them.

#include "GraphSheetRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class PlannerSheetEditor {
public:
    // Works on the list given (the planner's PlannerSheets); the first date and last date are
    // given to new sheets when the survey has measurements.
    explicit PlannerSheetEditor(EntryList<GraphSheetRecord>& sheets);

    // The shown sheet, clamped to 1..n in place (a list without sheets gets one first).
    int16_t CurrentSheetNo();
    void setCurrentSheetNo(int16_t n);
    // The current chart of the shown sheet, clamped likewise (a sheet without charts gets one).
    int16_t CurrentChartNo();
    void setCurrentChartNo(int16_t n);
    GraphSheetRecord& CurrentSheet();
    GraphChartRecord& CurrentChart();
    int16_t SheetCount() const { return int16_t(m_sheets.UpperBound()); }
    int16_t ChartCount();

    // Appends a sheet with the defaults, its period the planner's first and last dates when the
    // survey has measurements.
    void AddSheet();
    // Appends a chart with the defaults to the current sheet.
    void AddChart();
    // Appends a copy of sheet source when it names a sheet; answers whether it did.
    bool CopySheet(int source);
    // Removes sheet chosen when it names a sheet (a fresh sheet takes the place of the last);
    // answers whether it did.
    bool DeleteSheet(int chosen);
    bool CopyChart(int source);
    bool DeleteChart(int row);

    // " 1", " 2": the entries of the sheet choice.
    static QString SheetComboText(int sheetNo);
    // "図面№:" and the number in three places.
    QString SheetPanelText();
    // The sheet's title, or "図面番号№ n" while it has none.
    QString ShownTitle();
    // The seven cells of each chart row: number, kind name, title, position and size (empty cells
    // for an empty chart; " ------ " for a kind outside the table).
    std::vector<QStringList> ChartRows();

private:
    EntryList<GraphSheetRecord>& m_sheets;
    int16_t m_sheetNo = 1;
    int16_t m_chartNo = 1;
};
