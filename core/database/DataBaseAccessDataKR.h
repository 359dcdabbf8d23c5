#pragma once
// The observation data file: its connection, the SQL of its recordsets, the tables of an
// instrument kind, its Information row, its open check and the upgrade of its schema.

#include "DataBase01.h"
#include "DataBase03.h"
#include "InformationRecords.h"

#include <cstdint>

// The schema this program reads and writes. Higher versions are refused, 100 to 105 are
// upgraded in place, lower ones are taken as they are.
inline constexpr int32_t DataFileVersion = 106;

// The tables of the instrument kind chosen last by SelectKindTables.
inline QString HeadTable;
inline QString DetailTable;
inline QString MeasurementTable;
inline QString DepthTable;

// SqlMode of OpenDataRecordset.
enum DataSqlMode : int { SelectAllRows = 0, SelectRowsByKey = 1, DeleteRowsByKey = 2 };
// Order of OpenDataRecordset.
enum DataSqlOrder : int { NoOrder = 0, AscendingOrder = 1, DescendingOrder = 2 };

// Opens DataConnection on CurrentDataFilePath when the path is set and names an existing file;
// false otherwise, without a message.
bool OpenDataConnection();
void CloseDataConnection();
// Opens DataConnection (its answer is not looked at) and binds the catalog to it.
void GetDataCatalog(Catalog& catalog);

// The SQL text of OpenDataRecordset. Keys are written as decimal integers; an empty key column
// means no key. Table and column names are the program's own, never user input.
QString DataRecordsetSql(const QString& table, int sqlMode, const QString& keyColumn1, int32_t keyValue1,
                         int order, const QString& orderColumn, const QString& keyColumn2 = QString(),
                         int32_t keyValue2 = 0);

// Opens the recordset with the text of DataRecordsetSql. A DELETE leaves it closed and answers
// false; a DELETE without a key asks "本当に､全て削除しますか？" first and runs only on Yes.
bool OpenDataRecordset(kdb::Recordset& recordset, const QString& table, kdb::LockType lock, int sqlMode,
                       const QString& keyColumn1 = QString(), int32_t keyValue1 = 0, int order = NoOrder,
                       const QString& orderColumn = QString(), const QString& keyColumn2 = QString(),
                       int32_t keyValue2 = 0);

// Sets the four table names for InstrumentKind 1 or 2; any other kind shows
// "エラー(TableOpen)" and leaves them as they were.
void SelectKindTables(int32_t kind);

// Mode 0 reads the Information row into record, mode 1 writes record into it. False (record
// untouched) when the table cannot be opened, has no row, or the row cannot be stored.
bool ReadWriteDataInformation(int mode, InformationRecord& record);

// Brings the current file to DataFileVersion by the steps from DataInformation.Version. Each
// step runs in one transaction with the Version it reaches; a step that fails is rolled back
// and reported, and the answer is false. A version above DataFileVersion is refused.
bool UpgradeDataFile();

// The dates of an open check: a FirstUpdate before 2000/01/01 becomes today, then FirstUpdate
// moves back to firstDate and LastUpdate forward to lastDate when they lie outside.
void WidenUpdateDates(InformationRecord& record, double firstDate, double lastDate);

// The open check of the current file: type text, upgrade, dates widened and written back, and
// then the master's check with the file's dates. True when the file may be used. A file of
// another kind is "データファイルが壊れています。"; one that cannot be opened at all is told with
// "データファイルが開けません。", the path and the reason.
bool CheckDataFile(double firstDate, double lastDate);
