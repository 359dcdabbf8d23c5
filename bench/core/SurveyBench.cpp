// A survey of 200 measurements x 100 depth rows with two graph sheets: saved and loaded through
// LoadSaveSurvey, and the same rows written and read with raw prepared statements, side by side.
// Each iteration opens its file afresh (key derivation included) on both sides.

#include "DataBase01.h"
#include "DataBaseAccessDataKR.h"
#include "DatabasePasswords.h"
#include "InitializeKR.h"
#include "ProgramSettings.h"
#include "SqlCipher.h"
#include "SurveyDataAccess.h"
#include "ValueMarkers.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Compares saving and loading a whole survey through LoadSaveSurvey with hand-written statements
// for the main rows. benchSurvey builds the survey in memory, and BenchFile stores it once in a
// copy of the template, so every benchmark starts from a filled file and a known id.
// LoadSaveSurvey is given no path; the file is named by the global CurrentDataFilePath, which
// BenchFile sets and clears. rawSave and rawLoad get the path as an argument and open a connection
// of their own. Their parameter and column numbers follow from the column lists, so lists, binds
// and reads must change together.
constexpr int Measurements = 200;
constexpr int DepthRows = 100;

// Serves as the list of column names and, by position, as the key to depthValue: entry i here must
// be field i there. The loops over these values count to 15 by hand, so a new entry means changing
// them too.
const char* const DepthValues[] = {"深度", "指示値X1", "指示値Y1", "指示値X2", "指示値Y2", "測定値X", "測定値Y",
                                   "変動量X", "変動量Y", "変動量XY", "初期値X", "初期値Y", "累計変動量X",
                                   "累計変動量Y", "累計変動量XY"};
// bindStyle and rawLoad rely on this order. Depth rows carry the set three times with 1, 2 or 3
// appended, as in LineType2; graph lines carry it once without a number.
const char* const StyleColumns[] = {"LineType", "LineWidth", "LineColor", "MarkChar", "MarkSize", "MarkColor"};

// Gives the address of the field inside r, so the same call serves for reading and writing. The
// index must be 0 to 14, and the pointer lives no longer than r.
double* depthValue(DepthRow& r, int i) {
    double* values[] = {&r.深度, &r.指示値X1, &r.指示値Y1, &r.指示値X2, &r.指示値Y2, &r.測定値X, &r.測定値Y, &r.変動量X,
                        &r.変動量Y, &r.変動量XY, &r.初期値X, &r.初期値Y, &r.累計変動量X, &r.累計変動量Y, &r.累計変動量XY};
    return values[i];
}

SurveyRecord benchSurvey() {
    SurveyRecord survey;
    // Comes before the other assignments, so that the defaults do not overwrite them.
    InitSurveyRecord(survey);
    survey.Head = {-1, QStringLiteral("ベンチ"), QStringLiteral("BV-1"), 1};
    for (int i = 1; i <= Measurements; ++i) {
        MeasurementRecord m = DefaultRecord<MeasurementRecord>(InitMeasurementRecord);
        // The dates run from 39001 to 39200 without duplicates, so sorting by date on loading
        // gives back the order of this list.
        m.測定日時 = 39000 + i;
        m.測定者 = QStringLiteral("山田");
        m.Mark.MarkChar = QStringLiteral("○");
        for (int j = 1; j <= DepthRows; ++j) {
            DepthRow r = DefaultRecord<DepthRow>(InitDepthRow);
            r.№ = int16_t(j);
            // Makes the values differ by measurement, row and field: i = 2, j = 3, v = 4 gives
            // 0.02 + 1.5 + 4 = 5.52.
            for (int v = 0; v < 15; ++v) *depthValue(r, v) = i * 0.01 + j * 0.5 + v;
            for (int k = 1; k <= 3; ++k) r.Marks[k].MarkChar = QStringLiteral("●");
            m.Rows.Append(r);
        }
        survey.MeasurementList.Append(m);
    }
    for (int s = 1; s <= 2; ++s) {
        GraphSheetRecord sheet = DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord);
        sheet.Title = QStringLiteral("図面%1").arg(s);
        for (int c = 1; c <= 2; ++c) sheet.Charts.Append(DefaultRecord<GraphChartRecord>(InitGraphChartRecord));
        for (int l = 1; l <= Measurements; ++l) sheet.MeasurementLines.Append(DefaultRecord<GraphLineRecord>(InitGraphLineRecord));
        sheet.DepthLines.Resize(DepthRows);
        survey.SheetList.Append(sheet);
    }
    return survey;
}

