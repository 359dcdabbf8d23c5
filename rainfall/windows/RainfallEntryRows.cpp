#include "RainfallEntryRows.h"

#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "StringSub01.h"

namespace {
const QString DatePattern = QStringLiteral("yyyy/mm/dd");
const QString RainfallPattern = QStringLiteral("###0.0");

RainfallRow rowOf(double date, double rainfall, const QString& remark) {
    RainfallRow row;
    row.観測日時 = date;
    row.雨量 = rainfall;
    row.備考 = remark;
    return row;
}
}  // namespace

QList<RainfallDayText> DayTextsOfStation(const RainfallStation& station) {
    QList<RainfallDayText> texts;
    texts.reserve(station.Rows.UpperBound());
    for (const RainfallRow& row : station.Rows.Entries())
        texts.append({Runtime::FormatWithPattern(row.観測日時, DatePattern),
                      Runtime::FormatWithPattern(row.雨量, RainfallPattern), row.備考});
    return texts;
}

EntryList<RainfallRow> StationRowsOfDayTexts(const QList<RainfallDayText>& texts) {
    EntryList<RainfallRow> rows;
    for (const RainfallDayText& t : texts)
        rows.Append(rowOf(TextToDate(t.date), Runtime::ReadLeadingNumber(t.rainfall), t.remark));
    return rows;
}

EntryList<RainfallRow> WorkingRowsOfDayTexts(const QList<RainfallDayText>& texts) {
    EntryList<RainfallRow> rows;
    for (const RainfallDayText& t : texts) rows.Append(rowOf(TextToDate(t.date), TextToValue(t.rainfall), t.remark));
    return rows;
}

QList<RainfallDayText> DayTextsOfWorkingRows(const EntryList<RainfallRow>& rows) {
    QList<RainfallDayText> texts;
    texts.reserve(rows.UpperBound());
    for (const RainfallRow& row : rows.Entries())
        texts.append({Runtime::FormatWithPattern(row.観測日時, DatePattern), FormatFixedWidth(row.雨量, RainfallPattern),
                      row.備考});
    return texts;
}
