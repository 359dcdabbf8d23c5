/*
 * Moves values between the columns of a recordset's current row and program variables, converting
 * by column type on one side and variable type on the other. Reading turns a cell into a number or
 * text and then into the variable's type; writing goes the opposite way into a pending edit, which
 * Update stores. Nulls and empty texts have no direct counterpart in the variables, so markers
 * stand for them. Problems with a column are logged or shown in a box, not returned, so a transfer
 * goes on with the next column.
 */
#include "DataBase02.h"

#include "UiServices.h"
#include "ValueMarkers.h"

#include <QDebug>

#include <cmath>
#include <limits>

using kdb::Cell;
using kdb::ColumnType;

namespace {

void unsupportedType() { MsgBox(QStringLiteral("未対応のフィールドタイプ"), vbOKOnly); }

// A negative index means there is no such column. Callers then return at once, so a read leaves
// the variable as it was and a write changes nothing.
int fieldOf(kdb::Recordset& recordset, const QString& column) {
    const int index = recordset.FieldIndex(column);
    if (index < 0) qWarning().noquote() << "no column" << column << "in" << recordset.Table();
    return index;
}

// Null, binary data and text that is no number all give 0.
double numberOf(const Cell& cell) {
    if (auto i = std::get_if<qint64>(&cell)) return double(*i);
    if (auto d = std::get_if<double>(&cell)) return *d;
    if (auto t = std::get_if<QString>(&cell)) return t->trimmed().toDouble();
    return 0;
}

// Fifteen significant digits keep binary noise out of the text: 0.1 gives "0.1". Null gives an
// empty text.
QString textOf(const Cell& cell) {
    if (auto t = std::get_if<QString>(&cell)) return *t;
    if (auto i = std::get_if<qint64>(&cell)) return QString::number(*i);
    if (auto d = std::get_if<double>(&cell)) return QString::number(*d, 'g', 15);
    if (auto b = std::get_if<QByteArray>(&cell)) return QString::fromUtf8(*b);
    return QString();
}

// Whole numbers into a narrower variable: rounded half to even, held to the variable's range.
template <typename T>
T wholeNumber(double value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here
    // instead of reaching the cast, where it would be undefined. For uint8_t, -5 gives 0 and 300
    // gives 255.
    if (!(rounded >= double(std::numeric_limits<T>::min()))) return std::numeric_limits<T>::min();
    if (rounded > double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return T(rounded);
}

// Six significant digits, as the classic "0.00000e+000" format and read back.
double sixSignificantDigits(float value) { return QString::number(double(value), 'e', 5).toDouble(); }

template <typename T>
void assignNumber(T& variable, double value, ColumnType type) {
    if constexpr (std::is_same_v<T, bool>) {
        variable = value != 0;
    } else if constexpr (std::is_same_v<T, double>) {
        // A Single holding 0.1 widens to 0.10000000149...; printing "1.00000e-01" and reading it
        // back gives the double 0.1. The same step restores the markers bit for bit, which
        // IsMissing depends on: 1E-20 stored as a Single would otherwise no longer match.
        variable = type == ColumnType::Single ? sixSignificantDigits(float(value)) : value;
    } else if constexpr (std::is_same_v<T, float>) {
        variable = float(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        variable = QString::number(value, 'g', 15);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        variable = QByteArray::number(value, 'g', 15);
    } else {
        variable = wholeNumber<T>(value);
    }
}

// The cell for a variable in its natural form. True becomes -1, the classic Yes value; reading
// takes any non-zero number as true.
template <typename T>
Cell cellOf(const T& variable) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
        return variable;
    else if constexpr (std::is_same_v<T, bool>)
        return qint64(variable ? -1 : 0);
    else if constexpr (std::is_floating_point_v<T>)
        return double(variable);
    else
        return qint64(variable);
}

}  // namespace

// The column's type decides how the cell is understood and what null means, and the variable's
// type decides the final conversion.
template <typename T>
void ReadFieldValue(kdb::Recordset& recordset, const QString& column, T& variable) {
    const int index = fieldOf(recordset, column);
    if (index < 0) return;
    const ColumnType type = recordset.Field(index).type;
    const Cell& cell = recordset.Value(index);
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::YesNo:
    case ColumnType::Long:
    case ColumnType::Byte:
        // Whole-number columns have no marker for a missing value, so null reads as 0, or false
        // for a bool.
        assignNumber(variable, kdb::IsNull(cell) ? 0.0 : numberOf(cell), type);
        return;
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Date:
        // Null, and the stored markers, come back as the exact marker values.
        assignNumber(variable, kdb::IsNull(cell) ? MissingValue : numberOf(cell), type);
        return;
    case ColumnType::Text:
    case ColumnType::Memo: {
        QString text = textOf(cell);
        if (text == EmptyTextMark) text.clear();
        if constexpr (std::is_same_v<T, QString>)
            variable = text;
        else if constexpr (std::is_same_v<T, QByteArray>)
            variable = text.toUtf8();
        else
            assignNumber(variable, text.trimmed().toDouble(), type);
        return;
    }
    case ColumnType::LongBinary: {
        QByteArray bytes = std::holds_alternative<QByteArray>(cell) ? std::get<QByteArray>(cell) : QByteArray();
        if (bytes.isEmpty()) bytes = QByteArray(1, '\0');  // an empty column gives one empty element
        if constexpr (std::is_same_v<T, QByteArray>)
            variable = bytes;
        else
            unsupportedType();
        return;
    }
    case ColumnType::Unsupported: break;
    }
    unsupportedType();
}

