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

void tidy(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, int flag)
{
    cells.setCurrent(cells.row(), DepthCol);
    const QString depthText = cells.text(cells.row(), DepthCol);

    struct Row {
        double key;
        QStringList texts;
    };
    std::vector<Row> rows;
    for (int r = 1; r < cells.rows(); ++r) {
        Row row{depthKey(cells.text(r, DepthCol)), {}};
        for (int c = 0; c < cells.cols(); ++c) row.texts << cells.text(r, c);
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key > b.key; });
    while (!rows.empty() && isBlank(rows.back().texts.value(DepthCol))) rows.pop_back();
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });

    cells.setRows(int(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < cells.cols(); ++c) cells.setText(int(i) + 1, c, rows[i].texts.value(c));
    }
    recalc(columns, cells, state);
    if (flag == -1) return;

    if (state.firstMeasurement) cells.setRows(cells.rows() + 1);
    recolor(columns, cells, state);
    int target = cells.rows() - 1;
    for (int r = 1; r < cells.rows(); ++r) {
        if (cells.text(r, DepthCol) == depthText) {
            target = r;
            break;
        }
    }
    cells.setCurrent(target, DepthCol);
    cells.showCurrentRow();
}

// Moves to the next row, or stays in the last one; recolours when the row changed.
void nextRowOrStay(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state, int col)
{
    const int last = cells.rows() - 1;
    const int row = cells.row() < last ? cells.row() + 1 : cells.row();
    const bool changed = row != cells.row();
    cells.setCurrent(row, col);
    if (changed) recolor(columns, cells, state);
}

void moveTilt(EntryCells& cells, const EntryGridState& state)
{
    const int fixed = state.fixedCols();
    const int last = cells.rows() - 1;
    const int row = cells.row();
    const int col = cells.col();
    const bool lastRow = row >= last;
    switch (state.inputType) {
    case 0:
        if (col == 5) nextRowOrStay(TiltColumns, cells, state, fixed);
        else if (col == 7 || col == 9 || col == 11 || col == 13) nextRowOrStay(TiltColumns, cells, state, col - 1);
        else cells.setCurrent(row, col + 1);
        break;
    case 1:
        if (lastRow) cells.setCurrent(1, col + 1);
        else cells.setCurrent(row + 1, col);
        break;
    case 2:
        if (col == 1) {
            if (lastRow) cells.setCurrent(1, 2);
            else cells.setCurrent(row + 1, col);
        } else if (col >= 3 && col <= 13 && col % 2 == 1) {
            if (lastRow) cells.setCurrent(1, col == 3 ? 4 : fixed);
            else cells.setCurrent(row + 1, col - 1);
        } else if (col >= 2 && col <= 12) {
            cells.setCurrent(row, col + 1);
        }
        break;
    default:
        break;
    }
}

void moveStrain(EntryCells& cells, const EntryGridState& state)
{
    const int last = cells.rows() - 1;
    const int row = cells.row();
    const int col = cells.col();
    switch (state.inputType) {
    case 0:
        if (col == 3) nextRowOrStay(StrainColumns, cells, state, 2);
        else if (col == 4 || col == 6 || col == 7) nextRowOrStay(StrainColumns, cells, state, col);
        else cells.setCurrent(row, col + 1);
        break;
    case 1:
        if (row >= last) cells.setCurrent(1, col < 3 ? col + 1 : col);
        else cells.setCurrent(row + 1, col);
        break;
    default:
        break;
    }
}

void move(const EntryGridColumns& columns, EntryCells& cells, const EntryGridState& state)
{
    if (cells.col() == DepthCol) tidy(columns, cells, state, 0);
    if (columns.kind == StrainGaugeKind) moveStrain(cells, state);
    else moveTilt(cells, state);
    cells.showCurrentRow();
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

void TidyTiltGrid(EntryCells& cells, const EntryGridState& state, int flag)
{
    tidy(TiltColumns, cells, state, flag);
}

void TidyStrainGrid(EntryCells& cells, const EntryGridState& state, int flag)
{
    tidy(StrainColumns, cells, state, flag);
}

void MoveTiltCursor(EntryCells& cells, const EntryGridState& state)
{
    move(TiltColumns, cells, state);
}

void MoveStrainCursor(EntryCells& cells, const EntryGridState& state)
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
