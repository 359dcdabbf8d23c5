#pragma once
// A plain matrix of cell texts and colours with a current cell: the entry grid without a window,
// for the editing rules' tests and benchmarks.

#include "EntryCells.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

class TextMatrix final : public EntryCells {
public:
    // A grid of the given rows (title row included) and columns, every cell empty.
    TextMatrix(int rows, int cols);

    int rows() const override { return int(m_texts.size()); }
    void setRows(int rows) override;
    int cols() const override { return m_cols; }
    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text) override;
    int backColor(int row, int col) const override;
    void setBackColor(int row, int col, int rgb) override;
    int row() const override { return m_row; }
    int col() const override { return m_col; }
    void setCurrent(int row, int col) override;

    // One data row's texts from column 0 on (missing ones empty); the row must exist.
    void setRowTexts(int row, const QStringList& texts);
    QStringList rowTexts(int row) const;

private:
    bool inside(int row, int col) const;

    int m_cols;
    int m_row = 0;
    int m_col = 0;
    std::vector<QStringList> m_texts;
    std::vector<std::vector<int>> m_colors;
};
