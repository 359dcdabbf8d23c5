#pragma once
// The master file: its connection, catalog, recordsets, Information row and open check.

#include "DataBase01.h"
#include "DataBase03.h"
#include "InformationRecords.h"

// Opens MasterConnection on MasterFilePath with DatabasePwd unless it is open.
bool OpenMasterConnection();
void CloseMasterConnection();
// Opens MasterConnection and binds the catalog to it.
bool GetMasterCatalog(Catalog& catalog);

// "SELECT * FROM " + table on the master. Query kinds 0 and 1 select every row; any other
// kind shows "エラー" and still opens the same statement.
bool OpenMasterRecordset(kdb::Recordset& recordset, const QString& tableName, kdb::LockType lock,
                         int queryKind);

// Mode 0 reads the master's Information row into record, mode 1 writes record into it.
// False (record untouched) when the table cannot be opened or has no row.
bool ReadWriteMasterInformation(int mode, InformationRecord& record);

// The master's open check: reads its Information row into MasterInformation; refuses a file
// whose type text is not "MasterFileKestrune" (or that has no readable row) with
// "マスターデータファイルが壊れています。", writing nothing; otherwise widens FirstUpdate and
// LastUpdate to firstDate and lastDate (a FirstUpdate before 2000/01/01 first becomes today),
// writes the row back and answers true. A file that cannot be opened at all (missing, not
// readable, its path too long) is told with "マスターデータファイルが開けません。", the path and
// the reason instead.
bool CheckMasterFile(double firstDate, double lastDate);