// Only sets the value in the recordset; the caller has to call Update for it to be stored.
template <typename T>
void WriteFieldValue(kdb::Recordset& recordset, const QString& column, const T& variable) {
    const int index = fieldOf(recordset, column);
    if (index < 0) return;
    const kdb::FieldInfo& field = recordset.Field(index);
    Cell cell;
    switch (field.type) {
    case ColumnType::Integer:
    case ColumnType::YesNo:
    case ColumnType::Long:
    case ColumnType::Byte:
        // Fractions are rounded and held to the 32-bit range, so 2.5 is written as 2 and the
        // missing-value marker as 0.
        if constexpr (std::is_floating_point_v<T>)
            cell = qint64(wholeNumber<qint32>(double(variable)));
        else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
            cell = qint64(wholeNumber<qint32>(QString(variable).trimmed().toDouble()));
        else
            cell = cellOf(variable);
        break;
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Date: {
        double value;
        if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
            value = QString(variable).trimmed().toDouble();
        else if constexpr (std::is_same_v<T, bool>)
            value = variable ? -1 : 0;
        else
            value = double(variable);
        // Narrowed to the precision a Single column keeps; the reader later restores six digits,
        // so 1.2345678 comes back as 1.23457.
        cell = field.type == ColumnType::Single ? double(float(value)) : value;
        break;
    }
    case ColumnType::Text:
    case ColumnType::Memo: {
        QString text;
        if constexpr (std::is_same_v<T, QString>)
            text = variable;
        else if constexpr (std::is_same_v<T, QByteArray>)
            text = QString::fromUtf8(variable);
        else
            text = textOf(cellOf(variable));
        // The reader turns the mark back into an empty text. It is a single UTF-16 unit, so the
        // cut below leaves it whole even in a column of size 1.
        if (text.isEmpty()) text = EmptyTextMark;
        if (field.type == ColumnType::Text && field.definedSize > 0) text = CutToColumn(text, field.definedSize);
        cell = text;
        break;
    }
    case ColumnType::LongBinary:
        if constexpr (std::is_same_v<T, QByteArray>) {
            cell = variable;
            break;
        } else {
            unsupportedType();
            return;
        }
    case ColumnType::Unsupported:
        unsupportedType();
        return;
    }
    if (!recordset.SetValue(index, cell))
        qWarning().noquote() << "column" << column << "not written:" << recordset.LastError();
}

