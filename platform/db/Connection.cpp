#include "Connection.h"

#include "JetSql.h"
#include "SqlCipher.h"

#include <QFile>
#include <QFileInfo>

namespace kdb {
namespace {

// Never destroyed: program-wide connections may still close themselves at exit.
QHash<QString, int>& openFiles() {
    static auto* files = new QHash<QString, int>;
    return *files;
}

QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

}  // namespace

Connection::~Connection() { Close(); }

OpenResult Connection::Open(const QString& path, const QString& password) {
    return openHandle(path, password, false);
}

OpenResult Connection::Create(const QString& path, const QString& password) {
    return openHandle(path, password, true);
}

OpenResult Connection::openHandle(const QString& path, const QString& password, bool create) {
    Close();
    error_.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir() || (!create && !info.exists())) {
        error_ = QStringLiteral("no database file at %1").arg(path);
        return OpenResult::Missing;
    }
    if (create && info.exists()) {
        error_ = QStringLiteral("a file already exists at %1").arg(path);
        return OpenResult::Failed;
    }
    // An absolute path never reads as a URI, whatever the engine's defaults.
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    // A connection is used by one thread at a time: no lock around every call into the engine.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        error_ = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        return OpenResult::Failed;
    }
    // An empty password means a file without a key, as with the classic engine.
    const QByteArray key = password.toUtf8();
    if (!key.isEmpty() && sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        error_ = QStringLiteral("the key could not be applied");
        sqlite3_close_v2(db);
        return OpenResult::Failed;
    }
    // The key is checked only when a page is read: probe now.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        if (create) QFile::remove(info.absoluteFilePath());
        return probe == SQLITE_NOTADB ? OpenResult::NotADatabase : OpenResult::Failed;
    }
    static quint64 openCount = 0;
    db_ = db;
    generation_ = ++openCount;
    path_ = info.absoluteFilePath();
    openKey_ = canonical(path_);
    ++openFiles()[openKey_];
    return OpenResult::Ok;
}

void Connection::Close() {
    if (!db_) return;
    for (sqlite3_stmt* stmt : std::as_const(cache_)) sqlite3_finalize(stmt);
    cache_.clear();
    rowKeys_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    auto& files = openFiles();
    if (--files[openKey_] <= 0) files.remove(openKey_);
    openKey_.clear();
    path_.clear();
}

bool Connection::fail(const QString& message) {
    error_ = message;
    return false;
}

bool Connection::Execute(const QString& sql, const QList<Cell>& binds) {
    Statement stmt = Prepare(sql);
    if (!stmt.isValid()) return false;
    for (int i = 0; i < binds.size(); ++i) stmt.bind(i + 1, binds[i]);
    return stmt.run() || fail(stmt.error());
}

Statement Connection::Prepare(const QString& sql) {
    if (!db_) {
        fail(QStringLiteral("the connection is not open"));
        return Statement();
    }
    Statement stmt(db_, TranslateJetSql(sql));
    if (!stmt.isValid()) fail(stmt.error());
    return stmt;
}

Statement Connection::Cached(const QString& key, const QString& sql) {
    return Cached(key, [&sql] { return sql; });
}

Statement Connection::Cached(const QString& key, const std::function<QString()>& makeSql) {
    if (!db_) {
        fail(QStringLiteral("the connection is not open"));
        return Statement();
    }
    if (sqlite3_stmt* stmt = cache_.value(key)) return Statement::borrowed(stmt);
    const QByteArray utf8 = TranslateJetSql(makeSql()).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
        fail(QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_finalize(stmt);
        return Statement();
    }
    cache_.insert(key, stmt);
    return Statement::borrowed(stmt);
}

bool Connection::BeginTrans() {
    if (InTransaction()) return fail(QStringLiteral("a transaction is already open"));
    return Cached(QStringLiteral("\x01begin"), QStringLiteral("BEGIN")).run() ||
           fail(QString::fromUtf8(sqlite3_errmsg(db_)));
}

bool Connection::CommitTrans() {
    if (!InTransaction()) return fail(QStringLiteral("no transaction is open"));
    return Cached(QStringLiteral("\x01commit"), QStringLiteral("COMMIT")).run() ||
           fail(QString::fromUtf8(sqlite3_errmsg(db_)));
}

bool Connection::RollbackTrans() {
    if (!InTransaction()) return fail(QStringLiteral("no transaction is open"));
    return Cached(QStringLiteral("\x01rollback"), QStringLiteral("ROLLBACK")).run() ||
           fail(QString::fromUtf8(sqlite3_errmsg(db_)));
}

bool Connection::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

QString Connection::RowKeyColumn(const QString& table) {
    const QString folded = table.toCaseFolded();
    if (auto it = rowKeys_.constFind(folded); it != rowKeys_.cend()) return *it;
    // PRAGMA takes no bound parameters; the name is quoted as an identifier.
    Statement info = Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)));
    QString key;
    int keyColumns = 0;
    while (info.isValid() && info.step()) {
        if (info.integer(5) > 0) {
            ++keyColumns;
            if (TypeFromDeclaration(info.text(2)) == ColumnType::Long &&
                info.text(2).trimmed().compare(u"INTEGER", Qt::CaseInsensitive) == 0)
                key = info.text(1);
        }
    }
    if (keyColumns != 1) key.clear();  // only a single INTEGER PRIMARY KEY is the row key
    rowKeys_.insert(folded, key);
    return key;
}

bool Connection::IsFileOpen(const QString& path) { return openFiles().contains(canonical(path)); }

}  // namespace kdb
