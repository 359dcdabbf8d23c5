/*
 * Moves a whole survey between the data file and a SurveyRecord: head, detail, measurements with
 * their depth rows, and graph sheets with their charts and lines. Loading goes from parent to
 * child and builds a separate record that replaces the caller's only at the end; saving writes the
 * parents first, because their keys are needed by the children, and works on a copy inside one
 * transaction. All of it shares DataConnection and the table names that selectKind sets, so
 * selectKind must come before any table is opened. Read errors travel as ReadFailure to the public
 * functions, which log them.
 */
#include "SurveyDataAccess.h"

#include "DataBase02.h"
#include "DataBaseAccessDataKR.h"
#include "FileFaultText.h"
#include "InitializeKR.h"
#include "SurveyTables.h"
#include "UiServices.h"

#include <QDebug>
#include <exception>
#include <stdexcept>
#include <functional>

namespace {

// A table whose rows could not all be read: the load stops and the survey in memory stays.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers whether a read recordset opened; one that failed with an error (a damaged page, a
// lost connection) stops the load.
bool readOpened(const kdb::Recordset& rs, bool opened) {
    // A recordset that is not open but has no error, on an open connection, counts as a table
    // without rows and does not throw.
    if (!opened && (!rs.LastError().isEmpty() || !DataConnection.IsOpen()))
        throw ReadFailure(rs.LastError().toStdString());
    return opened;
}

// Reads every row of an open read recordset into entries 1 to n of list; with no row the
// list is element 0 alone, set to element0.
template <typename T, typename Transfer, typename AfterRead>
void readEntries(kdb::Recordset& rs, bool opened, EntryList<T>& list, const T& element0, Transfer transfer,
                 AfterRead afterRead) {
    // readOpened must come first: it throws on a failed read, and RecordCount is asked only of a
    // recordset that opened.
    if (!readOpened(rs, opened) || rs.RecordCount() == 0) {
        list.Reset(element0);
        return;
    }
    // With rows present element 0 is a plain T{}; the caller's element0 serves only the empty
    // list.
    list.Reset(T{});
    list.Resize(rs.RecordCount());
    rs.MoveFirst();
    for (int i = 1; i <= rs.RecordCount(); ++i, rs.MoveNext()) {
        transfer(rs, ReadTransfer, list[i]);
        // Runs once the row's fields are in place, because the callbacks use the key just read to
        // fetch the child rows.
        afterRead(list[i]);
    }
}

template <typename T, typename Transfer>
void readEntries(kdb::Recordset& rs, bool opened, EntryList<T>& list, const T& element0, Transfer transfer) {
    readEntries(rs, opened, list, element0, transfer, [](T&) {});
}

// Takes the number of depth rows from the first measurement, so the measurements must be loaded
// before the sheets. All components share that size.
void loadDepthLines(GraphSheetRecord& sheet, const SurveyRecord& survey) {
    const int depthRows = survey.MeasurementList.IsEmpty() ? 0 : survey.MeasurementList[1].Rows.UpperBound();
    if (depthRows == 0) {
        sheet.DepthLines.Reset(DefaultRecord<GraphLineRecord>(InitGraphLineRecord));
        return;
    }
    // The lines are sized and zeroed before reading, so a DataNo with no row in the file keeps a
    // plain line.
    sheet.DepthLines.Reset(GraphLineRecord{});
    sheet.DepthLines.Resize(depthRows);
    kdb::Recordset rs;
    for (int m = DepthLineX; m <= DepthLineResultant; ++m) {
        // A missing component ends the depth lines of the sheet: the later ones stay zero too.
        if (!readOpened(rs, OpenGraphLineTable(rs, ReadRows, sheet.SheetID, m)) || rs.RecordCount() == 0) break;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            GraphLineRecord line;
            TransferGraphLineFields(rs, ReadTransfer, line);
            // A stored line is placed by its DataNo, not by its position in the recordset. With 20
            // depth rows, a line numbered 0 or 21 has no slot and is dropped.
            if (line.DataNo >= 1 && line.DataNo <= depthRows) sheet.DepthLines(m, line.DataNo) = line;
        }
    }
    CloseRecordset(rs);
}

