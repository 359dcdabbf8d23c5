// Tidying, cursor moves, the cursor keeper and paste of the entry grids.

#include "EntryGridRules.h"

#include "LeadingNumber.h"
#include "NumberMarkers.h"
#include "StringSub01.h"
#include "StringSub02.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int DepthCol = 1;

void recalc(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state)
{
    if (columns.kind == StrainGaugeKind) RecalcStrainGrid(cells, state);
    else RecalcTiltGrid(cells, state);
}

void recolor(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state)
{
    if (columns.kind == StrainGaugeKind) ColorStrainGrid(cells, state);
    else ColorTiltGrid(cells, state);
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A depth as a sort key: a blank depth below every number, numbers compared as numbers.
double depthKey(const QString& text)
{
    if (isBlank(text)) return -std::numeric_limits<double>::infinity();
    const double v = TextToValue(text);
    return std::isnan(v) ? -std::numeric_limits<double>::max() : v;
}

bool holds(const std::vector<int>& rows, int row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// The rows of the list at their places after a sort (placeOf by the row before it), those dropped left out.
std::vector<int> placed(const std::vector<int>& rows, const std::vector<int>& placeOf)
{
    std::vector<int> places;
    for (int r : rows) {
        const int place = r > 0 && std::size_t(r) < placeOf.size() ? placeOf[std::size_t(r)] : 0;
        if (place > 0) places.push_back(place);
    }
    return places;
}

// Sorts, drops and recomputes; unless flag is -1, adds the spare row, recolours and puts the cursor on the row it stood
// on, at its place. The trail follows its rows to their places; the walk takes in the row stood on (an added row when
// it was the spare row) and goes on from it to the first row that came after it before the sort and that the walk has
// not been through yet (the spare row when none).
void tidy(const EntryGridColumns& columns, EntryCells& cells, EntryGridState& state, int flag)
{
    const int current = cells.row();
    const int before = cells.rows();
    cells.setCurrent(current, DepthCol);

    struct Row {
        double key;
        int from;
        QStringList texts;
    };
    std::vector<Row> rows;
    for (int r = 1; r < before; ++r) {
        Row row{depthKey(cells.text(r, DepthCol)), r, {}};
        for (int c = 0; c < cells.cols(); ++c) row.texts << cells.text(r, c);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key > b.key; });
    while (!rows.empty() && isBlank(rows.back().texts.value(DepthCol))) rows.pop_back();
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });

    std::vector<int> placeOf(std::size_t(std::max(before, 1)), 0);  // by the row before the sort; 0 when dropped
    cells.setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < cells.cols(); ++c) cells.setText(int(i) + 1, c, rows[i].texts.value(c));
        placeOf[std::size_t(rows[i].from)] = int(i) + 1;
    }
    recalc(columns, cells, state);

    TypedRowTrail& trail = state.trail;
    int next = 0;
    for (int r = current + 1; r < before && next == 0; ++r) {
        if (placeOf[std::size_t(r)] > 0 && !holds(trail.walked, r)) next = placeOf[std::size_t(r)];
    }
    trail.added = placed(trail.added, placeOf);
    trail.walked = placed(trail.walked, placeOf);
    trail.row = current > 0 && current < before ? placeOf[std::size_t(current)] : 0;
    if (trail.row > 0 && !holds(trail.walked, trail.row)) trail.walked.push_back(trail.row);
    const bool fromSpareRow = state.firstMeasurement && current == before - 1;
    if (trail.row > 0 && fromSpareRow && !holds(trail.added, trail.row)) trail.added.push_back(trail.row);
    if (flag == -1) return;

    if (state.firstMeasurement) {
        cells.setRows(cells.rows() + 1);
        if (next == 0) next = cells.rows() - 1;  // the spare row
    }
    trail.next = trail.row > 0 ? next : 0;
    recolor(columns, cells, state);
    cells.setCurrent(trail.row > 0 ? trail.row : cells.rows() - 1, DepthCol);
    cells.showCurrentRow();
}

// The row a move to the next row goes to: from the row whose depth was entered last, the row that came after it as
// typed; otherwise the first row below that the walk has not been through; 0 when there is none.
int nextRow(const EntryCells& cells, const EntryGridState& state)
{
    const TypedRowTrail& trail = state.trail;
    if (trail.next > 0 && cells.row() == trail.row) return trail.next;
    for (int r = cells.row() + 1; r < cells.rows(); ++r) {
        if (!holds(trail.walked, r)) return r;
    }
    return 0;
}

// The row the move after the last reading of a row typed across goes to: the spare row from an added row, otherwise
// the next row.
int rowAfterReadings(const EntryCells& cells, const EntryGridState& state, int next)
{
    return holds(state.trail.added, cells.row()) ? cells.rows() - 1 : next;
}

// Goes to the next row, or stays in the last one; recolours when the row changed. A row without a depth in the
// first-measurement layout takes its depth first.
void nextRowOrStay(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, int next, int col)
{
    const int row = next > 0 ? next : cells.row();
    if (state.firstMeasurement && isBlank(cells.text(row, DepthCol))) col = DepthCol;
    const bool changed = row != cells.row();
    cells.setCurrent(row, col);
    if (changed) recolor(columns, cells, state);
}

// Past the last row, to the top of another column: the walk down the rows ends.
void wrapTo(EntryCells& cells, EntryGridState& state, int col)
{
    state.trail.walked.clear();
    cells.setCurrent(1, col);
}

