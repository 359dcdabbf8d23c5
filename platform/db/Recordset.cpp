/*
 * Runs a SELECT to its end, copies the cells into fixed-size chunks, then serves navigation,
 * editing and search from that copy. For a plain one-table query Open() also reads each row's
 * _rowid_ into rowIds_, which stays in step with the rows and addresses them in later UPDATE and
 * DELETE statements. Edits gather in pending_ and changed_, and storePending() writes them when
 * Update(), AddNew(), a move or FindRecord() asks for it. The database is written first and the
 * rows in memory follow, so a refused write leaves the stored rows as they were.
 */
#include "Recordset.h"

#include "Criteria.h"
#include "JetSql.h"
#include "SqlCipher.h"

#include <memory>

namespace kdb {
namespace {

const Cell nullCell;

// Row storage comes in chunks of ChunkCells cells. Up to PooledChunksMax freed chunks are kept
// for reuse: a recordset read right after another one (a save, then a load) then finds its
// memory ready instead of faulting in fresh pages.
constexpr size_t ChunkCells = 2048;
constexpr size_t PooledChunksMax = 512;  // 32 MB

// Never destroyed: recordsets that live until exit still return their chunks to it.
std::vector<void*>& chunkPool() {
    static auto* pool = new std::vector<void*>;
    return *pool;
}

// Pooled memory holds no live cells, so all ChunkCells are constructed here whether the memory is
// fresh or reused; the deleter relies on that count.
Cell* newChunk() {
    auto& pool = chunkPool();
    void* memory;
    if (pool.empty()) {
        memory = ::operator new(ChunkCells * sizeof(Cell));
    } else {
        memory = pool.back();
        pool.pop_back();
    }
    Cell* cells = static_cast<Cell*>(memory);
    std::uninitialized_value_construct_n(cells, ChunkCells);
    return cells;
}

}  // namespace

// Ends the life of all cells, including those no row used, so texts and blobs are freed even when
// the bare memory goes back to the pool.
void Recordset::ChunkDeleter::operator()(Cell* chunk) const {
    std::destroy_n(chunk, ChunkCells);
    auto& pool = chunkPool();
    if (pool.size() < PooledChunksMax)
        pool.push_back(chunk);
    else
        ::operator delete(chunk);
}

bool Recordset::Open(Connection& connection, const QString& sql, LockType lock,
                     const QList<Cell>& binds) {
    Close();
    error_.clear();
    if (!connection.IsOpen()) {
        error_ = QStringLiteral("the connection is not open");
        return false;
    }
    if (IsDeleteStatement(sql)) {
        if (!connection.Execute(sql, binds)) error_ = connection.LastError();
        return false;
    }
    // A plain SELECT * of one table also reads each row's rowid, so rows can be changed.
    QString rest;
    const QString table = PlainSelectTable(sql, &rest);
    Statement stmt;
    // skip is the number of leading result columns that are not fields: 1 when _rowid_ was added
    // in front, otherwise 0.
    int skip = 0;
    if (!table.isEmpty()) {
        stmt = connection.Prepare(QStringLiteral("SELECT _rowid_, * FROM ") + QuoteIdentifier(table) + rest);
        skip = stmt.isValid() ? 1 : 0;
    }
    if (!stmt.isValid()) stmt = connection.Prepare(sql);  // a view, a join or an expression
    if (!stmt.isValid()) {
        error_ = connection.LastError();
        connection.NoteFailedRead(stmt);
        return false;
    }
    // The list counts from 0, the engine's parameters from 1.
    for (int i = 0; i < binds.size(); ++i) stmt.bind(i + 1, binds[i]);

    const int columns = stmt.columnCount() - skip;
    if (columns < 1 || size_t(columns) > ChunkCells) {
        error_ = QStringLiteral("a recordset needs 1 to %1 columns").arg(ChunkCells);
        return false;
    }
    fields_.resize(size_t(columns));
    fieldIndex_.reserve(columns);
    exactFieldIndex_.reserve(columns);
    // A row never spans two chunks: with 7 columns a chunk takes 2048 / 7 = 292 rows and its last
    // 4 cells stay unused. The column limit above keeps this at 1 or more, which row() and
    // appendRow() need as a divisor.
    rowsPerChunk_ = int(ChunkCells / size_t(columns));
    for (int c = 0; c < columns; ++c) {
        FieldInfo& f = fields_[size_t(c)];
        f.name = stmt.columnName(c + skip);
        f.type = TypeFromDeclaration(stmt.columnDeclaration(c + skip), &f.definedSize);
        // When a result repeats a column name, the later column replaces the earlier one here, so
        // a look-up by name finds the last of them; the others are reached by index.
        fieldIndex_.insert(f.name.toCaseFolded(), c);
        exactFieldIndex_.insert(f.name, c);
    }
    while (stmt.step()) {
        Cell* cells = appendRow();
        for (int c = 0; c < columns; ++c) cells[c] = stmt.cell(c + skip);
        if (skip) rowIds_.push_back(stmt.integer(0));
    }
    // step() answers false both at the end and on a failure. Rows read before a failure are
    // dropped, so a recordset is either complete or closed; Close() leaves error_ alone, so the
    // message survives.
    if (!stmt.done()) {
        error_ = stmt.error();
        connection.NoteFailedRead(stmt);
        Close();
        return false;
    }
    connection_ = &connection;
    generation_ = connection.Generation();
    lock_ = lock;
    // table_ is set only when row ids were read. A statement that had to be prepared as given
    // keeps it empty, and canWrite() then refuses changes.
    if (skip) {
        table_ = table;
        rowKeyField_ = FieldIndex(connection.RowKeyColumn(table));
    }
    open_ = true;
    position_ = 0;
    return true;
}

void Recordset::Close() {
    open_ = false;
    connection_ = nullptr;
    table_.clear();
    fields_.clear();
    fieldIndex_.clear();
    exactFieldIndex_.clear();
    rowKeyField_ = -1;
    // The slots hold field numbers of the old column list; left in place, a literal name could
    // match by address alone and answer with a wrong field.
    nameSlots_.fill(NameSlot{});
    chunks_.clear();
    rowCount_ = 0;
    rowIds_.clear();
    position_ = 0;
    mode_ = Mode::None;
    pending_.clear();
    changed_.clear();
    lastChanged_.clear();
    lastMode_ = Mode::None;
    lastKey_.clear();
}

// Starts a chunk when the row count is a multiple of rowsPerChunk_: at 292 rows per chunk, rows 0,
// 292 and 584 each open one. Cells come back Null, and the rows already stored keep their
// addresses.
Cell* Recordset::appendRow() {
    if (rowCount_ % rowsPerChunk_ == 0) chunks_.emplace_back(newChunk());
    return row(rowCount_++);
}

// Closes the gap by moving each later row up one place, so the cost grows with the rows behind
// index. The caller must remove the same entry from rowIds_.
void Recordset::removeRow(int index) {
    const size_t width = fields_.size();
    for (int r = index; r + 1 < rowCount_; ++r) std::move(row(r + 1), row(r + 1) + width, row(r));
    std::fill(row(rowCount_ - 1), row(rowCount_ - 1) + width, Cell());
    // The last chunk goes once its only row is gone: at 292 rows per chunk, shrinking from 293 to
    // 292 rows frees the second chunk.
    if (--rowCount_ % rowsPerChunk_ == 0) chunks_.pop_back();
}

void Recordset::MoveFirst() {
    if (!storeBeforeMove()) return;
    position_ = 0;
}

void Recordset::MoveLast() {
    if (!storeBeforeMove()) return;
    position_ = rowCount_ == 0 ? 0 : rowCount_ - 1;
}

// Storing a new row makes it the current, last row before the step is taken, so MoveNext() after
// AddNew() ends past the last row. The position stops at RecordCount(), as MovePrevious() stops at
// -1.
void Recordset::MoveNext() {
    if (!storeBeforeMove()) return;
    if (position_ < RecordCount()) ++position_;
}

void Recordset::MovePrevious() {
    if (!storeBeforeMove()) return;
    if (position_ >= 0) --position_;
}

int Recordset::FieldIndex(const QString& name) const {
    // The address of the characters, not their content, picks the slot: the product spreads nearby
    // addresses and its top eight bits give 0 to 255. Names that share a slot merely replace each
    // other.
    const quint64 spread = quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15ULL;
    NameSlot& slot = nameSlots_[size_t(spread >> 56) % nameSlots_.size()];
    // A literal (no allocated buffer) never changes or moves; other texts are checked by content.
    if (slot.chars == name.constData() && slot.field >= 0 && slot.size == name.size() &&
        (name.capacity() == 0 || fields_[size_t(slot.field)].name == name))
        return slot.field;
    int field = -1;
    if (auto it = exactFieldIndex_.constFind(name); it != exactFieldIndex_.cend())
        field = *it;
    else
        field = fieldIndex_.value(name.toCaseFolded(), -1);
    // Only the exact spelling is remembered, because a hit is checked against the field's own
    // name. A name in other case is found through the folded index each time.
    if (field >= 0 && fields_[size_t(field)].name == name) slot = {name.constData(), name.size(), field};
    return field;
}

// While a change is pending the answer comes from pending_, so callers read back what they have
// just set. The reference points into that buffer or the row, so copy the value before storing,
// cancelling, deleting or closing.
const Cell& Recordset::Value(int field) const {
    if (field < 0 || field >= FieldCount()) return nullCell;
    if (mode_ != Mode::None) return pending_[size_t(field)];
    return HasCurrentRow() ? row(position_)[field] : nullCell;
}

bool Recordset::canWrite() {
    if (!open_ || lock_ == LockType::ReadOnly || table_.isEmpty()) {
        error_ = QStringLiteral("the recordset is read-only");
        return false;
    }
    // Row ids belong to the database that was open when they were read. The generation tells a
    // connection that was closed and opened again from the one Open() used.
    if (!connection_->IsOpen() || connection_->Generation() != generation_) {
        error_ = QStringLiteral("the recordset's connection was closed");
        return false;
    }
    return true;
}

bool Recordset::SetValue(int field, const Cell& value) {
    if (!canWrite()) return false;
    if (field < 0 || field >= FieldCount() || field == rowKeyField_) {
        error_ = QStringLiteral("the field cannot be set");
        return false;
    }
    // The first change to a row copies it whole into pending_; the stored row stays untouched
    // until the engine accepts the update. The field was checked before this, so a refused call
    // starts no edit.
    if (mode_ == Mode::None) {
        if (!HasCurrentRow()) {
            error_ = QStringLiteral("there is no current row");
            return false;
        }
        mode_ = Mode::Editing;
        pending_.assign(row(position_), row(position_) + fields_.size());
        changed_.assign(fields_.size(), 0);
    }
    pending_[size_t(field)] = value;
    changed_[size_t(field)] = 1;
    return true;
}

// Stores a change still pending, so a second AddNew() saves the first new row. Until the new row
// is stored, position_ stays on the old one.
bool Recordset::AddNew() {
    if (!storeBeforeMove()) return false;
    if (!canWrite()) return false;
    mode_ = Mode::Adding;
    pending_.assign(fields_.size(), Cell());
    changed_.assign(fields_.size(), 0);
    return true;
}

void Recordset::CancelUpdate() {
    mode_ = Mode::None;
    pending_.clear();
    changed_.clear();
}

bool Recordset::Update() {
    if (mode_ == Mode::None) return true;
    return storePending();
}

// The key names the kind, the table and one digit per field: setting the first and third of four
// fields gives 1010. The separator keeps the parts from running together.
QString Recordset::columnSetKey(const char* kind) const {
    QString key = QLatin1String(kind) + QChar(0x1f) + table_ + QChar(0x1f);
    key.reserve(key.size() + int(changed_.size()));
    for (char c : changed_) key += QLatin1Char(c ? '1' : '0');
    return key;
}

bool Recordset::storePending() {
    const Mode mode = mode_;
    if (!canWrite()) return false;
    std::vector<int>& columns = columns_;
    columns.clear();
    for (size_t c = 0; c < changed_.size(); ++c)
        if (changed_[c]) columns.push_back(int(c));

    // An UPDATE without columns would have an empty SET list, which is not valid SQL. An insert
    // without columns goes on and uses DEFAULT VALUES.
    if (mode == Mode::Editing && columns.empty()) {
        CancelUpdate();
        return true;
    }
    // Building the key costs a text per row, so it is kept while the kind of change and the set of
    // fields stay the same.
    if (mode != lastMode_ || changed_ != lastChanged_) {
        lastKey_ = columnSetKey(mode == Mode::Adding ? "insert" : "update");
        lastMode_ = mode;
        lastChanged_ = changed_;
    }
    const QString& key = lastKey_;
    auto makeSql = [&] {
        QStringList names, marks;
        for (int c : columns) {
            names << QuoteIdentifier(fields_[size_t(c)].name);
            marks << QStringLiteral("?");
        }
        if (mode == Mode::Editing) {
            for (QString& name : names) name += QStringLiteral("=?");
            // Changed fields A and C give SET A=?,C=? with the names quoted. Filling both places
            // in one arg() call keeps a percent sign in a name from being taken for a place
            // marker.
            return QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_=?").arg(QuoteIdentifier(table_), names.join(u','));
        }
        if (columns.empty()) return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table_));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QuoteIdentifier(table_), names.join(u','), marks.join(u','));
    };
    Statement stmt = connection_->Cached(key, makeSql);
    if (!stmt.isValid()) {
        error_ = connection_->LastError();
        return false;
    }
    // Values are bound in the order makeSql wrote the marks, and the row id comes last: with two
    // changed fields it is parameter 3.
    int index = 1;
    for (int c : columns) stmt.bind(index++, pending_[size_t(c)]);
    if (mode == Mode::Editing) stmt.bind(index, rowIds_[size_t(position_)]);
    if (!stmt.run()) {
        error_ = stmt.error();
        connection_->NoteFailedChange(stmt);
        return false;  // the change stays pending; CancelUpdate() drops it
    }
    if (mode == Mode::Adding) {
        // Read before anything else is inserted on this connection, since the engine keeps only
        // the latest row id.
        const qint64 rowId = sqlite3_last_insert_rowid(connection_->handle());
        if (rowKeyField_ >= 0) pending_[size_t(rowKeyField_)] = rowId;
        // The new row goes to the end of the rows in memory, whatever order or condition the
        // SELECT had.
        std::move(pending_.begin(), pending_.end(), appendRow());
        rowIds_.push_back(rowId);
        position_ = rowCount_ - 1;
    } else {
        std::move(pending_.begin(), pending_.end(), row(position_));
    }
    CancelUpdate();
    return true;
}