struct BenchFile {
    BenchFile() {
        path = dir.filePath(QStringLiteral("Bench.DKR"));
        QFile::copy(QStringLiteral(KES_TEMPLATE_FOLDER "/MeasureKR.DB0"), path);
        // QFile::copy takes over the permissions of the template, which may be read-only; the
        // saves need a writable file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        CurrentDataFilePath = path;
        survey = benchSurvey();
        // The benchmarks use id as it stands after this first save, so it must be done before any
        // of them runs.
        LoadSaveSurvey(InclinometerKind, SaveSurveyOp, id, survey);
        CloseAllDatabases();
    }
    // The body of a destructor runs before the members are destroyed, so the databases are closed
    // before dir deletes the folder with the file. Clearing the path keeps it from naming a
    // deleted file.
    ~BenchFile() {
        CloseAllDatabases();
        CurrentDataFilePath.clear();
    }
    QTemporaryDir dir;
    QString path;
    SurveyRecord survey;
    int32_t id = -1;
};

void BM_SurveySave(benchmark::State& state) {
    BenchFile file;
    for (auto _ : state) {
        CloseAllDatabases();
        LoadSaveSurvey(InclinometerKind, SaveSurveyOp, file.id, file.survey);
    }
}

void BM_SurveyLoad(benchmark::State& state) {
    BenchFile file;
    for (auto _ : state) {
        CloseAllDatabases();
        SurveyRecord loaded;
        // A copy of the id, so that nothing the load does to it reaches the next iteration.
        int32_t id = file.id;
        benchmark::DoNotOptimize(LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, loaded));
    }
}

// What a survey window does without recomputing: load the survey, then save it back.
void BM_SurveyRoundTrip(benchmark::State& state) {
    BenchFile file;
    for (auto _ : state) {
        CloseAllDatabases();
        SurveyRecord survey;
        int32_t id = file.id;
        LoadSaveSurvey(InclinometerKind, LoadSurveyOp, id, survey);
        LoadSaveSurvey(InclinometerKind, SaveSurveyOp, id, survey);
    }
}

// Numbers the marks in column order, so column n of the list is bound as parameter n; three
// columns give ?1,?2,?3.
QString insertSql(const QString& table, const QStringList& columns) {
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i) marks << QStringLiteral("?%1").arg(i);
    QStringList quoted;
    for (const auto& c : columns) quoted << kdb::QuoteIdentifier(c);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(kdb::QuoteIdentifier(table), quoted.join(u','), marks.join(u','));
}

// Gives 35 columns. As insert parameters they are 1 and 2 for the keys, 3 to 17 for the values and
// 18 to 35 for the styles; when selected, each position is one lower because result columns count
// from 0.
QStringList depthColumns() {
    QStringList columns{QStringLiteral("測定ID"), QStringLiteral("№")};
    for (const char* v : DepthValues) columns << QString::fromUtf8(v);
    for (int k = 1; k <= 3; ++k)
        for (const char* s : StyleColumns) columns << QString::fromUtf8(s) + QString::number(k);
    return columns;
}

QStringList lineColumns() {
    QStringList columns{QStringLiteral("SheetID"), QStringLiteral("DataType"), QStringLiteral("DataNo")};
    for (const char* s : StyleColumns) columns << QString::fromUtf8(s);
    return columns;
}

// Fills six parameters in a row from first on, in the order of StyleColumns.
void bindStyle(kdb::Statement& st, int first, const LineStyle& line, const MarkStyle& mark) {
    st.bind(first, qint64(line.LineType));
    st.bind(first + 1, qint64(line.LineWidth));
    st.bind(first + 2, qint64(line.LineColor));
    // An empty mark is stored as EmptyTextMark instead of an empty text.
    st.bind(first + 3, mark.MarkChar.isEmpty() ? EmptyTextMark : mark.MarkChar);
    st.bind(first + 4, qint64(mark.MarkSize));
    st.bind(first + 5, qint64(mark.MarkColor));
}