// Needs sheet.SheetID already read and the survey's measurements complete, since loadDepthLines
// sizes its lines from them. One recordset is opened again for each table in turn.
void loadSheet(GraphSheetRecord& sheet, const SurveyRecord& survey) {
    kdb::Recordset rs;
    bool opened = OpenGraphChartTable(rs, ReadRows, sheet.SheetID);
    readEntries(rs, opened, sheet.Charts, DefaultRecord<GraphChartRecord>(InitGraphChartRecord),
                TransferGraphChartFields);
    opened = OpenGraphLineTable(rs, ReadRows, sheet.SheetID, MeasurementLineType);
    readEntries(rs, opened, sheet.MeasurementLines, DefaultRecord<GraphLineRecord>(InitGraphLineRecord),
                TransferGraphLineFields);
    CloseRecordset(rs);
    loadDepthLines(sheet, survey);
}

// Reads into a local record and moves it to survey as the last step, so an exception on the way
// leaves the caller's survey as it was. A survey that is not found answers false too, but there
// survey is filled with defaults under the requested key.
bool loadSurvey(int32_t kind, int32_t& id, SurveyRecord& survey) {
    kdb::Recordset head;
    if (!OpenSurveyHeadTable(head, ReadRows, id)) {
        CloseDataConnection();
        // The error text belongs to the recordset, not the connection. With no error the cause is
        // a missing file, which is an ordinary false and shows no box.
        if (!head.LastError().isEmpty()) throw ReadFailure(head.LastError().toStdString());
        return false;  // no file
    }
    if (head.RecordCount() == 0) {
        CloseRecordset(head);
        InitSurveyRecord(survey);
        survey.Head.観測ID = id;
        survey.Modified = 0;
        return false;
    }
    SurveyRecord loaded;
    loaded.Kind = kind;
    head.MoveFirst();
    TransferSurveyHeadFields(head, ReadTransfer, loaded.Head);
    CloseRecordset(head);
    const int32_t key = loaded.Head.観測ID;

    kdb::Recordset rs;
    if (readOpened(rs, OpenSurveyDetailTable(rs, ReadRows, key)) && rs.RecordCount() > 0) {
        rs.MoveFirst();
        TransferSurveyDetailFields(rs, ReadTransfer, loaded.Detail);
    } else {
        // A head without a detail row is still a valid survey; its detail takes the defaults.
        InitSurveyDetail(loaded.Detail);
    }

    // The depth rows need a recordset of their own, because rs is still stepping through the
    // measurements while the callback runs.
    kdb::Recordset depth;
    bool opened = OpenMeasurementTable(rs, ReadRows, key);
    readEntries(rs, opened, loaded.MeasurementList, DefaultRecord<MeasurementRecord>(InitMeasurementRecord),
                TransferMeasurementFields, [&depth](MeasurementRecord& m) {
                    const bool found = OpenDepthTable(depth, ReadRows, m.測定ID);
                    readEntries(depth, found, m.Rows, DefaultRecord<DepthRow>(InitDepthRow), TransferDepthRowFields);
                });
    CloseRecordset(depth);

    opened = OpenGraphSheetTable(rs, ReadRows, kind, key);
    // The callback reads loaded.MeasurementList, so this call has to stay after the measurements
    // have been read.
    readEntries(rs, opened, loaded.SheetList, DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord),
                TransferGraphSheetFields, [&loaded](GraphSheetRecord& sheet) { loadSheet(sheet, loaded); });
    CloseRecordset(rs);

    loaded.Modified = 0;
    survey = std::move(loaded);
    id = survey.Head.観測ID;
    return true;
}