bool Recordset::Delete() {
    // A row being added exists only in pending_, so dropping it needs no statement.
    if (mode_ == Mode::Adding) {
        CancelUpdate();
        return true;
    }
    if (!canWrite()) return false;
    if (!HasCurrentRow()) {
        error_ = QStringLiteral("there is no current row");
        return false;
    }
    Statement stmt = connection_->Cached(QStringLiteral("delete") + QChar(0x1f) + table_,
                                         QStringLiteral("DELETE FROM %1 WHERE _rowid_=?").arg(QuoteIdentifier(table_)));
    if (!stmt.isValid()) {
        error_ = connection_->LastError();
        return false;
    }
    stmt.bind(1, rowIds_[size_t(position_)]);
    if (!stmt.run()) {
        error_ = stmt.error();
        connection_->NoteFailedChange(stmt);
        return false;
    }
    // A pending edit of the row is dropped only after the engine has deleted it; position_ stays
    // and now names the following row, or the end.
    CancelUpdate();
    removeRow(position_);
    rowIds_.erase(rowIds_.begin() + position_);
    return true;
}

bool Recordset::storeBeforeMove() { return mode_ == Mode::None || storePending(); }

// The criteria are read and their columns found before anything is stored or moved, so a bad text
// leaves the row and a pending change as they are.
bool Recordset::FindRecord(const QString& criteria) {
    error_.clear();
    QList<Criterion> terms;
    if (!ParseCriteria(criteria, &terms)) {
        error_ = QStringLiteral("the search criteria cannot be read");
        return false;
    }
    std::vector<int> columns;
    for (const Criterion& term : terms) {
        const int index = FieldIndex(term.column);
        if (index < 0) {
            error_ = QStringLiteral("the search names an unknown column");
            return false;
        }
        columns.push_back(index);
    }
    if (rowCount_ == 0) return false;
    // This may append a new row or fail with LastError() set; the search starts afterwards and
    // therefore sees the stored values.
    if (!storeBeforeMove()) return false;
    position_ = 0;
    for (; position_ < RecordCount(); ++position_) {
        const Cell* cells = row(position_);
        bool all = true;
        for (size_t t = 0; t < columns.size() && all; ++t)
            all = CellMatches(cells[columns[t]], terms[qsizetype(t)]);
        if (all) return true;
    }
    return false;
}

}  // namespace kdb
