#pragma once
// Defaults of new records. Each routine sets only the fields it names and leaves every
// other field as it was; a list it replaces is created anew, so its entries are gone.

#include "SurveyRecords.h"

void InitAxisSetting(AxisSetting& axis);              // keeps Pos0, Pos1
void InitLineStyle(LineStyle& line);
void InitMarkStyle(MarkStyle& mark);
void InitGraphLineRecord(GraphLineRecord& line);
void InitSeriesStyle(SeriesStyle& series);
void InitGraphChartRecord(GraphChartRecord& chart);   // keeps SheetID, DateAxis
void InitGraphSheetRecord(GraphSheetRecord& sheet);   // keeps the selection strings and selections
void InitSurveyHead(SurveyHead& head);
void InitSurveyDetail(SurveyDetail& detail);
void InitDepthRow(DepthRow& row);                     // keeps Lines, Marks
void InitMeasurementRecord(MeasurementRecord& measurement);  // keeps Line, Mark
void InitSurveyRecord(SurveyRecord& survey);          // keeps Kind

// Convenience: a record holding the defaults of its routine over all-zero content.
template <typename Record, typename Init>
Record DefaultRecord(Init init) {
    Record record{};
    init(record);
    return record;
}
