/*
 * Holds the annual table as texts and back colours, days down and months across. SetGridData lays
 * out a year from the working list, SetTypedText changes one cell, and GetGridData turns the cells
 * back into rows. The texts are the only store of the values, and totals are computed from them.
 * SetGridData overwrites every cell, so typed values have to be collected with GetGridData before
 * another year is shown.
 */
#include "RainfallYearTable.h"

#include "DateSerial.h"
#include "MathSub02.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <QHash>
#include <QStringList>

namespace {

const QString TotalTitle = QStringLiteral("合計");
const QString RemarkJoint = QStringLiteral("、");

bool inTable(int row, int col) { return row >= 0 && row < YearTableRows && col >= 0 && col < YearTableCols; }

// A cell's number for the totals: texts that are no number, "NP" and "－" count as nothing.
bool addableValue(const QString& text, double& value) {
    value = TextToValue(text);
    return !IsMissing(value) && !SameBits(value, NpValue) && !SameBits(value, DashValue);
}

// Unique because no day reaches 32: February 29 gives 93 and March 1 gives 97.
int dayKey(int month, int day) { return month * 32 + day; }

}  // namespace

RainfallYearTable::RainfallYearTable() { SetGridData(LastDataYear, EntryList<RainfallRow>()); }

bool RainfallYearTable::IsValueCell(int row, int col) {
    return row >= 1 && row <= 31 && col >= 1 && col <= 12;
}

bool RainfallYearTable::TakesTyping(int row, int col) const {
    return IsValueCell(row, col) && IsValidYmd(m_year, int16_t(col), int16_t(row)) &&
           IsDateInRange(Runtime::DateSerial(m_year, col, row));
}

QString RainfallYearTable::text(int row, int col) const { return inTable(row, col) ? m_text[row][col] : QString(); }

int RainfallYearTable::backColor(int row, int col) const {
    return inTable(row, col) ? m_back[row][col] : GridOwnBackColor;
}

void RainfallYearTable::SetGridData(int16_t year, const EntryList<RainfallRow>& rows) {
    m_year = year;
    for (auto& line : m_text) line.fill(QString());
    for (auto& line : m_back) line.fill(GridOwnBackColor);
    for (int m = 1; m <= 12; ++m) m_text[0][m] = QString::number(m);
    for (int d = 1; d <= 31; ++d) m_text[d][0] = QString::number(d);
    m_text[0][YearTotalsCol] = TotalTitle;
    m_text[YearTotalsRow][0] = TotalTitle;
    for (int c = 1; c <= YearTotalsCol; ++c) m_back[YearTotalsRow][c] = YearTotalsBackColor;
    for (int r = 1; r <= YearTotalsRow; ++r) m_back[r][YearTotalsCol] = YearTotalsBackColor;
    // Only days 29 to 31 can be lacking: 2023 shades February 29 to 31 and day 31 of April, June,
    // September and November.
    for (int m = 1; m <= 12; ++m)
        for (int d = 29; d <= 31; ++d)
            if (!IsValidYmd(year, int16_t(m), int16_t(d))) m_back[d][m] = ImpossibleDayBackColor;

    for (const RainfallRow& row : rows.Entries()) {
        if (!(row.雨量 > MissingValue)) continue;
        const Runtime::DateParts date = Runtime::SplitDate(row.観測日時);
        if (date.year != year) continue;
        QString& cell = m_text[date.day][date.month];
        // Several rows of one day add up in the cell: 2.5 already there and a row of 1.0 make 3.5.
        cell = FormatFixedWidth(TextToValue(cell) + row.雨量, YearTableValuePattern);
    }
    computeTotals();
}

EntryList<RainfallRow> RainfallYearTable::GetGridData(const EntryList<RainfallRow>& rows) const {
    EntryList<RainfallRow> out;
    QHash<int, QStringList> remarks;
    for (const RainfallRow& row : rows.Entries()) {
        const Runtime::DateParts date = Runtime::SplitDate(row.観測日時);
        // Rows of the shown year give only their remarks, because their rainfall comes back from
        // the cells below; other years pass through with 観測ID left at 0.
        if (date.year == m_year) {
            if (!row.備考.isEmpty()) remarks[dayKey(date.month, date.day)].append(row.備考);
            continue;
        }
        if (!(row.雨量 > MissingValue)) continue;
        RainfallRow kept;
        kept.観測日時 = row.観測日時;
        kept.雨量 = row.雨量;
        kept.備考 = row.備考;
        out.Append(kept);
    }
    // The shown year's days follow the rows of all other years, so the list as a whole need not be
    // in date order.
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            if (!IsValidYmd(m_year, int16_t(m), int16_t(d))) continue;
            const double value = TextToValue(m_text[d][m]);
            if (!(value > MissingValue)) continue;
            RainfallRow day;
            day.観測日時 = Runtime::DateSerial(m_year, m, d);
            day.雨量 = value;
            // A day comes back as one row, so the remarks of all its former rows are joined.
            day.備考 = remarks.value(dayKey(m, d)).join(RemarkJoint);
            out.Append(day);
        }
    }
    return out;
}

bool RainfallYearTable::SetTypedText(int row, int col, const QString& typed) {
    if (!IsValueCell(row, col)) return false;
    const double before = TextToValue(m_text[row][col]);
    m_text[row][col] = FormatFixedWidth(typed, YearTableValuePattern);
    computeTotals();
    // Compares the numbers, not the texts, so retyping the same number in another spelling is no
    // change.
    return !SameBits(TextToValue(m_text[row][col]), before);
}

void RainfallYearTable::computeTotals() {
    std::array<double, 32> dayTotals;
    // Sums start at MissingValue, so a day or month without any number stays missing instead of
    // becoming zero.
    dayTotals.fill(MissingValue);
    for (int m = 1; m <= 12; ++m) {
        double s = MissingValue;
        for (int d = 1; d <= 31; ++d) {
            double v = 0;
            if (!addableValue(m_text[d][m], v)) continue;
            s += v;
            dayTotals[d] += v;
        }
        m_text[YearTotalsRow][m] = FormatFixedWidth(s, YearTableValuePattern);
    }
    // The grand total is summed from the day totals, passing over days that are still missing.
    double g = MissingValue;
    for (int d = 1; d <= 31; ++d) {
        m_text[d][YearTotalsCol] = FormatFixedWidth(dayTotals[d], YearTableValuePattern);
        if (!IsMissing(dayTotals[d])) g += dayTotals[d];
    }
    m_text[YearTotalsRow][YearTotalsCol] = FormatFixedWidth(g, YearTableValuePattern);
}
