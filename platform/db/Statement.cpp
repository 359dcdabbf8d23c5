/*
 * Wraps one engine statement through prepare, bind, step and read, turning between Qt texts, byte
 * arrays and cells and the engine's own types. Parameters are bound before the first step(), and
 * columns are read while step() answers true. Failures in preparing or stepping go through
 * noteFailure(), which keeps message and codes in the object. release() is the single place where
 * the handle is given up, and owned_ decides how.
 */
#include "Statement.h"

#include "FileFault.h"
#include "SqlCipher.h"

namespace kdb {

Statement::Statement(sqlite3* db, const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    // The length is given in UTF-8 bytes, not characters. Only the first statement of sql is
    // prepared, as no pointer to the rest is asked for; a text without any statement succeeds but
    // leaves stmt_ null, so isValid() is false with an empty error().
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, nullptr) != SQLITE_OK) {
        noteFailure(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement Statement::borrowed(sqlite3_stmt* stmt) {
    Statement s;
    s.stmt_ = stmt;
    s.owned_ = false;
    return s;
}

Statement::~Statement() { release(); }

void Statement::release() {
    if (!stmt_) return;
    if (owned_) {
        sqlite3_finalize(stmt_);
    } else {
        // A reset ends the running read but keeps the bound values, so they are cleared
        // separately; otherwise the next user of the cached statement would inherit them.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    stmt_ = nullptr;
}

// The source loses its handle, so its destructor does not finalise or reset the statement now held
// here.
Statement::Statement(Statement&& other) noexcept
    : stmt_(other.stmt_), owned_(other.owned_), done_(other.done_), error_(std::move(other.error_)),
      errorCode_(other.errorCode_), systemError_(other.systemError_) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test, assigning an object to itself would release the very handle it is about
    // to keep.
    if (this != &other) {
        release();
        stmt_ = other.stmt_;
        owned_ = other.owned_;
        done_ = other.done_;
        error_ = std::move(other.error_);
        errorCode_ = other.errorCode_;
        systemError_ = other.systemError_;
        other.stmt_ = nullptr;
    }
    return *this;
}

void Statement::bindNull(int index) { sqlite3_bind_null(stmt_, index); }
void Statement::bind(int index, qint64 value) { sqlite3_bind_int64(stmt_, index, value); }
void Statement::bind(int index, double value) { sqlite3_bind_double(stmt_, index, value); }

void Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because utf8 is gone when
    // this returns.
    sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int index, const QByteArray& value) {
    // A zero-length blob, not Null, for an empty array.
    if (value.isEmpty())
        sqlite3_bind_zeroblob(stmt_, index, 0);
    else
        sqlite3_bind_blob(stmt_, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
}

// Picks the overload by the type the cell holds at run time; a cell without a value is bound as
// Null.
void Statement::bind(int index, const Cell& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                bindNull(index);
            else
                bind(index, v);
        },
        value);
}

bool Statement::step() {
    // Cleared first, so a failing step cannot leave done() true from an earlier run.
    done_ = false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        done_ = true;
    } else {
        noteFailure(sqlite3_db_handle(stmt_));
    }
    return false;
}

// Taken at once: the engine's next call may replace what it keeps of the failure.
void Statement::noteFailure(sqlite3* db) {
    error_ = QString::fromUtf8(sqlite3_errmsg(db));
    errorCode_ = sqlite3_extended_errcode(db);
    systemError_ = EngineSystemError(db, errorCode_);
}

// Rows are stepped over unread, so this suits statements run for their effect. The loop also ends
// on a failure, and done_ tells the two apart.
bool Statement::run() {
    while (step()) {}
    return done_;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    done_ = false;
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::columnDeclaration(int column) const {
    const char* decl = sqlite3_column_decltype(stmt_, column);
    return decl ? QString::fromUtf8(decl) : QString();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
qint64 Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

QString Statement::text(int column) const {
    // The text is fetched before its size, because fetching may convert the value and the byte
    // count must be that of the converted text.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

QByteArray Statement::bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    // The engine gives a null pointer for a zero-length blob as well as for Null; both become an
    // empty array that is not null. Use isNull() to tell them apart.
    return data ? QByteArray(data, size) : QByteArray("");
}

// One look-up of the column's value, then its type and content from it: a row of many columns
// is read with half the calls into the engine.
Cell Statement::cell(int column) const {
    sqlite3_value* value = sqlite3_column_value(stmt_, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(data, sqlite3_value_bytes(value));
    }
    // Goes through bytes() so that a zero-length blob becomes an empty array here too.
    case SQLITE_BLOB: return bytes(column);
    default: return std::monostate{};
    }
}

}  // namespace kdb
