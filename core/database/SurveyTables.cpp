/*
 * Opens the survey tables and carries their rows to and from the records. The Open functions add
 * the table, key columns and order to an operation and pass it through openByKeys to
 * OpenDataRecordset. The Transfer functions name each column once for both directions, with mode
 * choosing the direction, and end in storeRow, which commits the row to the table when writing. A
 * caller therefore opens a table, stands on a row or calls AddNew, and then transfers. HeadTable,
 * DetailTable, MeasurementTable and DepthTable depend on the chosen kind, while the graph tables
 * have fixed names.
 */
#include "SurveyTables.h"

#include "DataBase02.h"
#include "DataBaseAccessDataKR.h"
#include "UiServices.h"

#include <array>

using kdb::LockType;

namespace {

const QString 観測ID = QStringLiteral("観測ID");
const QString 測定ID = QStringLiteral("測定ID");
const QString SheetID = QStringLiteral("SheetID");

// Answers false like a failed open, so callers need no separate test for an unknown op.
bool unsupportedOp() {
    MsgBox(QStringLiteral("エラー(TableOpen)"), vbCritical);
    return false;
}

// Read, write and delete of the rows of one or two keys; opsServed lists the other ops.
bool openByKeys(kdb::Recordset& recordset, int op, const QString& table, const QString& key1, int32_t value1,
                const QString& orderColumn, const QString& key2 = QString(), int32_t value2 = 0) {
    // Only reading uses this order; an empty orderColumn means the table's caller asks for none.
    const int order = orderColumn.isEmpty() ? NoOrder : AscendingOrder;
    switch (op) {
    case ReadRows:
        return OpenDataRecordset(recordset, table, LockType::ReadOnly, SelectRowsByKey, key1, value1, order,
                                 orderColumn, key2, value2);
    case WriteRows:
        // Same row selection as a read, but with a pessimistic lock and no order, since writers
        // add rows or change the single row they find.
        return OpenDataRecordset(recordset, table, LockType::Pessimistic, SelectRowsByKey, key1, value1, NoOrder,
                                 QString(), key2, value2);
    case DeleteRows:
        // The same keys now select the rows to delete. No recordset opens, so callers judge
        // success by the error state and not by the answer.
        return OpenDataRecordset(recordset, table, LockType::Pessimistic, DeleteRowsByKey, key1, value1, NoOrder,
                                 QString(), key2, value2);
    default: return unsupportedOp();
    }
}

// Stores the row of a mode-1 transfer and reads its AutoNumber key back.
template <typename Key>
bool storeRow(kdb::Recordset& recordset, int mode, const QString& keyColumn, Key* key) {
    // Reading has nothing to store, so a read transfer always answers true.
    if (mode != WriteTransfer) return true;
    if (!recordset.Update()) return false;
    // The key is read only after Update has stored the row, so the record ends with the key the
    // file holds. Child rows written next depend on it.
    if (key) TransferField(ReadTransfer, recordset, keyColumn, *key, true);
    return true;
}

// For rows whose keys the caller fills in. The type is spelled out because nullptr alone gives the
// template nothing to deduce Key from.
bool storeRow(kdb::Recordset& recordset, int mode) { return storeRow<int32_t>(recordset, mode, QString(), nullptr); }

// The six style columns of a measurement or graph line (suffix 0) or of one component of a
// depth row (suffixes 1 to 3), named once.
struct StyleColumns {
    QString lineType, lineWidth, lineColor, markChar, markSize, markColor;
};

// Builds the names on the first call and reuses them, as they are needed for every row. Suffix 0
// gives "LineType" and suffix 2 gives "LineType2". The suffix is used directly as an index and
// must be 0 to 3.
const StyleColumns& styleColumns(int suffix) {
    static const std::array<StyleColumns, 4> names = [] {
        std::array<StyleColumns, 4> all;
        for (int k = 0; k < 4; ++k) {
            const QString s = k == 0 ? QString() : QString::number(k);
            all[k] = {QStringLiteral("LineType") + s, QStringLiteral("LineWidth") + s, QStringLiteral("LineColor") + s,
                      QStringLiteral("MarkChar") + s, QStringLiteral("MarkSize") + s, QStringLiteral("MarkColor") + s};
        }
        return all;
    }();
    return names[std::size_t(suffix)];
}

// Covers a line and its mark together, because the table keeps both in the same row under one
// suffix.
void transferStyle(kdb::Recordset& rs, int mode, LineStyle& line, MarkStyle& mark, int suffix) {
    const StyleColumns& c = styleColumns(suffix);
    TransferField(mode, rs, c.lineType, line.LineType, false);
    TransferField(mode, rs, c.lineWidth, line.LineWidth, false);
    TransferField(mode, rs, c.lineColor, line.LineColor, false);
    TransferField(mode, rs, c.markChar, mark.MarkChar, false);
    TransferField(mode, rs, c.markSize, mark.MarkSize, false);
    TransferField(mode, rs, c.markColor, mark.MarkColor, false);
}

// The prefix, underscore included, tells the two axes of a chart row apart: "AxisY_" gives
// "AxisY_Min", "AxisX_" gives "AxisX_Min".
void transferAxis(kdb::Recordset& rs, int mode, AxisSetting& axis, const QString& prefix) {
    TransferField(mode, rs, prefix + QStringLiteral("Min"), axis.Min, false);
    TransferField(mode, rs, prefix + QStringLiteral("Max"), axis.Max, false);
    TransferField(mode, rs, prefix + QStringLiteral("Step"), axis.Step, false);
    TransferField(mode, rs, prefix + QStringLiteral("Grid"), axis.Grid, false);
    TransferField(mode, rs, prefix + QStringLiteral("Len"), axis.Len, false);
}

// Works like transferAxis for one data series: the prefix "Data2_" gives "Data2_Flag" to
// "Data2_MarkColor".
void transferSeries(kdb::Recordset& rs, int mode, SeriesStyle& series, const QString& prefix) {
    TransferField(mode, rs, prefix + QStringLiteral("Flag"), series.Flag, false);
    TransferField(mode, rs, prefix + QStringLiteral("LineType"), series.LineType, false);
    TransferField(mode, rs, prefix + QStringLiteral("LineWidth"), series.LineWidth, false);
    TransferField(mode, rs, prefix + QStringLiteral("LineColor"), series.LineColor, false);
    TransferField(mode, rs, prefix + QStringLiteral("Mark"), series.Mark, false);
    TransferField(mode, rs, prefix + QStringLiteral("MarkSize"), series.MarkSize, false);
    TransferField(mode, rs, prefix + QStringLiteral("MarkColor"), series.MarkColor, false);
}

}  // namespace

