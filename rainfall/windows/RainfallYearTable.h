#pragma once
// The annual table of daily rainfall as the texts and colours of its grid: days 1 to 31 in rows,
// months 1 to 12 in columns, day totals in column 13, month totals in row 32 and the grand total
// in (32, 13); row 0 and column 0 hold the titles. The table shows one year of the working list
// and writes it back, keeping the rows of every other year.

#include "RainfallRecords.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int YearTableRows = 33;
inline constexpr int YearTableCols = 14;
inline constexpr int YearTotalsRow = 32;
inline constexpr int YearTotalsCol = 13;
inline constexpr int YearTotalsBackColor = 200 + 256 * 255 + 65536 * 200;  // RGB(200, 255, 200)
inline constexpr int ImpossibleDayBackColor = 12640511;                   // RGB(255, 192, 192)
inline constexpr int GridOwnBackColor = -1;
// The pattern every value and total of the table shows through.
inline const QString YearTableValuePattern = QStringLiteral("###0.0");

// The working list of the annual table: filled from the entry window's daily grid, rebuilt
// from the table, and written back into the daily grid after "ＯＫ".
inline EntryList<RainfallRow> RainfallWorkingRows;

class RainfallYearTable {
public:
    RainfallYearTable();

    // The empty table of the year (titles, totals colour, days the year lacks shaded), then the
    // rainfall of the rows of that year above MissingValue added up day by day.
    void SetGridData(int16_t year, const EntryList<RainfallRow>& rows);

    // The rows of every other year with rainfall above MissingValue (date, rainfall and remarks,
    // in their order), then one row per existing day of the shown year whose cell holds a value
    // above MissingValue, in month and day order. A day's remarks are those of its rows in the
    // given list joined in row order by "、".
    EntryList<RainfallRow> GetGridData(const EntryList<RainfallRow>& rows) const;

    int16_t year() const { return m_year; }
    // Texts and colours; a place outside the table reads as the empty text and the grid's own colour.
    QString text(int row, int col) const;
    int backColor(int row, int col) const;
    // Days 1 to 31 in months 1 to 12: the cells of the days.
    static bool IsValueCell(int row, int col);
    // The value cells whose day a store keeps (IsDateInRange): an existing day of the year shown, after 1995/1/1
    // and not after today. Only these take typing, so that no typed value is dropped.
    bool TakesTyping(int row, int col) const;

    // A typed value cell shows the text through FormatFixedWidth "###0.0" and every total is
    // computed again. Answers whether the cell's value (TextToValue) differs from before.
    // Other cells are left alone (false).
    bool SetTypedText(int row, int col, const QString& typed);

private:
    void computeTotals();

    int16_t m_year = 0;
    std::array<std::array<QString, YearTableCols>, YearTableRows> m_text;
    std::array<std::array<int, YearTableCols>, YearTableRows> m_back;
};
