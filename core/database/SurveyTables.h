#pragma once
// The tables of a survey in the observation data file: one procedure per table that opens its
// recordset for one operation, and one per table that moves a row to or from a record.

#include "Recordset.h"
#include "SurveyRecords.h"

#include <cstdint>

// Operations of the table procedures: 0 read the rows of a key (read-only), 1 the same rows
// for writing, 3 delete the rows of a key, 4 list every Head row (read-only, ascending key).
enum TableOp : int { ReadRows = 0, WriteRows = 1, DeleteRows = 3, ListRows = 4 };

// Each answers true when the recordset is open afterwards (so a delete answers false). An
// operation the table does not serve shows "エラー(TableOpen)" and answers false.
bool OpenSurveyHeadTable(kdb::Recordset& recordset, int op, int32_t id);       // 0, 1, 3, 4
bool OpenSurveyDetailTable(kdb::Recordset& recordset, int op, int32_t id);     // 0, 1, 3
bool OpenMeasurementTable(kdb::Recordset& recordset, int op, int32_t id);      // 0 by 測定日時, 1, 3
bool OpenDepthTable(kdb::Recordset& recordset, int op, int32_t measurementId); // 0 by №, 1, 3
bool OpenGraphSheetTable(kdb::Recordset& recordset, int op, int32_t kind, int32_t id);  // 0, 1, 3
bool OpenGraphChartTable(kdb::Recordset& recordset, int op, int32_t sheetId);  // 0, 1, 3
bool OpenGraphLineTable(kdb::Recordset& recordset, int op, int32_t sheetId, int32_t dataType);  // 0 by DataNo, 1, 3

// Mode 0 reads the current row into the record; mode 1 writes the record into the current (or
// new) row and stores it, then reads back the AutoNumber key the file gave it. The answer is
// false only when mode 1 could not store the row.
bool TransferSurveyHeadFields(kdb::Recordset& recordset, int mode, SurveyHead& head);
bool TransferSurveyDetailFields(kdb::Recordset& recordset, int mode, SurveyDetail& detail);
bool TransferMeasurementFields(kdb::Recordset& recordset, int mode, MeasurementRecord& measurement);
bool TransferDepthRowFields(kdb::Recordset& recordset, int mode, DepthRow& row);
bool TransferGraphSheetFields(kdb::Recordset& recordset, int mode, GraphSheetRecord& sheet);
bool TransferGraphChartFields(kdb::Recordset& recordset, int mode, GraphChartRecord& chart);
bool TransferGraphLineFields(kdb::Recordset& recordset, int mode, GraphLineRecord& line);