bool OpenSurveyHeadTable(kdb::Recordset& recordset, int op, int32_t id) {
    // Listing has no key to match, so it passes an empty key column and sorts by 観測ID. It is
    // handled here because openByKeys would reject the op.
    if (op == ListRows)
        return OpenDataRecordset(recordset, HeadTable, LockType::ReadOnly, SelectRowsByKey, QString(), 0,
                                 AscendingOrder, 観測ID);
    return openByKeys(recordset, op, HeadTable, 観測ID, id, QString());
}

// The detail shares the head's key and is treated as one row for each survey, so no order is asked
// for.
bool OpenSurveyDetailTable(kdb::Recordset& recordset, int op, int32_t id) {
    return openByKeys(recordset, op, DetailTable, 観測ID, id, QString());
}

bool OpenMeasurementTable(kdb::Recordset& recordset, int op, int32_t id) {
    // Reading in ascending 測定日時 fixes the numbering of the measurements in memory. Entry 1 is the
    // one whose depth count sizes the depth lines of the sheets.
    return openByKeys(recordset, op, MeasurementTable, 観測ID, id, QStringLiteral("測定日時"));
}

bool OpenDepthTable(kdb::Recordset& recordset, int op, int32_t measurementId) {
    // Keyed by the measurement and not by the survey; reading in the order of № makes the list
    // follow the stored row numbers.
    return openByKeys(recordset, op, DepthTable, 測定ID, measurementId, QStringLiteral("№"));
}

bool OpenGraphSheetTable(kdb::Recordset& recordset, int op, int32_t kind, int32_t id) {
    // One table serves both kinds, so a sheet is found by 観測Type together with 観測ID. With the key
    // alone, survey 5 of one kind would also get the sheets of survey 5 of the other.
    return openByKeys(recordset, op, QStringLiteral("GraphSheet"), QStringLiteral("観測Type"), kind, QString(), 観測ID, id);
}

bool OpenGraphChartTable(kdb::Recordset& recordset, int op, int32_t sheetId) {
    return openByKeys(recordset, op, QStringLiteral("GraphChart"), SheetID, sheetId, QString());
}

bool OpenGraphLineTable(kdb::Recordset& recordset, int op, int32_t sheetId, int32_t dataType) {
    // The second key separates the line sets of one sheet: the measurement lines and each depth
    // component have their own DataType. Deleting one set therefore leaves the others in place.
    return openByKeys(recordset, op, QStringLiteral("GraphLine"), SheetID, sheetId, QStringLiteral("DataNo"),
                      QStringLiteral("DataType"), dataType);
}

