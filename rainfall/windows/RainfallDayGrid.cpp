/*
 * Lays out the daily grid and moves its cells to and from plain texts. Row 0 holds the titles and
 * the days start at row 1, an offset that both ReadDayTexts and ShowDayTexts rely on.
 */
#include "RainfallDayGrid.h"

#include "FlexGrid.h"
#include "Twips.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace {
constexpr int DateColumn = 0;
constexpr int RainfallColumn = 1;
constexpr int RemarkColumn = 2;
constexpr double DayRowHeight = 330;  // twips
}  // namespace

void SetupRainfallDayGrid(FlexGrid& grid) {
    grid.setFixedCols(0);
    grid.setCols(3);
    grid.setRows(1);
    const struct {
        const char16_t* title;
        double width;
        const char16_t* format;
    } columns[] = {{u"日付", 1500, u"yyyy/mm/dd"}, {u"雨量", 1000, u"####0.0"}, {u"", 1000, u""}};
    for (int c = 0; c < 3; ++c) {
        grid.setTextMatrix(0, c, QString::fromUtf16(columns[c].title));
        grid.setColWidth(c, columns[c].width);
        grid.setColFormat(c, QString::fromUtf16(columns[c].format));
    }
    grid.setColAlignment(RainfallColumn, Qt::AlignRight | Qt::AlignVCenter);
    grid.setColNegatives(RainfallColumn, false);  // a store keeps no negative rainfall
    grid.verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(DayRowHeight));
    grid.setEditable(true);
    grid.setSortOnHeaderClick(true);
}

QList<RainfallDayText> ReadDayTexts(const FlexGrid& grid) {
    QList<RainfallDayText> rows;
    rows.reserve(grid.rows() - 1);
    for (int r = 1; r < grid.rows(); ++r)
        rows.append({grid.textMatrix(r, DateColumn), grid.textMatrix(r, RainfallColumn),
                     grid.textMatrix(r, RemarkColumn)});
    return rows;
}

void ShowDayTexts(FlexGrid& grid, const QList<RainfallDayText>& rows) {
    {
        // Silences the grid's signals while it is refilled; the inner block ends this before the
        // current cell is set below, so that move is signalled.
        const QSignalBlocker quiet(&grid);
        grid.setRedraw(false);
        grid.setRows(1);
        // One row more for the titles and one for the empty last row: 10 days make 12 rows, with
        // the days in 1 to 10 and row 11 empty.
        grid.setRows(int(rows.size()) + 2);
        for (int i = 0; i < rows.size(); ++i) {
            grid.setTextMatrix(i + 1, DateColumn, rows[i].date);
            grid.setTextMatrix(i + 1, RainfallColumn, rows[i].rainfall);
            grid.setTextMatrix(i + 1, RemarkColumn, rows[i].remark);
        }
        grid.setRedraw(true);
    }
    grid.setCurrent(grid.rows() - 1, DateColumn);
}
