#pragma once
// The daily rows of the entry window as the texts of its grid, and how they turn into the
// station's rows, the annual table's working list and back.

#include "RainfallRecords.h"

#include <QList>
#include <QString>

// Whether a store keeps the rainfall of a row whose date cell holds this text: its day lies after 1995/1/1 and not
// after today (IsDateInRange). The rainfall cell of any other row takes no typing.
bool StoresDayOfCell(const QString& dateText);
// The first and the last day a store keeps: the days the grid's date picker offers.
double FirstStoredDay();
double LastStoredDay();

// One row of the daily grid: date, rainfall and remarks as the cells hold them.
struct RainfallDayText {
    QString date;
    QString rainfall;
    QString remark;

    bool operator==(const RainfallDayText&) const = default;
};

// The rows a loaded station shows: the date "yyyy/mm/dd", the rainfall "###0.0" and the remarks.
QList<RainfallDayText> DayTextsOfStation(const RainfallStation& station);

// The rows a store keeps in the station, in grid order: the date read by TextToDate, the rainfall
// as the text's leading number (0 for none, an empty cell included) and the remarks.
EntryList<RainfallRow> StationRowsOfDayTexts(const QList<RainfallDayText>& texts);

// The annual table's working list from the grid, in grid order: the date read by TextToDate,
// the rainfall by TextToValue (MissingValue for an empty cell) and the remarks.
EntryList<RainfallRow> WorkingRowsOfDayTexts(const QList<RainfallDayText>& texts);

// The grid rows the working list writes back: the date "yyyy/mm/dd" (a missing date reads
// 1899/12/30), the rainfall FormatFixedWidth "###0.0" and the remarks.
QList<RainfallDayText> DayTextsOfWorkingRows(const EntryList<RainfallRow>& rows);