// In these functions the last argument of TransferField is true just for the AutoNumber key of the
// row's own table. On writing, head.観測ID may change, so a caller should take the key from the
// record afterwards.
bool TransferSurveyHeadFields(kdb::Recordset& rs, int mode, SurveyHead& head) {
    TransferField(mode, rs, 観測ID, head.観測ID, true);
    TransferField(mode, rs, QStringLiteral("調査名称"), head.調査名称, false);
    TransferField(mode, rs, QStringLiteral("測点名"), head.測点名, false);
    TransferField(mode, rs, QStringLiteral("ViewNo"), head.ViewNo, false);
    return storeRow(rs, mode, 観測ID, &head.観測ID);
}

// Here 観測ID is an ordinary column: the caller must set it to the head's key before writing, and
// nothing is read back.
bool TransferSurveyDetailFields(kdb::Recordset& rs, int mode, SurveyDetail& d) {
    TransferField(mode, rs, 観測ID, d.観測ID, false);
    TransferField(mode, rs, QStringLiteral("調査場所"), d.調査場所, false);
    TransferField(mode, rs, QStringLiteral("地盤標高"), d.地盤標高, false);
    TransferField(mode, rs, QStringLiteral("孔口標高"), d.孔口標高, false);
    TransferField(mode, rs, QStringLiteral("孔口高さ"), d.孔口高さ, false);
    TransferField(mode, rs, QStringLiteral("削孔深度"), d.削孔深度, false);
    TransferField(mode, rs, QStringLiteral("雨量観測所№"), d.雨量観測所№, false);
    TransferField(mode, rs, QStringLiteral("担当者"), d.担当者, false);
    TransferField(mode, rs, QStringLiteral("測定開始日"), d.測定開始日, false);
    TransferField(mode, rs, QStringLiteral("測定終了日"), d.測定終了日, false);
    TransferField(mode, rs, QStringLiteral("変動量最大値"), d.変動量最大値, false);
    TransferField(mode, rs, QStringLiteral("備考"), d.備考, false);
    TransferField(mode, rs, QStringLiteral("測定表_用紙Size"), d.測定表_用紙Size, false);
    TransferField(mode, rs, QStringLiteral("測定表_方向図描画Fiag"), d.測定表_方向図描画Fiag, false);
    TransferField(mode, rs, QStringLiteral("測定表_LineN"), d.測定表_LineN, false);
    TransferField(mode, rs, QStringLiteral("測定表_FontSize"), d.測定表_FontSize, false);
    return storeRow(rs, mode);
}

// Has two keys: 測定ID is the row's own and is read back after the store, while 観測ID links to the
// survey and must be set beforehand.
bool TransferMeasurementFields(kdb::Recordset& rs, int mode, MeasurementRecord& m) {
    TransferField(mode, rs, 測定ID, m.測定ID, true);
    TransferField(mode, rs, 観測ID, m.観測ID, false);
    TransferField(mode, rs, QStringLiteral("測定日時"), m.測定日時, false);
    TransferField(mode, rs, QStringLiteral("測定者"), m.測定者, false);
    TransferField(mode, rs, QStringLiteral("変動量"), m.変動量, false);
    TransferField(mode, rs, QStringLiteral("天候"), m.天候, false);
    TransferField(mode, rs, QStringLiteral("孔内水位"), m.孔内水位, false);
    TransferField(mode, rs, QStringLiteral("初期値測定日時"), m.初期値測定日時, false);
    TransferField(mode, rs, QStringLiteral("備考"), m.備考, false);
    // Suffix 0 means the plain column names, as a measurement has a single line style.
    transferStyle(rs, mode, m.Line, m.Mark, 0);
    return storeRow(rs, mode, 測定ID, &m.測定ID);
}

// The caller sets 測定ID to the stored measurement's key before writing; the row has no AutoNumber
// of its own.
bool TransferDepthRowFields(kdb::Recordset& rs, int mode, DepthRow& r) {
    TransferField(mode, rs, 測定ID, r.測定ID, false);
    TransferField(mode, rs, QStringLiteral("№"), r.№, false);
    TransferField(mode, rs, QStringLiteral("深度"), r.深度, false);
    TransferField(mode, rs, QStringLiteral("指示値X1"), r.指示値X1, false);
    TransferField(mode, rs, QStringLiteral("指示値Y1"), r.指示値Y1, false);
    TransferField(mode, rs, QStringLiteral("指示値X2"), r.指示値X2, false);
    TransferField(mode, rs, QStringLiteral("指示値Y2"), r.指示値Y2, false);
    TransferField(mode, rs, QStringLiteral("測定値X"), r.測定値X, false);
    TransferField(mode, rs, QStringLiteral("測定値Y"), r.測定値Y, false);
    TransferField(mode, rs, QStringLiteral("変動量X"), r.変動量X, false);
    TransferField(mode, rs, QStringLiteral("変動量Y"), r.変動量Y, false);
    TransferField(mode, rs, QStringLiteral("変動量XY"), r.変動量XY, false);
    TransferField(mode, rs, QStringLiteral("初期値X"), r.初期値X, false);
    TransferField(mode, rs, QStringLiteral("初期値Y"), r.初期値Y, false);
    TransferField(mode, rs, QStringLiteral("累計変動量X"), r.累計変動量X, false);
    TransferField(mode, rs, QStringLiteral("累計変動量Y"), r.累計変動量Y, false);
    TransferField(mode, rs, QStringLiteral("累計変動量XY"), r.累計変動量XY, false);
    // Index and suffix run together, so component 2 uses Lines[2], Marks[2] and the columns ending
    // in 2. Index 0 is not stored.
    for (int k = 1; k <= 3; ++k) transferStyle(rs, mode, r.Lines[k], r.Marks[k], k);
    return storeRow(rs, mode);
}