// A DELETE through a table procedure: it answers false by design, so success is read from
// the connection and the recordset's error.
template <typename Open>
bool deleteRows(Open open) {
    kdb::Recordset rs;
    const bool opened = open(rs);
    // An open that answers true counts as a failure here, as do a lost connection and an error in
    // the recordset.
    return !opened && DataConnection.IsOpen() && rs.LastError().isEmpty();
}

// Opens rs for writing and moves to its first row, adding one when there is none.
template <typename Open>
bool openRowForWriting(kdb::Recordset& rs, Open open) {
    if (!open(rs)) return false;
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        return true;
    }
    // Saving under an id without a row, such as -1, ends here with a new row; an existing id keeps
    // its row and has it overwritten.
    return rs.AddNew();
}

// Removes the depth rows of the survey's stored measurements, and the charts and lines of its
// stored sheets, before their parents go.
bool deleteChildRows(int32_t kind, int32_t key) {
    // The rows to remove are found through their parents' tables, so these statements only work
    // while the stored measurements and sheets still exist.
    const QString depth = QStringLiteral("DELETE FROM %1 WHERE \"測定ID\" IN (SELECT \"測定ID\" FROM %2 WHERE \"観測ID\" = ?1)")
                              .arg(kdb::QuoteIdentifier(DepthTable), kdb::QuoteIdentifier(MeasurementTable));
    const QString sheets = QStringLiteral("\"SheetID\" IN (SELECT \"SheetID\" FROM \"GraphSheet\" WHERE \"観測Type\" = ?1 AND \"観測ID\" = ?2)");
    // The numbered parameters differ: ?1 is the survey key in the depth statement, but the kind in
    // the two sheet statements, where ?2 is the key.
    return DataConnection.Execute(depth, {qint64(key)}) &&
           DataConnection.Execute(QStringLiteral("DELETE FROM \"GraphChart\" WHERE ") + sheets, {qint64(kind), qint64(key)}) &&
           DataConnection.Execute(QStringLiteral("DELETE FROM \"GraphLine\" WHERE ") + sheets, {qint64(kind), qint64(key)});
}

bool writeLines(int32_t sheetId, int32_t dataType, int count, const std::function<GraphLineRecord&(int)>& lineAt) {
    if (!deleteRows([&](kdb::Recordset& r) { return OpenGraphLineTable(r, DeleteRows, sheetId, dataType); })) return false;
    kdb::Recordset rs;
    if (!OpenGraphLineTable(rs, WriteRows, sheetId, dataType)) return false;
    for (int n = 1; n <= count; ++n) {
        GraphLineRecord& line = lineAt(n);
        // The keys and the number are set from the position, whatever the line held before, so
        // that a later load finds each line in the same slot.
        line.SheetID = sheetId;
        line.DataType = dataType;
        line.DataNo = int16_t(n);
        if (!rs.AddNew() || !TransferGraphLineFields(rs, WriteTransfer, line)) return false;
    }
    return true;
}

// Expects SheetID to be the key the file gave, so the sheet's own row must be stored before this
// is called.
bool writeSheet(GraphSheetRecord& sheet) {
    const int32_t sheetId = sheet.SheetID;
    if (!deleteRows([&](kdb::Recordset& r) { return OpenGraphChartTable(r, DeleteRows, sheetId); })) return false;
    kdb::Recordset rs;
    if (!OpenGraphChartTable(rs, WriteRows, sheetId)) return false;
    for (auto& chart : sheet.Charts.Entries()) {
        chart.SheetID = sheetId;
        if (!rs.AddNew() || !TransferGraphChartFields(rs, WriteTransfer, chart)) return false;
    }
    if (!writeLines(sheetId, MeasurementLineType, sheet.MeasurementLines.UpperBound(),
                    [&](int n) -> GraphLineRecord& { return sheet.MeasurementLines[n]; }))
        return false;
    const int depthRows = sheet.DepthLines.DepthUpperBound();
    // Each component is stored under its own DataType m with the numbers 1 to depthRows, which is
    // how loadDepthLines looks for them.
    for (int m = DepthLineX; m <= DepthLineResultant; ++m)
        if (!writeLines(sheetId, m, depthRows, [&](int u) -> GraphLineRecord& { return sheet.DepthLines(m, u); }))
            return false;
    return true;
}