// The survey's measurements, depth rows, sheets and lines written with prepared statements.
void rawSave(const QString& path, SurveyRecord& survey, int32_t id) {
    kdb::Connection c;
    c.Open(path, DefaultDatabasePwd);
    c.BeginTrans();
    // Child rows go first: the subquery finds them through their measurements, and once those were
    // deleted it would match nothing. The same holds for GraphLine and GraphSheet below.
    c.Execute(QStringLiteral("DELETE FROM 孔内傾斜計深度 WHERE 測定ID IN (SELECT 測定ID FROM 孔内傾斜計測定 WHERE 観測ID = ?1)"), {qint64(id)});
    c.Execute(QStringLiteral("DELETE FROM 孔内傾斜計測定 WHERE 観測ID = ?1"), {qint64(id)});
    c.Execute(QStringLiteral("DELETE FROM GraphLine WHERE SheetID IN (SELECT SheetID FROM GraphSheet WHERE 観測ID = ?1)"), {qint64(id)});
    c.Execute(QStringLiteral("DELETE FROM GraphSheet WHERE 観測ID = ?1"), {qint64(id)});
    kdb::Statement measurement = c.Prepare(insertSql(QStringLiteral("孔内傾斜計測定"),
                                                     {QStringLiteral("観測ID"), QStringLiteral("測定日時"), QStringLiteral("測定者")}));
    kdb::Statement depth = c.Prepare(insertSql(QStringLiteral("孔内傾斜計深度"), depthColumns()));
    for (auto& m : survey.MeasurementList.Entries()) {
        measurement.reset();
        measurement.bind(1, qint64(id));
        measurement.bind(2, m.測定日時);
        measurement.bind(3, m.測定者);
        measurement.run();
        // Must be read before the depth rows are inserted, because each insert replaces the last
        // row id.
        const qint64 key = sqlite3_last_insert_rowid(c.handle());
        for (auto& r : m.Rows.Entries()) {
            depth.reset();
            depth.bind(1, key);
            depth.bind(2, qint64(r.№));
            for (int v = 0; v < 15; ++v) depth.bind(3 + v, *depthValue(r, v));
            // The three style sets start at parameters 18, 24 and 30.
            for (int k = 1; k <= 3; ++k) bindStyle(depth, 18 + 6 * (k - 1), r.Lines[k], r.Marks[k]);
            depth.run();
        }
    }
    kdb::Statement sheetInsert = c.Prepare(insertSql(QStringLiteral("GraphSheet"), {QStringLiteral("観測ID"), QStringLiteral("Title")}));
    kdb::Statement line = c.Prepare(insertSql(QStringLiteral("GraphLine"), lineColumns()));
    for (auto& sheet : survey.SheetList.Entries()) {
        sheetInsert.reset();
        sheetInsert.bind(1, qint64(id));
        sheetInsert.bind(2, sheet.Title);
        sheetInsert.run();
        const qint64 key = sqlite3_last_insert_rowid(c.handle());
        // Type 0 marks a measurement line and 1 to 3 a depth line; rawLoad sorts them back by this
        // number. The lambda takes key by reference and is made anew for each sheet, so lines go
        // to the sheet just inserted.
        auto store = [&](int type, int no, const GraphLineRecord& l) {
            line.reset();
            line.bind(1, key);
            line.bind(2, qint64(type));
            line.bind(3, qint64(no));
            bindStyle(line, 4, l.Line, l.Mark);
            line.run();
        };
        for (int l = 1; l <= sheet.MeasurementLines.UpperBound(); ++l) store(0, l, sheet.MeasurementLines[l]);
        for (int m = 1; m <= 3; ++m)
            for (int u = 1; u <= sheet.DepthLines.DepthUpperBound(); ++u) store(m, u, sheet.DepthLines(m, u));
    }
    c.CommitTrans();
}

void BM_RawSave(benchmark::State& state) {
    BenchFile file;
    CloseAllDatabases();
    // rawSave first deletes what is stored under this id, so the file holds the same number of
    // rows for every iteration.
    for (auto _ : state) rawSave(file.path, file.survey, file.id);
}

