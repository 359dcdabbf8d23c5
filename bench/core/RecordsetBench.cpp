// 20,000 rows of 35 columns written in one transaction and read back: through the recordset
// layer (fields by name, cached statements) and with raw prepared statements side by side.

#include "Catalog.h"
#include "Recordset.h"
#include "SqlCipher.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures what the kdb::Recordset layer costs by doing the same bulk insert and full read-back
// twice, once through it and once with plain sqlite3 calls. Both benchmarks take the table from
// benchTable, a new file from freshFile while the clock is stopped, and their cell values from
// valueOf, so they store identical rows. An iteration opens the keyed file, inserts inside one
// transaction, commits, and then reads everything back on the same connection. Summing the doubles
// and comparing the row count show that the data was really read.
constexpr int Rows = 20000;
// Ten fixed columns and these 25 make the 35 of the table; the doubles take column numbers 10 to
// 34.
constexpr int Doubles = 25;
const QString Password = QStringLiteral("Lumo");

kdb::TableDef benchTable() {
    using kdb::ColumnType;
    // The order of the columns matters: valueOf chooses its value by position, so a column
    // inserted here shifts the cases there. Column 0 is the key, which neither benchmark writes.
    kdb::TableDef t{QStringLiteral("深度"), {{QStringLiteral("ID"), ColumnType::Long, 0, true},
                                             {QStringLiteral("測定ID"), ColumnType::Long},
                                             {QStringLiteral("№"), ColumnType::Integer},
                                             {QStringLiteral("LineType"), ColumnType::Integer},
                                             {QStringLiteral("日時"), ColumnType::Date},
                                             {QStringLiteral("初期値日時"), ColumnType::Date},
                                             {QStringLiteral("Flag"), ColumnType::YesNo},
                                             {QStringLiteral("MarkChar"), ColumnType::Text, 5},
                                             {QStringLiteral("備考"), ColumnType::Text, 50},
                                             {QStringLiteral("測定者"), ColumnType::Text, 50}}};
    for (int i = 0; i < Doubles; ++i) t.columns.push_back({QStringLiteral("値%1").arg(i), ColumnType::Double});
    return t;
}

QStringList columnNames() {
    QStringList names;
    for (const auto& c : benchTable().columns) names << c.name;
    return names;
}

// A fresh keyed file with the table; made outside the timed part.
QString freshFile(QTemporaryDir& dir, int n) {
    // The number gives each iteration its own file, bench0.DKR, bench1.DKR and so on, so
    // CreateTable never meets a table left by an earlier round.
    const QString path = dir.filePath(QStringLiteral("bench%1.DKR").arg(n));
    kdb::Connection c;
    c.Create(path, Password);
    kdb::CreateTable(c, benchTable());
    return path;
}

// The type held by the cell decides how the raw benchmark binds it: qint64, double or text. Row
// 120 gives 2 in column 1, 120 in columns 2 and 3, 39000.12 in the two dates and 12.12 in column
// 12.
kdb::Cell valueOf(int row, int column) {
    switch (column) {
    case 1: return qint64(row / 50);
    case 2: case 3: return qint64(row % 300);
    case 4: case 5: return 39000.0 + row / 1000.0;
    case 6: return qint64(row % 2 ? -1 : 0);
    case 7: return QStringLiteral("○");
    case 8: return QStringLiteral("備考テキスト");
    case 9: return QStringLiteral("担当");
    default: return row * 0.001 + column;
    }
}

void RecordsetLayer(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList names = columnNames();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshFile(dir, n++);
        state.ResumeTiming();
        kdb::Connection c;
        c.Open(path, Password);
        kdb::Recordset rs;
        c.BeginTrans();
        rs.Open(c, QStringLiteral("SELECT * FROM 深度"), kdb::LockType::Pessimistic);
        for (int row = 0; row < Rows; ++row) {
            rs.AddNew();
            // The field is looked up by name again for every cell, 34 times a row, because that
            // lookup is part of what is measured.
            for (int col = 1; col < names.size(); ++col) rs.SetValue(rs.FieldIndex(names[col]), valueOf(row, col));
            rs.Update();
        }
        c.CommitTrans();
        rs.Close();  // as the callers do once a save is done

        kdb::Recordset back;
        back.Open(c, QStringLiteral("SELECT * FROM 深度"), kdb::LockType::ReadOnly);
        double sum = 0;
        for (back.MoveFirst(); !back.Eof(); back.MoveNext())
            for (const QString& name : names) {
                const kdb::Cell& v = back.Value(back.FieldIndex(name));
                // get_if gives null for a cell of another type, so integers and texts are read but
                // not added.
                if (auto d = std::get_if<double>(&v)) sum += *d;
            }
        benchmark::DoNotOptimize(sum);
        if (back.RecordCount() != Rows) state.SkipWithError("rows lost");
    }
}

void RawStatements(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList names = columnNames();
    QStringList quoted, marks;
    // Starting at 1 leaves out the key and makes the column number equal to the parameter number,
    // since SQLite counts parameters from 1.
    for (int col = 1; col < names.size(); ++col) {
        quoted << kdb::QuoteIdentifier(names[col]);
        marks << QStringLiteral("?");
    }
    const QByteArray insertSql =
        QStringLiteral("INSERT INTO 深度 (%1) VALUES (%2)").arg(quoted.join(u','), marks.join(u',')).toUtf8();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshFile(dir, n++);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = Password.toUtf8();
        // The key has to be set before the first statement touches the file; without it SQLCipher
        // cannot read the encrypted pages.
        sqlite3_key(db, key.constData(), int(key.size()));
        // Without this, each insert would be a transaction of its own and the commits would
        // outweigh the inserts.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, insertSql.constData(), -1, &insert, nullptr);
        for (int row = 0; row < Rows; ++row) {
            for (int col = 1; col < names.size(); ++col) {
                const kdb::Cell v = valueOf(row, col);
                if (auto i = std::get_if<qint64>(&v)) sqlite3_bind_int64(insert, col, *i);
                else if (auto d = std::get_if<double>(&v)) sqlite3_bind_double(insert, col, *d);
                else {
                    const QByteArray t = std::get<QString>(v).toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes; t is gone by the time
                    // sqlite3_step runs.
                    sqlite3_bind_text(insert, col, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                }
            }
            sqlite3_step(insert);
            // A stepped statement must be reset before it can be bound again. Old bindings survive
            // the reset, but the next row overwrites all 34.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);

        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM 深度", -1, &select, nullptr);
        double sum = 0;
        int rows = 0;
        // One slot per column, reused for each row, so this side also pays for turning values into
        // kdb::Cell.
        std::vector<kdb::Cell> values(size_t(names.size()));
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++rows;
            for (int col = 0; col < names.size(); ++col) {
                switch (sqlite3_column_type(select, col)) {
                case SQLITE_INTEGER: values[size_t(col)] = qint64(sqlite3_column_int64(select, col)); break;
                case SQLITE_FLOAT: values[size_t(col)] = sqlite3_column_double(select, col); sum += sqlite3_column_double(select, col); break;
                case SQLITE_TEXT:
                    // The pointer from SQLite is good only until the next step, so the text is
                    // copied into a QString here.
                    values[size_t(col)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, col)),
                                                            sqlite3_column_bytes(select, col));
                    break;
                default: values[size_t(col)] = std::monostate{};
                }
            }
        }
        sqlite3_finalize(select);
        sqlite3_close_v2(db);
        benchmark::DoNotOptimize(sum);
        if (rows != Rows) state.SkipWithError("rows lost");
    }
}

}  // namespace

BENCHMARK(RecordsetLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(RawStatements)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