// Writes the survey under key id; the keys the file gives land in survey.
bool writeSurvey(int32_t kind, int32_t id, SurveyRecord& survey) {
    kdb::Recordset rs;
    if (!openRowForWriting(rs, [&](kdb::Recordset& r) { return OpenSurveyHeadTable(r, WriteRows, id); }) ||
        !TransferSurveyHeadFields(rs, WriteTransfer, survey.Head))
        return false;
    // Taken after the transfer, which reads the stored key back; for a new survey id is still the
    // old value, and every child row must carry this one.
    const int32_t key = survey.Head.観測ID;

    if (!openRowForWriting(rs, [&](kdb::Recordset& r) { return OpenSurveyDetailTable(r, WriteRows, key); }))
        return false;
    survey.Detail.観測ID = key;
    if (!TransferSurveyDetailFields(rs, WriteTransfer, survey.Detail)) return false;

    // Must precede the deletion of the measurements and sheets below, whose rows its subqueries
    // read.
    if (!deleteChildRows(kind, key)) return false;
    if (!deleteRows([&](kdb::Recordset& r) { return OpenMeasurementTable(r, DeleteRows, key); })) return false;
    if (!OpenMeasurementTable(rs, WriteRows, key)) return false;
    kdb::Recordset depth;
    for (auto& measurement : survey.MeasurementList.Entries()) {
        measurement.観測ID = key;
        if (!rs.AddNew() || !TransferMeasurementFields(rs, WriteTransfer, measurement)) return false;
        // The measurement was stored just above, so this is the key its depth rows have to refer
        // to. Taking it earlier would give the key from memory.
        const int32_t measurementId = measurement.測定ID;
        if (!deleteRows([&](kdb::Recordset& r) { return OpenDepthTable(r, DeleteRows, measurementId); }) ||
            !OpenDepthTable(depth, WriteRows, measurementId))
            return false;
        for (auto& row : measurement.Rows.Entries()) {
            row.測定ID = measurementId;
            if (!depth.AddNew() || !TransferDepthRowFields(depth, WriteTransfer, row)) return false;
        }
    }

    if (!deleteRows([&](kdb::Recordset& r) { return OpenGraphSheetTable(r, DeleteRows, kind, key); })) return false;
    if (!OpenGraphSheetTable(rs, WriteRows, kind, key)) return false;
    for (auto& sheet : survey.SheetList.Entries()) {
        sheet.観測Type = kind;
        sheet.観測ID = key;
        if (!rs.AddNew() || !TransferGraphSheetFields(rs, WriteTransfer, sheet) || !writeSheet(sheet)) return false;
    }
    return true;
}

// Deletes from the children up to the head. The commit is the last link of the chain, so a failed
// commit is rolled back like a failed delete.
bool deleteSurvey(int32_t kind, int32_t id) {
    if (!OpenDataConnection() || !DataConnection.BeginTrans()) return false;
    const bool deleted =
        deleteChildRows(kind, id) &&
        deleteRows([&](kdb::Recordset& r) { return OpenMeasurementTable(r, DeleteRows, id); }) &&
        deleteRows([&](kdb::Recordset& r) { return OpenGraphSheetTable(r, DeleteRows, kind, id); }) &&
        deleteRows([&](kdb::Recordset& r) { return OpenSurveyDetailTable(r, DeleteRows, id); }) &&
        deleteRows([&](kdb::Recordset& r) { return OpenSurveyHeadTable(r, DeleteRows, id); }) &&
        DataConnection.CommitTrans();
    if (!deleted) {
        qWarning().noquote() << "survey delete failed and was rolled back" << DataConnection.LastError();
        DataConnection.RollbackTrans();
    }
    return deleted;
}