void moveTilt(EntryCells& cells, EntryGridState& state, int next)
{
    const int fixed = state.fixedCols();
    const int row = cells.row();
    const int col = cells.col();
    switch (state.inputType) {
    case 0:
        if (col == 5) nextRowOrStay(TiltColumns, cells, state, rowAfterReadings(cells, state, next), fixed);
        else if (col == 7 || col == 9 || col == 11 || col == 13)
            nextRowOrStay(TiltColumns, cells, state, next, col - 1);
        else cells.setCurrent(row, col + 1);
        break;
    case 1:
        if (next > 0) cells.setCurrent(next, col);
        else wrapTo(cells, state, col + 1);
        break;
    case 2:
        if (col == 1) {
            if (next > 0) cells.setCurrent(next, col);
            else wrapTo(cells, state, 2);
        } else if (col >= 3 && col <= 13 && col % 2 == 1) {
            if (next > 0) cells.setCurrent(next, col - 1);
            else wrapTo(cells, state, col == 3 ? 4 : fixed);
        } else if (col >= 2 && col <= 12) {
            cells.setCurrent(row, col + 1);
        }
        break;
    default:
        break;
    }
}

void moveStrain(EntryCells& cells, EntryGridState& state, int next)
{
    const int row = cells.row();
    const int col = cells.col();
    switch (state.inputType) {
    case 0:
        if (col == 3) nextRowOrStay(StrainColumns, cells, state, rowAfterReadings(cells, state, next), 2);
        else if (col == 4 || col == 6 || col == 7) nextRowOrStay(StrainColumns, cells, state, next, col);
        else cells.setCurrent(row, col + 1);
        break;
    case 1:
        if (next > 0) cells.setCurrent(next, col);
        else wrapTo(cells, state, col < 3 ? col + 1 : col);
        break;
    default:
        break;
    }
}

void move(const EntryGridColumns& columns, EntryCells& cells, EntryGridState& state)
{
    TypedRowTrail& trail = state.trail;
    if (cells.row() != trail.atRow) {
        trail.walked.clear();
        trail.row = trail.next = 0;
    }
    if (cells.col() == DepthCol) tidy(columns, cells, state, 0);
    const int next = nextRow(cells, state);
    if (columns.kind == StrainGaugeKind) moveStrain(cells, state, next);
    else moveTilt(cells, state, next);
    cells.showCurrentRow();
    trail.atRow = cells.row();
}

bool keep(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, bool editorOpen)
{
    int row = cells.row();
    int col = cells.col();
    if (row < 1) row = cells.rows() > 2 ? 1 : 0;
    const int firstEditable = state.fixedCols();
    if (col > columns.lastCol()) col = columns.lastCol();
    if (col < firstEditable) col = firstEditable;
    if (row != cells.row() || col != cells.col()) cells.setCurrent(row, col);
    if (col > firstEditable && cells.backColor(row, col) == LockedCellColor) {
        cells.setCurrent(row, col - 1);
        return false;
    }
    return !editorOpen && state.editMode == 0 && row >= 1 && cells.cellVisible(row, col);
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Whether a pasted field holds what a cell of the grid can keep: nothing, a marker, or one number as the whole field
// (blanks at both ends aside), in any width.
bool readsAsCellValue(const QString& field)
{
    if (Runtime::ReadNumberMarker(field) != Runtime::NumberMarker::None) return true;
    const Runtime::TypedNumber number = Runtime::ReadTypedNumber(field);
    return number.wholeText && !number.beyondRange;
}

PastedRange paste(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state,
                  const QString& text)
{
    const int lines = CountTextLines(text);
    const int fields = CountFirstLineFields(text);
    PastedRange range;
    if (lines <= 1 || fields <= 0 || cells.row() < 1) return range;
    range = {true, cells.row(), cells.col(), std::min(cells.row() + lines - 1, cells.rows() - 1),
             std::min(cells.col() + fields - 1, columns.lastCol()), {}};
    // The fields that reach a cell, each with its cell; those cut off past the last row or column are not read.
    struct Field {
        int row, col;
        QString text;
    };
    QList<Field> reaching;
    const QStringList parts = splitLines(text);
    for (int i = 0; i < parts.size() && range.top + i <= range.bottom; ++i) {
        const QStringList values = parts[i].split(QLatin1Char('\t'));
        for (int j = 0; j < values.size() && range.left + j <= range.right; ++j) {
            if (!readsAsCellValue(values[j])) return PastedRange{false, 0, 0, 0, 0, values[j]};
            reaching.append({range.top + i, range.left + j, values[j]});
        }
    }
    for (const Field& field : reaching) cells.setText(field.row, field.col, cells.settledText(field.col, field.text));
    recalc(columns, cells, state);
    return range;
}

} // namespace

void TidyTiltGrid(EntryCells& cells, EntryGridState& state, int flag)
{
    tidy(TiltColumns, cells, state, flag);
    state.trail = {};
}

void TidyStrainGrid(EntryCells& cells, EntryGridState& state, int flag)
{
    tidy(StrainColumns, cells, state, flag);
    state.trail = {};
}

void MoveTiltCursor(EntryCells& cells, EntryGridState& state)
{
    move(TiltColumns, cells, state);
}

void MoveStrainCursor(EntryCells& cells, EntryGridState& state)
{
    move(StrainColumns, cells, state);
}

bool KeepTiltCursor(EntryCells& cells, const EntryGridState& state, bool editorOpen)
{
    return keep(TiltColumns, cells, state, editorOpen);
}

bool KeepStrainCursor(EntryCells& cells, const EntryGridState& state, bool editorOpen)
{
    return keep(StrainColumns, cells, state, editorOpen);
}

PastedRange PasteTiltText(EntryCells& cells, const EntryGridState& state, const QString& text)
{
    return paste(TiltColumns, cells, state, text);
}

PastedRange PasteStrainText(EntryCells& cells, const EntryGridState& state, const QString& text)
{
    return paste(StrainColumns, cells, state, text);
}
