#pragma once
// A prepared statement: binds by position (1-based, as the engine counts), steps, reads
// columns. Owned statements are finalised on destruction; cached ones belong to their
// Connection and are only reset.

#include "DbTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kdb {

class Statement {
public:
    Statement() = default;
    // Prepares sql on db; check isValid() (the engine's message is in error()).
    Statement(sqlite3* db, const QString& sql);
    // Wraps a statement owned elsewhere (a Connection's cache): it is reset, not finalised.
    static Statement borrowed(sqlite3_stmt* stmt);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    const QString& error() const { return error_; }
    // The engine's extended result code of the failure in error(); 0 while nothing failed.
    int errorCode() const { return errorCode_; }
    // The engine's system error number for that failure (EngineSystemError); 0 for none.
    int systemError() const { return systemError_; }
    sqlite3_stmt* handle() const { return stmt_; }

    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, double value);
    void bind(int index, const QString& value);
    void bind(int index, const QByteArray& value);
    void bind(int index, const Cell& value);

    // Steps once: true while a row is available. done() tells a clean end from an error.
    bool step();
    bool done() const { return done_; }
    // Runs to the end; true when no step failed.
    bool run();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaration(int column) const;  // empty for expressions
    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;
    Cell cell(int column) const;  // by the stored value's own storage class

private:
    void release();  // finalises an owned statement, resets a borrowed one
    void noteFailure(sqlite3* db);

    sqlite3_stmt* stmt_ = nullptr;
    bool owned_ = true;
    bool done_ = false;
    QString error_;
    int errorCode_ = 0;
    int systemError_ = 0;
};

}  // namespace kdb
