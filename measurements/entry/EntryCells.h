#pragma once
// The small cell-text view of an entry grid that the editing rules work on: rows counted with
// the title row 0, texts and back colours of cells, the current cell. The window's FlexGrid and
// a plain text matrix both offer it.

#include <QString>

class EntryCells {
public:
    virtual ~EntryCells() = default;

    // Rows including the title row 0; a grid always keeps that row. New rows start empty.
    virtual int rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int cols() const = 0;
    // Cells outside the grid read as "" and ignore writes.
    virtual QString text(int row, int col) const = 0;
    virtual void setText(int row, int col, const QString& text) = 0;
    // What a pasted text is kept as in a cell of the column: what the column shows of it; a matrix keeps it as it is.
    virtual QString settledText(int, const QString& text) const { return text; }
    // Colours are red + 256 green + 65536 blue; a cell never coloured reads as -1.
    virtual int backColor(int row, int col) const = 0;
    virtual void setBackColor(int row, int col, int rgb) = 0;
    virtual int row() const = 0;
    virtual int col() const = 0;
    virtual void setCurrent(int row, int col) = 0;
    // Repainting held off while a recomputation rewrites the cells; a matrix has none.
    virtual void setRedraw(bool) {}
    // Scrolls until the current row shows; a matrix has nothing to scroll.
    virtual void showCurrentRow() {}
    // Whether the cell shows in the grid's viewport; every cell of a matrix does.
    virtual bool cellVisible(int, int) const { return true; }
};
