#pragma once
// Moving values between the columns of a recordset's current row and program variables, by
// the column's type:
//
//   column                 Null reads as     reading                       writing
//   Integer, Yes/No, Long, 0 / false         the value                     the value (true as -1)
//   Byte
//   Single                 MissingValue      into a double: six significant digits, so 0.1
//                                            reads as 0.1 and the markers bit for bit
//   Double, Date           MissingValue      the value                     the value
//   Text                   ""                "∬" reads as ""                "" as "∬"; cut to the size
//   Memo                   ""                "∬" reads as ""                "" as "∬"
//   long binary            one zero byte     the whole content             the bytes
//
// Any other column type shows "未対応のフィールドタイプ" and leaves the variable or column as it
// was. A column that the recordset does not have is logged and left alone the same way.

#include "InformationRecords.h"
#include "Recordset.h"

#include <cstdint>

enum TransferMode : int { ReadTransfer = 0, WriteTransfer = 1 };

// Mode 0 reads the column into the variable, mode 1 writes the variable into the column unless
// keyFlag is true (an AutoNumber key, which the engine assigns); any other mode does nothing.
template <typename T>
void TransferField(int mode, kdb::Recordset& recordset, const QString& column, T& variable, bool keyFlag);

template <typename T>
void ReadFieldValue(kdb::Recordset& recordset, const QString& column, T& variable);
template <typename T>
void WriteFieldValue(kdb::Recordset& recordset, const QString& column, const T& variable);

// The variable types the transfer serves (Integer, Long, Byte, Boolean, Single, Double/Date,
// String, byte array).
extern template void ReadFieldValue(kdb::Recordset&, const QString&, int16_t&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, int32_t&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, uint8_t&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, bool&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, float&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, double&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, QString&);
extern template void ReadFieldValue(kdb::Recordset&, const QString&, QByteArray&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const int16_t&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const int32_t&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const uint8_t&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const bool&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const float&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const double&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const QString&);
extern template void WriteFieldValue(kdb::Recordset&, const QString&, const QByteArray&);

template <typename T>
void TransferField(int mode, kdb::Recordset& recordset, const QString& column, T& variable, bool keyFlag) {
    if (mode == ReadTransfer)
        ReadFieldValue(recordset, column, variable);
    else if (mode == WriteTransfer && !keyFlag)
        WriteFieldValue(recordset, column, std::as_const(variable));
}

// The text cut to a column of size characters (UTF-16 units), never between the two halves of a
// surrogate pair: such a character is left out whole.
QString CutToColumn(const QString& text, int size);

// As TransferField for a text that must never be cut: mode 1 writes it whole whatever the size
// the column declares (the engine keeps any length), the empty text as the mark.
void TransferWholeText(int mode, kdb::Recordset& recordset, const QString& column, QString& variable);

// Moves DataBaseType, Version, FirstUpdate and LastUpdate of the current row to (mode 0) or
// from (mode 1) the record. A date read as MissingValue becomes StartUpTime; mode 1 then
// stores the row. False when the row could not be stored.
bool TransferInformationFields(int mode, kdb::Recordset& recordset, InformationRecord& record);

// Moves to the first row matching criteria ("観測ID = 12"), searched on the rows read;
// false when there is none (or no row at all).
bool FindRecord(kdb::Recordset& recordset, const QString& criteria);