// Sets the tables of the kind; a kind other than 1 or 2 shows "エラー(TableOpen)".
bool selectKind(int32_t kind) {
    SelectKindTables(kind);
    return kind == InclinometerKind || kind == StrainGaugeKind;
}

}  // namespace

bool SaveSurvey(int32_t kind, int32_t& id, SurveyRecord& survey) {
    survey.Kind = kind;
    if (!selectKind(kind)) return false;
    SurveyRecord working = survey;  // the caller's survey changes only when the file did
    bool saved = false;
    // When the file does not open or no transaction starts, nothing is rolled back; the box below
    // still tells the user.
    if (OpenDataConnection() && DataConnection.BeginTrans()) {
        try {
            saved = writeSurvey(kind, id, working) && DataConnection.CommitTrans();
        } catch (const std::exception& e) {
            // Caught here and not passed on, so that an exception also reaches the rollback below.
            qWarning() << "survey save:" << e.what();
            saved = false;
        }
        if (!saved) {
            qWarning().noquote() << "survey save failed and was rolled back" << DataConnection.LastError();
            DataConnection.RollbackTrans();
        }
    }
    if (!saved) {
        TellFailedOperation(QStringLiteral("データを保存できませんでした。"), DataConnection);
        return false;
    }
    working.Modified = 0;
    survey = std::move(working);
    id = survey.Head.観測ID;
    return true;
}

bool LoadSaveSurvey(int32_t kind, int32_t op, int32_t& id, SurveyRecord& survey) {
    survey.Kind = kind;
    if (!selectKind(kind)) return false;
    switch (op) {
    case LoadSurveyOp:
        try {
            return loadSurvey(kind, id, survey);
        } catch (const std::exception& e) {
            qWarning() << "survey load:" << e.what();
            TellFailedOperation(QStringLiteral("データを読み込めませんでした。"), DataConnection);
            return false;
        }
    case SaveSurveyOp:
        // The result is dropped because only a load may answer true. Returning at once also skips
        // the key reset at the end, which would lose the key just stored.
        SaveSurvey(kind, id, survey);
        return false;
    case 2:
        MsgBox(QStringLiteral("エラー(TableOpen)"), vbCritical);
        MsgBox(QStringLiteral("エラー(db動作.db追加)"), vbCritical);
        break;
    case DeleteSurveyOp:
        if (MsgBox(QStringLiteral("データを削除しますか。"), vbYesNo | vbQuestion, QStringLiteral("削除最終確認")) == vbYes) {
            if (deleteSurvey(kind, id))
                Beep();
            else
                TellFailedOperation(QStringLiteral("データを削除できませんでした。"), DataConnection);
        }
        break;
    // Any other op touches neither the file nor the survey's contents; it only copies the survey's
    // key to id.
    default:
        id = survey.Head.観測ID;
        return false;
    }
    // Reached after op 2 and after a delete, whether it was confirmed, refused or failed. The
    // record in memory then counts as unsaved, so a later save adds a new survey.
    survey.Head.観測ID = -1;
    survey.Modified = 0;
    id = -1;
    return false;
}

int32_t ListSurveyHeads(int32_t kind, EntryList<SurveyHead>& heads, int32_t /*option*/) {
    // Cleared before the kind is checked, so a wrong kind cannot leave an earlier list behind.
    heads.Reset();
    if (!selectKind(kind)) return 0;
    kdb::Recordset rs;
    const bool opened = OpenSurveyHeadTable(rs, ListRows, 0);
    try {
        readEntries(rs, opened, heads, SurveyHead{}, TransferSurveyHeadFields);
    } catch (const std::exception& e) {
        qWarning() << "survey list:" << e.what();
        // A read that broke off leaves a partly filled list; it is emptied so that the answer is 0
        // and not a count including unread entries. No box is shown.
        heads.Reset();
    }
    return heads.UpperBound();
}
