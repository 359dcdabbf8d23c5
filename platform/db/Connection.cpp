#include "Connection.h"

#include "JetSql.h"
#include "SqlCipher.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

OpenResult Connection::refuse(OpenResult result, FileFault fault, const QString& message) {
    fault_ = std::move(fault);
    error_ = message;
    return result;
}

OpenResult Connection::openHandle(const QString& path, const QString& password, bool create) {
    Close();
    error_.clear();
    if (path.isEmpty())
        return refuse(OpenResult::Missing, SystemFileFault(path, ENOENT), QStringLiteral("no database file"));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Where the path is longer than the engine takes, its name goes through the file's folder,
    // kept open while the file is: the engine's journal still lies beside the file, where the
    // next open finds one left by a crash (see EngineFileName). Other paths are given as they are.
    EngineFileName name;
    if (const int e = name.Resolve(absolute)) {
        const bool missing = e == ENOENT || e == ENOTDIR;
        return refuse(missing ? OpenResult::Missing : OpenResult::Failed, SystemFileFault(absolute, e),
                      QStringLiteral("%1 cannot be reached: %2").arg(absolute, QString::fromLocal8Bit(strerror(e))));
    }
    struct stat st {};
    const int statError = ::stat(name.name().constData(), &st) == 0 ? 0 : errno;
    if (statError == 0 && S_ISDIR(st.st_mode))
        return refuse(OpenResult::Missing, FileFault{FaultKind::Missing, absolute, EISDIR, 0, {}, {}, {}},
                      QStringLiteral("no database file at %1").arg(absolute));
    if (!create && statError != 0)
        return refuse(statError == ENOENT || statError == ENOTDIR ? OpenResult::Missing : OpenResult::Failed,
                      SystemFileFault(absolute, statError), QStringLiteral("no database file at %1").arg(absolute));
    if (create && statError != ENOENT)
        return refuse(OpenResult::Failed, SystemFileFault(absolute, statError == 0 ? EEXIST : statError),
                      QStringLiteral("a file already exists at %1").arg(absolute));
    // A connection is used by one thread at a time: no lock around every call into the engine.
    // An absolute path never reads as a URI, whatever the engine's defaults.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    // The engine's own failure, told in the file system's terms; the handle is closed.
    auto engineFailure = [&](OpenResult result) {
        const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        FileFault fault = DiagnoseFileFault(
            EngineFailure{absolute, name.name(), name.throughFolder(), code, EngineSystemError(db, code), message});
        sqlite3_close_v2(db);
        return refuse(result, std::move(fault), message);
    };
    if (sqlite3_open_v2(name.name().constData(), &db, flags, nullptr) != SQLITE_OK)
        return engineFailure(OpenResult::Failed);
    // An empty password means a file without a key, as with the classic engine.
    const QByteArray key = password.toUtf8();
    if (!key.isEmpty() && sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return refuse(OpenResult::Failed, FileFault{FaultKind::Refused, absolute, 0, 0, {}, {}, {}},
                      QStringLiteral("the key could not be applied"));
    }
    // The key is checked only when a page is read: probe now.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) {
        const OpenResult result = engineFailure(probe == SQLITE_NOTADB ? OpenResult::NotADatabase : OpenResult::Failed);
        if (create) ::unlink(name.name().constData());
        return result;
    }
    static quint64 openCount = 0;
    db_ = db;
    engineName_ = std::move(name);
    generation_ = ++openCount;
    path_ = absolute;
    openKey_ = canonical(path_);
    ++openFiles()[openKey_];
    return OpenResult::Ok;
}

void Connection::Close() {
    fault_ = FileFault();
    changeFailed_ = false;
    if (!db_) return;
    for (sqlite3_stmt* stmt : std::as_const(cache_)) sqlite3_finalize(stmt);
    cache_.clear();
    rowKeys_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    engineName_.Release();
    auto& files = openFiles();
    if (--files[openKey_] <= 0) files.remove(openKey_);
    openKey_.clear();
    path_.clear();
}

bool Connection::ShouldReopen() const {
    if (!db_ || InTransaction()) return false;
    if (changeFailed_) return true;
    // The engine opens a file it may not write read-only, and keeps it so.
    return sqlite3_db_readonly(db_, "main") == 1 &&
           ::faccessat(AT_FDCWD, engineName_.name().constData(), W_OK, AT_EACCESS) == 0;
}

void Connection::noteFault(int engineCode, int systemError, const QString& message) {
    fault_ = DiagnoseFileFault(
        EngineFailure{path_, engineName_.name(), engineName_.throughFolder(), engineCode, systemError, message});
}

void Connection::NoteFailedChange(const Statement& statement) {
    changeFailed_ = true;
    noteFault(statement.errorCode(), statement.systemError(), statement.error());
}

void Connection::NoteFailedRead(const Statement& statement) {
    noteFault(statement.errorCode(), statement.systemError(), statement.error());
}

bool Connection::fail(const QString& message) {
    error_ = message;
    return false;
}

bool Connection::Execute(const QString& sql, const QList<Cell>& binds) {
    Statement stmt = Prepare(sql);
    if (!stmt.isValid()) {
        if (db_) NoteFailedChange(stmt);  // a table or column the file lacks, as a rule
        return false;
    }
    for (int i = 0; i < binds.size(); ++i) stmt.bind(i + 1, binds[i]);
    if (stmt.run()) return true;
    NoteFailedChange(stmt);
    return fail(stmt.error());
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
        // Cached statements change the file: one the file cannot take is a failed change.
        const int code = sqlite3_extended_errcode(db_);
        fail(QString::fromUtf8(sqlite3_errmsg(db_)));
        changeFailed_ = true;
        noteFault(code, EngineSystemError(db_, code), error_);
        sqlite3_finalize(stmt);
        return Statement();
    }
    cache_.insert(key, stmt);
    return Statement::borrowed(stmt);
}

bool Connection::runControl(const QString& key, const QString& sql, bool changesFile) {
    Statement stmt = Cached(key, sql);
    if (!stmt.isValid()) return false;
    if (stmt.run()) return true;
    if (changesFile) NoteFailedChange(stmt);
    return fail(stmt.error());
}

bool Connection::BeginTrans() {
    if (InTransaction()) return fail(QStringLiteral("a transaction is already open"));
    fault_ = FileFault();
    return runControl(QStringLiteral("\x01begin"), QStringLiteral("BEGIN"), true);
}

bool Connection::CommitTrans() {
    if (!InTransaction()) return fail(QStringLiteral("no transaction is open"));
    return runControl(QStringLiteral("\x01commit"), QStringLiteral("COMMIT"), true);
}

bool Connection::RollbackTrans() {
    // A change given up: the file is opened afresh before it is used again. The reason it was
    // given up stays the fault.
    changeFailed_ = db_ != nullptr;
    if (!InTransaction()) return fail(QStringLiteral("no transaction is open"));
    return runControl(QStringLiteral("\x01rollback"), QStringLiteral("ROLLBACK"), false);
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