// The same rows read back into records with prepared statements.
void rawLoad(const QString& path, int32_t id, SurveyRecord& survey) {
    kdb::Connection c;
    c.Open(path, DefaultDatabasePwd);
    kdb::Statement measurement = c.Prepare(QStringLiteral("SELECT 測定ID, 測定日時, 測定者 FROM 孔内傾斜計測定 WHERE 観測ID = ?1 ORDER BY 測定日時"));
    const QStringList columns = depthColumns();
    kdb::Statement depth = c.Prepare(QStringLiteral("SELECT %1 FROM 孔内傾斜計深度 WHERE 測定ID = ?1 ORDER BY №").arg(columns.join(u',')));
    measurement.bind(1, qint64(id));
    while (measurement.step()) {
        MeasurementRecord m;
        m.測定ID = int32_t(measurement.integer(0));
        m.測定日時 = measurement.real(1);
        m.測定者 = measurement.text(2);
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        depth.reset();
        depth.bind(1, qint64(m.測定ID));
        while (depth.step()) {
            DepthRow r;
            r.測定ID = m.測定ID;
            r.№ = int16_t(depth.integer(1));
            for (int v = 0; v < 15; ++v) *depthValue(r, v) = depth.real(2 + v);
            for (int k = 1; k <= 3; ++k) {
                // One lower than the first parameter in rawSave: the sets start at result columns
                // 17, 23 and 29.
                const int first = 17 + 6 * (k - 1);
                r.Lines[k] = {int16_t(depth.integer(first)), int16_t(depth.integer(first + 1)), int32_t(depth.integer(first + 2))};
                r.Marks[k] = {depth.text(first + 3), int16_t(depth.integer(first + 4)), int32_t(depth.integer(first + 5))};
            }
            m.Rows.Append(r);
        }
        survey.MeasurementList.Append(std::move(m));
    }
    kdb::Statement sheets = c.Prepare(QStringLiteral("SELECT SheetID, Title FROM GraphSheet WHERE 観測ID = ?1"));
    kdb::Statement lines = c.Prepare(QStringLiteral("SELECT %1 FROM GraphLine WHERE SheetID = ?1 ORDER BY DataType, DataNo").arg(lineColumns().join(u',')));
    sheets.bind(1, qint64(id));
    while (sheets.step()) {
        GraphSheetRecord sheet;
        sheet.SheetID = int32_t(sheets.integer(0));
        sheet.Title = sheets.text(1);
        // Depth lines are assigned to existing cells by type and number, so the room must be there
        // before the first line is read.
        sheet.DepthLines.Resize(DepthRows);
        lines.reset();
        lines.bind(1, qint64(sheet.SheetID));
        while (lines.step()) {
            GraphLineRecord l;
            l.DataType = int32_t(lines.integer(1));
            l.DataNo = int16_t(lines.integer(2));
            l.Line = {int16_t(lines.integer(3)), int16_t(lines.integer(4)), int32_t(lines.integer(5))};
            l.Mark = {lines.text(6), int16_t(lines.integer(7)), int32_t(lines.integer(8))};
            // Measurement lines are appended, so their place in the list comes from the ORDER BY
            // on DataNo. Depth lines go to their own cell, and a number above 100 is dropped
            // because it has no cell.
            if (l.DataType == 0)
                sheet.MeasurementLines.Append(l);
            else if (l.DataNo <= DepthRows)
                sheet.DepthLines(l.DataType, l.DataNo) = l;
        }
        survey.SheetList.Append(std::move(sheet));
    }
}

void BM_RawLoad(benchmark::State& state) {
    BenchFile file;
    CloseAllDatabases();
    for (auto _ : state) {
        SurveyRecord loaded;
        rawLoad(file.path, file.id, loaded);
        benchmark::DoNotOptimize(loaded.MeasurementList.UpperBound());
    }
}

}  // namespace

// Each LoadSaveSurvey benchmark is registered next to its raw counterpart, so the report shows the
// pairs together.
BENCHMARK(BM_SurveySave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurveyLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurveyRoundTrip)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
