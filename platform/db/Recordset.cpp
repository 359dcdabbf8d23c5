#include "Recordset.h"

#include "Criteria.h"
#include "JetSql.h"
#include "SqlCipher.h"

namespace kdb {
namespace {
const Cell nullCell;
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
    int skip = 0;
    if (!table.isEmpty()) {
        stmt = connection.Prepare(QStringLiteral("SELECT _rowid_, * FROM ") + QuoteIdentifier(table) + rest);
        skip = stmt.isValid() ? 1 : 0;
    }
    if (!stmt.isValid()) stmt = connection.Prepare(sql);  // a view, a join or an expression
    if (!stmt.isValid()) {
        error_ = connection.LastError();
        return false;
    }
    for (int i = 0; i < binds.size(); ++i) stmt.bind(i + 1, binds[i]);

    const int columns = stmt.columnCount() - skip;
    fields_.resize(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        FieldInfo& f = fields_[size_t(c)];
        f.name = stmt.columnName(c + skip);
        f.type = TypeFromDeclaration(stmt.columnDeclaration(c + skip), &f.definedSize);
        fieldIndex_.insert(f.name.toCaseFolded(), c);
        exactFieldIndex_.insert(f.name, c);
    }
    while (stmt.step()) {
        std::vector<Cell> row(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) row[size_t(c)] = stmt.cell(c + skip);
        rows_.push_back(std::move(row));
        if (skip) rowIds_.push_back(stmt.integer(0));
    }
    if (!stmt.done()) {
        error_ = stmt.error();
        Close();
        return false;
    }
    connection_ = &connection;
    generation_ = connection.Generation();
    lock_ = lock;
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
    rows_.clear();
    rowIds_.clear();
    position_ = 0;
    mode_ = Mode::None;
    pending_.clear();
    changed_.clear();
}

void Recordset::MoveFirst() {
    if (mode_ != Mode::None) storePending();
    position_ = 0;
}

void Recordset::MoveLast() {
    if (mode_ != Mode::None) storePending();
    position_ = rows_.empty() ? 0 : RecordCount() - 1;
}

void Recordset::MoveNext() {
    if (mode_ != Mode::None) storePending();
    if (position_ < RecordCount()) ++position_;
}

void Recordset::MovePrevious() {
    if (mode_ != Mode::None) storePending();
    if (position_ >= 0) --position_;
}

int Recordset::FieldIndex(const QString& name) const {
    if (auto it = exactFieldIndex_.constFind(name); it != exactFieldIndex_.cend()) return *it;
    return fieldIndex_.value(name.toCaseFolded(), -1);
}

const Cell& Recordset::Value(int field) const {
    if (field < 0 || field >= FieldCount()) return nullCell;
    if (mode_ != Mode::None) return pending_[size_t(field)];
    return HasCurrentRow() ? rows_[size_t(position_)][size_t(field)] : nullCell;
}

bool Recordset::canWrite() {
    if (!open_ || lock_ == LockType::ReadOnly || table_.isEmpty()) {
        error_ = QStringLiteral("the recordset is read-only");
        return false;
    }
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
    if (mode_ == Mode::None) {
        if (!HasCurrentRow()) {
            error_ = QStringLiteral("there is no current row");
            return false;
        }
        mode_ = Mode::Editing;
        pending_ = rows_[size_t(position_)];
        changed_.assign(fields_.size(), 0);
    }
    pending_[size_t(field)] = value;
    changed_[size_t(field)] = 1;
    return true;
}

bool Recordset::AddNew() {
    if (mode_ != Mode::None && !storePending()) return false;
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

QString Recordset::columnSetKey(const char* kind) const {
    QString key = QLatin1String(kind) + QChar(0x1f) + table_ + QChar(0x1f);
    key.reserve(key.size() + int(changed_.size()));
    for (char c : changed_) key += QLatin1Char(c ? '1' : '0');
    return key;
}

bool Recordset::storePending() {
    const Mode mode = mode_;
    if (!canWrite()) return false;
    std::vector<int> columns;
    for (size_t c = 0; c < changed_.size(); ++c)
        if (changed_[c]) columns.push_back(int(c));

    if (mode == Mode::Editing && columns.empty()) {
        CancelUpdate();
        return true;
    }
    QString sql;
    const QString key = columnSetKey(mode == Mode::Adding ? "insert" : "update");
    if (mode == Mode::Adding) {
        if (columns.empty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table_));
        } else {
            QStringList names, marks;
            for (int c : columns) {
                names << QuoteIdentifier(fields_[size_t(c)].name);
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QuoteIdentifier(table_), names.join(u','), marks.join(u','));
        }
    } else {
        QStringList sets;
        for (int c : columns) sets << QuoteIdentifier(fields_[size_t(c)].name) + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_=?").arg(QuoteIdentifier(table_), sets.join(u','));
    }
    Statement stmt = connection_->Cached(key, sql);
    if (!stmt.isValid()) {
        error_ = connection_->LastError();
        return false;
    }
    int index = 1;
    for (int c : columns) stmt.bind(index++, pending_[size_t(c)]);
    if (mode == Mode::Editing) stmt.bind(index, rowIds_[size_t(position_)]);
    if (!stmt.run()) {
        error_ = stmt.error();
        return false;  // the change stays pending; CancelUpdate() drops it
    }
    if (mode == Mode::Adding) {
        const qint64 rowId = sqlite3_last_insert_rowid(connection_->handle());
        if (rowKeyField_ >= 0) pending_[size_t(rowKeyField_)] = rowId;
        rows_.push_back(std::move(pending_));
        rowIds_.push_back(rowId);
        position_ = RecordCount() - 1;
    } else {
        rows_[size_t(position_)] = std::move(pending_);
    }
    CancelUpdate();
    return true;
}

bool Recordset::Delete() {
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
        return false;
    }
    CancelUpdate();
    rows_.erase(rows_.begin() + position_);
    rowIds_.erase(rowIds_.begin() + position_);
    return true;
}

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
    if (rows_.empty()) return false;
    MoveFirst();
    for (; position_ < RecordCount(); ++position_) {
        const auto& row = rows_[size_t(position_)];
        bool all = true;
        for (size_t t = 0; t < columns.size() && all; ++t)
            all = CellMatches(row[size_t(columns[t])], terms[qsizetype(t)]);
        if (all) return true;
    }
    return false;
}

}  // namespace kdb