// The templates are defined in this .cpp, so other units can link only to the types instantiated
// here. A variable of a further type needs its own line.
#define KES_TRANSFER_TYPE(T)                                                          \
    template void ReadFieldValue(kdb::Recordset&, const QString&, T&);                \
    template void WriteFieldValue(kdb::Recordset&, const QString&, const T&);
KES_TRANSFER_TYPE(int16_t)
KES_TRANSFER_TYPE(int32_t)
KES_TRANSFER_TYPE(uint8_t)
KES_TRANSFER_TYPE(bool)
KES_TRANSFER_TYPE(float)
KES_TRANSFER_TYPE(double)
KES_TRANSFER_TYPE(QString)
KES_TRANSFER_TYPE(QByteArray)
#undef KES_TRANSFER_TYPE

QString CutToColumn(const QString& text, int size) {
    // Sizes count UTF-16 units. If a surrogate pair takes units 3 and 4 of a text and the size is
    // 3, the result has 2 units, since half a pair is no character.
    if (size <= 0 || text.size() <= size) return text;
    const bool splitsPair = text.at(size - 1).isHighSurrogate() && text.at(size).isLowSurrogate();
    return text.left(splitsPair ? size - 1 : size);
}

// Writes a text without cutting it to the column's defined size, unlike WriteFieldValue. Reading
// and columns of other types take the ordinary route.
void TransferWholeText(int mode, kdb::Recordset& recordset, const QString& column, QString& variable) {
    if (mode != WriteTransfer) {
        TransferField(mode, recordset, column, variable, false);
        return;
    }
    const int index = fieldOf(recordset, column);
    if (index < 0) return;
    const ColumnType type = recordset.Field(index).type;
    if (type != ColumnType::Text && type != ColumnType::Memo) {
        WriteFieldValue(recordset, column, std::as_const(variable));
        return;
    }
    if (!recordset.SetValue(index, Cell(variable.isEmpty() ? EmptyTextMark : variable)))
        qWarning().noquote() << "column" << column << "not written:" << recordset.LastError();
}

// The same call reads or writes the row, depending on mode. Only a write can answer false.
bool TransferInformationFields(int mode, kdb::Recordset& recordset, InformationRecord& record) {
    TransferField(mode, recordset, QStringLiteral("DataBaseType"), record.DataBaseType, false);
    TransferField(mode, recordset, QStringLiteral("Version"), record.Version, false);
    TransferField(mode, recordset, QStringLiteral("FirstUpdate"), record.FirstUpdate, false);
    TransferField(mode, recordset, QStringLiteral("LastUpdate"), record.LastUpdate, false);
    if (mode == ReadTransfer) {
        // A null date reads as the missing marker and is replaced by the start-up time, in the
        // record only.
        if (IsMissing(record.FirstUpdate)) record.FirstUpdate = StartUpTime;
        if (IsMissing(record.LastUpdate)) record.LastUpdate = StartUpTime;
    } else if (mode == WriteTransfer) {
        // Nothing pending means no column took its value (a read-only recordset, no row).
        if (!recordset.EditPending() || !recordset.Update()) {
            qWarning().noquote() << "Information row not stored:" << recordset.LastError();
            // Drops the half-made edit so that it does not stay pending on the recordset.
            recordset.CancelUpdate();
            return false;
        }
    }
    return true;
}

// False covers both no match and a failed search; only the latter leaves an error text, and only
// that is logged.
bool FindRecord(kdb::Recordset& recordset, const QString& criteria) {
    const bool found = recordset.FindRecord(criteria);
    if (!found && !recordset.LastError().isEmpty())
        qWarning().noquote() << "search" << criteria << recordset.LastError();
    return found;
}
