#pragma once
// A client-side recordset: Open() reads every row of the SELECT into memory and finalises
// the statement at once; navigation, search and field access work on those rows.
//
// A recordset of the plain form "SELECT * FROM T ..." opened with LockType::Pessimistic can
// also add, change and delete rows of T: AddNew() + SetValue() + Update() inserts (the
// AutoNumber key is read back into its field), SetValue() on the current row + Update()
// changes the row, Delete() removes it. Moving to another row stores a pending change first;
// a change that cannot be stored keeps the recordset on its row with the change pending
// (LastError() tells why; CancelUpdate() drops it).
// Inserts and updates use statements cached on the connection per table and column set, so
// thousands of rows inside one BeginTrans/CommitTrans reuse the same few statements.
//
// A DELETE text (Jet "DELETE * FROM" included) given to Open() is run and leaves the
// recordset closed: Open() then answers false, and LastError() is empty when it ran.
//
// Like the connections, recordsets are used from one thread only.

#include "Connection.h"

#include <array>
#include <memory>
#include <vector>

namespace kdb {

enum class LockType { ReadOnly = 1, Pessimistic = 2 };

struct FieldInfo {
    QString name;
    ColumnType type = ColumnType::Unsupported;
    int definedSize = 0;  // Text columns: the size in characters
};

class Recordset {
public:
    bool Open(Connection& connection, const QString& sql, LockType lock,
              const QList<Cell>& binds = {});
    void Close();
    bool IsOpen() const { return open_; }
    LockType Lock() const { return lock_; }
    const QString& Table() const { return table_; }  // empty when not updatable
    const QString& LastError() const { return error_; }

    int RecordCount() const { return rowCount_; }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const { return position_ >= RecordCount(); }  // past the last row (or no rows)
    bool Bof() const { return position_ < 0 || rowCount_ == 0; }
    int Position() const { return position_; }  // 0-based
    bool HasCurrentRow() const { return position_ >= 0 && position_ < RecordCount(); }

    int FieldCount() const { return int(fields_.size()); }
    const FieldInfo& Field(int index) const { return fields_[size_t(index)]; }
    int FieldIndex(const QString& name) const;  // without regard to case; -1 when there is none
    // The AutoNumber key column, or -1.
    int RowKeyField() const { return rowKeyField_; }

    // The value of the current row (of the new row while adding); Null without a current row.
    const Cell& Value(int field) const;
    // Sets a field of the new or current row; false on a read-only recordset, without a row,
    // or for the AutoNumber key, which the engine assigns.
    bool SetValue(int field, const Cell& value);

    bool AddNew();
    bool Update();
    void CancelUpdate();
    bool EditPending() const { return mode_ != Mode::None; }
    // Deletes the current row (or drops a row being added). The row after it becomes the
    // current one at once: a loop that deletes must not MoveNext() after a Delete().
    bool Delete();

    // Moves to the first row that matches criteria (see Criteria.h), searching from the first
    // row forward. Without a match, or with no rows, answers false; with no rows nothing moves,
    // otherwise the recordset stands past the last row. A criteria text that cannot be read, or
    // that names an unknown column, answers false with LastError() set.
    bool FindRecord(const QString& criteria);

private:
    enum class Mode { None, Adding, Editing };
    bool canWrite();
    bool storePending();
    // Stores a pending change before the current row changes; false (and the recordset stays
    // on its row with the change pending) when it cannot be stored.
    bool storeBeforeMove();
    QString columnSetKey(const char* kind) const;
    Cell* row(int index) const {
        return chunks_[size_t(index / rowsPerChunk_)].get() + size_t(index % rowsPerChunk_) * fields_.size();
    }

    Connection* connection_ = nullptr;
    quint64 generation_ = 0;
    bool open_ = false;
    LockType lock_ = LockType::ReadOnly;
    QString table_;
    QString error_;
    std::vector<FieldInfo> fields_;
    QHash<QString, int> fieldIndex_;       // case-folded names
    QHash<QString, int> exactFieldIndex_;  // names as the engine gives them (the fast path)
    // Names asked for before, by where their characters lie: a row transfer asks for the same
    // column names (literals, names kept in tables) row after row. A hit is checked by content.
    struct NameSlot {
        const QChar* chars = nullptr;
        qsizetype size = 0;
        int field = -1;
    };
    mutable std::array<NameSlot, 256> nameSlots_{};
    int rowKeyField_ = -1;
    // Rows in chunks of equal size, FieldCount() cells per row: few allocations for thousands
    // of rows, no row moves when more are added, and freed chunks are reused by the next
    // recordset instead of fresh memory.
    struct ChunkDeleter {
        void operator()(Cell* chunk) const;
    };
    std::vector<std::unique_ptr<Cell, ChunkDeleter>> chunks_;
    int rowsPerChunk_ = 1;
    int rowCount_ = 0;
    Cell* appendRow();
    void removeRow(int index);
    std::vector<qint64> rowIds_;
    int position_ = 0;
    Mode mode_ = Mode::None;
    std::vector<Cell> pending_;
    std::vector<char> changed_;
    // The statement key of the last stored column set, so a run of rows with the same
    // columns builds no new key.
    std::vector<char> lastChanged_;
    Mode lastMode_ = Mode::None;
    QString lastKey_;
    std::vector<int> columns_;
};

}  // namespace kdb
