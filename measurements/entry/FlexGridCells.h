/*
 * Adapter through which the editing rules read and write a FlexGrid without depending on it. It
 * holds only a borrowed pointer, so copies act on the same grid. The entry window starts with a
 * null one and must assign a real grid before any call.
 */
#pragma once
// The entry grid's FlexGrid seen through the cell-text interface of the editing rules.

#include "EntryCells.h"

class FlexGrid;

class FlexGridCells final : public EntryCells {
public:
    explicit FlexGridCells(FlexGrid* grid) : m_grid(grid) {}

    int rows() const override;
    void setRows(int rows) override;
    int cols() const override;
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    QString settledText(int col, const QString& text) const override;
    int backColor(int row, int col) const override;
    void setBackColor(int row, int col, int rgb) override;
    int row() const override;
    int col() const override;
    void setCurrent(int row, int col) override;
    void setRedraw(bool on) override;
    void showCurrentRow() override;
    bool cellVisible(int row, int col) const override;

private:
    FlexGrid* m_grid;
};