// After a write s.SheetID holds the stored key, which the charts and lines of the sheet need.
// 観測Type and 観測ID must be set before.
bool TransferGraphSheetFields(kdb::Recordset& rs, int mode, GraphSheetRecord& s) {
    TransferField(mode, rs, SheetID, s.SheetID, true);
    TransferField(mode, rs, QStringLiteral("観測Type"), s.観測Type, false);
    TransferField(mode, rs, 観測ID, s.観測ID, false);
    TransferField(mode, rs, QStringLiteral("Title"), s.Title, false);
    TransferField(mode, rs, QStringLiteral("SheetType"), s.SheetType, false);
    TransferField(mode, rs, QStringLiteral("開始日時"), s.開始日時, false);
    TransferField(mode, rs, QStringLiteral("終了日時"), s.終了日時, false);
    // Two characters for each chosen measurement or depth row: stored whole at any length.
    TransferWholeText(mode, rs, QStringLiteral("描画測定日"), s.描画測定日);
    TransferWholeText(mode, rs, QStringLiteral("描画深度"), s.描画深度);
    return storeRow(rs, mode, SheetID, &s.SheetID);
}

// A chart is tied to its sheet by SheetID alone and carries no number of its own, so charts are
// replaced as a set and not updated one by one.
bool TransferGraphChartFields(kdb::Recordset& rs, int mode, GraphChartRecord& c) {
    TransferField(mode, rs, SheetID, c.SheetID, false);
    TransferField(mode, rs, QStringLiteral("Title"), c.Title, false);
    TransferField(mode, rs, QStringLiteral("TitleSize"), c.TitleSize, false);
    TransferField(mode, rs, QStringLiteral("GraphType"), c.GraphType, false);
    TransferField(mode, rs, QStringLiteral("OffsetX"), c.OffsetX, false);
    TransferField(mode, rs, QStringLiteral("OffsetY"), c.OffsetY, false);
    TransferField(mode, rs, QStringLiteral("SizeX"), c.SizeX, false);
    TransferField(mode, rs, QStringLiteral("SizeY"), c.SizeY, false);
    TransferField(mode, rs, QStringLiteral("FrameFlag"), c.FrameFlag, false);
    TransferField(mode, rs, QStringLiteral("TitleFlag"), c.TitleFlag, false);
    TransferField(mode, rs, QStringLiteral("DateType"), c.DateType, false);
    transferAxis(rs, mode, c.AxisY, QStringLiteral("AxisY_"));
    transferAxis(rs, mode, c.AxisX, QStringLiteral("AxisX_"));
    // Series 1 to 3 go to the columns starting with "Data1_", "Data2_" and "Data3_"; index 0 is
    // not stored.
    for (int k = 1; k <= 3; ++k) transferSeries(rs, mode, c.Series[k], QStringLiteral("Data%1_").arg(k));
    TransferField(mode, rs, QStringLiteral("累積雨量軸"), c.累積雨量軸, false);
    TransferField(mode, rs, QStringLiteral("逓減係数"), c.逓減係数, false);
    TransferField(mode, rs, QStringLiteral("影響日数"), c.影響日数, false);
    TransferField(mode, rs, QStringLiteral("ZeroLine"), c.ZeroLine, false);
    TransferField(mode, rs, QStringLiteral("Overwrite"), c.Overwrite, false);
    TransferField(mode, rs, QStringLiteral("ScaleType"), c.ScaleType, false);
    return storeRow(rs, mode);
}

// SheetID, DataType and DataNo together place the line, and all three must be set before a write.
// On reading, DataNo tells loadDepthLines which slot the line belongs to.
bool TransferGraphLineFields(kdb::Recordset& rs, int mode, GraphLineRecord& l) {
    TransferField(mode, rs, SheetID, l.SheetID, false);
    TransferField(mode, rs, QStringLiteral("DataType"), l.DataType, false);
    TransferField(mode, rs, QStringLiteral("DataNo"), l.DataNo, false);
    transferStyle(rs, mode, l.Line, l.Mark, 0);
    return storeRow(rs, mode);
}
