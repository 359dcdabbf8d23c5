/*
 * Converts between the daily grid's texts and rainfall rows. Dates are read by dateOfCell and
 * written by cellOfDate for the station and the working list alike. The two readers differ in the
 * rainfall: only the working list keeps an empty cell apart from a zero.
 */
#include "RainfallEntryRows.h"

#include "DateSerial.h"
#include "LeadingNumber.h"
#include "MathSub02.h"
#include "PatternFormatter.h"
#include "StringSub01.h"

#include <cmath>

namespace {
const QString RainfallPattern = QStringLiteral("###0.0");

// A number of exactly n ASCII digits at position at, or -1.
int digitsAt(const QString& text, int at, int n) {
    int value = 0;
    for (int i = at; i < at + n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// A date cell: its own pattern "yyyy/mm/dd" is read directly (a station of decades has tens of
// thousands of them); any other text goes through the general reader.
double dateOfCell(const QString& text) {
    // The length test also keeps digitsAt within the text. A well-formed but impossible date such
    // as 2023/02/30 falls through to TextToDate.
    if (text.size() == 10 && text[4] == u'/' && text[7] == u'/') {
        const int y = digitsAt(text, 0, 4), m = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
        if (y >= 0 && m >= 0 && d >= 0 && Runtime::IsValidCalendarDate(y, m, d)) return Runtime::DateSerial(y, m, d);
    }
    return TextToDate(text);
}

// "yyyy/mm/dd" of a date (1899/12/30 for MissingValue).
QString cellOfDate(double date) {
    const Runtime::DateParts p = Runtime::SplitDate(date);
    // The zero padding gives the ten characters that dateOfCell reads directly; a time of day is
    // not written.
    return QString::asprintf("%04d/%02d/%02d", p.year, p.month, p.day);
}

RainfallRow rowOf(double date, double rainfall, const QString& remark) {
    RainfallRow row;
    row.観測日時 = date;
    row.雨量 = rainfall;
    row.備考 = remark;
    return row;
}
}  // namespace

bool StoresDayOfCell(const QString& dateText) { return IsDateInRange(dateOfCell(dateText)); }

// The first whole day strictly after FirstDataDate: both 34700.0 and 34700.5 would give 34701.
double FirstStoredDay() { return std::floor(FirstDataDate) + 1; }
// The last whole day strictly before the end of the window: an end of 45000.0 gives 44999, one of
// 45000.5 gives 45000.
double LastStoredDay() { return std::ceil(DateWindowEnd) - 1; }

QList<RainfallDayText> DayTextsOfStation(const RainfallStation& station) {
    QList<RainfallDayText> texts;
    texts.reserve(station.Rows.UpperBound());
    for (const RainfallRow& row : station.Rows.Entries())
        texts.append({cellOfDate(row.観測日時), Runtime::FormatWithPattern(row.雨量, RainfallPattern), row.備考});
    return texts;
}

// Nothing is filtered here, so the grid's empty last row becomes an entry too; rows without a
// valid date are left out by the save in LoadSaveRainfallStation.
EntryList<RainfallRow> StationRowsOfDayTexts(const QList<RainfallDayText>& texts) {
    EntryList<RainfallRow> rows;
    for (const RainfallDayText& t : texts)
        rows.Append(rowOf(dateOfCell(t.date), Runtime::ReadLeadingNumber(t.rainfall), t.remark));
    return rows;
}

EntryList<RainfallRow> WorkingRowsOfDayTexts(const QList<RainfallDayText>& texts) {
    EntryList<RainfallRow> rows;
    for (const RainfallDayText& t : texts) rows.Append(rowOf(dateOfCell(t.date), TextToValue(t.rainfall), t.remark));
    return rows;
}

QList<RainfallDayText> DayTextsOfWorkingRows(const EntryList<RainfallRow>& rows) {
    QList<RainfallDayText> texts;
    texts.reserve(rows.UpperBound());
    for (const RainfallRow& row : rows.Entries())
        texts.append({cellOfDate(row.観測日時), FormatFixedWidth(row.雨量, RainfallPattern), row.備考});
    return texts;
}
