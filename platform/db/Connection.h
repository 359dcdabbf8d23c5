#pragma once
// A connection to one keyed database file.
//
// Open() never creates a file: a missing file is an error, never a new empty database.
// The key is applied right after a successful open and the file is probed at once, so a
// wrong password or a file that is no database is reported by Open() itself. Passwords are
// handed to the engine as bytes and never appear in SQL, in errors or in logs.
//
// SQL given to Execute()/Prepare() may use the Jet forms the program was written with
// ("DELETE * FROM T"): see TranslateJetSql(). Values are always bound, never spliced.
//
// A file is reached at any path the system takes, also beyond the engine's own limit on paths
// (see EngineFileName). Whatever fails to open, read or change the file leaves its reason in
// LastFault(); a change that failed also asks for the file to be opened afresh before its next
// use (ShouldReopen()), since the engine keeps a file it first could not write read-only.

#include "EngineFileName.h"
#include "FileFault.h"
#include "Statement.h"

#include <QHash>
#include <QList>

#include <functional>

namespace kdb {

enum class OpenResult {
    Ok,
    Missing,        // no file at the path (or a folder)
    NotADatabase,   // the key is wrong or the file is no database
    Failed,         // anything else (no permission, I/O error)
};

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file read-write and keys it. An open connection is closed first.
    OpenResult Open(const QString& path, const QString& password);
    // Creates a new keyed, empty database file and leaves it open; refuses an existing path.
    OpenResult Create(const QString& path, const QString& password);
    // Finalises the cached statements and closes; does nothing when not open.
    void Close();

    bool IsOpen() const { return db_ != nullptr; }
    const QString& Path() const { return path_; }  // the absolute path while open
    const QString& LastError() const { return error_; }
    // Why the last open failed, or why the last change or read failed since the file was opened
    // or the last transaction began (kind None when nothing failed). Close() forgets it.
    const FileFault& LastFault() const { return fault_; }
    // True when the open file should be opened afresh before it is used again: a change of it
    // failed (a transaction was rolled back), or the engine opened it read-only and it may be
    // written now. Never inside a transaction.
    bool ShouldReopen() const;
    // Notes that a statement meant to change the file failed, when prepared or run: its fault is
    // kept and the file is to be opened afresh. Execute(), the transactions and the recordsets
    // call it.
    void NoteFailedChange(const Statement& statement);
    // Notes that a statement reading the file failed: its fault is kept. The recordsets call it.
    void NoteFailedRead(const Statement& statement);

    // Runs one statement to its end with positional bindings (?1, ?2 ...).
    bool Execute(const QString& sql, const QList<Cell>& binds = {});
    // A statement of one's own (finalised when it goes out of scope).
    Statement Prepare(const QString& sql);
    // A statement kept prepared for the life of the connection under key; handed out reset
    // and unbound. Use one cached statement at a time per key.
    Statement Cached(const QString& key, const QString& sql);
    // The same, building the SQL text only when the key is not cached yet.
    Statement Cached(const QString& key, const std::function<QString()>& makeSql);

    // One level of transaction, as the program uses it.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();
    bool InTransaction() const;

    // The table's INTEGER PRIMARY KEY column (its AutoNumber key), or an empty text.
    QString RowKeyColumn(const QString& table);

    // Changes with every successful open, so a recordset can tell that its connection was
    // closed and opened again (possibly on another file) since it read its rows.
    quint64 Generation() const { return generation_; }

    // True while some Connection of this process has the file open.
    static bool IsFileOpen(const QString& path);

    struct sqlite3* handle() const { return db_; }

private:
    OpenResult openHandle(const QString& path, const QString& password, bool create);
    OpenResult refuse(OpenResult result, FileFault fault, const QString& message);
    bool fail(const QString& message);
    void noteFault(int engineCode, int systemError, const QString& message);
    bool runControl(const QString& key, const QString& sql, bool changesFile);

    struct sqlite3* db_ = nullptr;
    EngineFileName engineName_;  // keeps the file's folder open where the name goes through it
    FileFault fault_;
    bool changeFailed_ = false;
    QString path_;
    QString openKey_;
    quint64 generation_ = 0;  // canonical path registered as open
    QString error_;
    QHash<QString, struct sqlite3_stmt*> cache_;
    QHash<QString, QString> rowKeys_;
};

}  // namespace kdb
