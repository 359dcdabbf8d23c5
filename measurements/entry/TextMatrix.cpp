// The plain text matrix: cells, colours and a current cell kept in lists.
#include "TextMatrix.h"

#include <algorithm>

// The column count is set before setRows because setRows builds each new row from it; a negative
// count becomes 0.
TextMatrix::TextMatrix(int rows, int cols) : m_cols(std::max(0, cols))
{
    setRows(rows);
}

void TextMatrix::setRows(int rows)
{
    // One row always remains, so the upper bound rows() - 1 that setCurrent clamps to never falls
    // below 0.
    rows = std::max(1, rows);
    QStringList empty;
    for (int c = 0; c < m_cols; ++c) empty << QString();
    // Rows that stay keep their texts and colours; the blank row fills only added ones, and rows
    // cut off lose their content.
    m_texts.resize(std::size_t(rows), empty);
    m_colors.resize(std::size_t(rows), std::vector<int>(std::size_t(m_cols), -1));
    if (m_row > rows - 1) m_row = rows - 1;
}

bool TextMatrix::inside(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < m_cols;
}

QString TextMatrix::text(int row, int col) const
{
    return inside(row, col) ? m_texts[std::size_t(row)][col] : QString();
}

void TextMatrix::setText(int row, int col, const QString& text)
{
    if (inside(row, col)) m_texts[std::size_t(row)][col] = text;
}

int TextMatrix::backColor(int row, int col) const
{
    return inside(row, col) ? m_colors[std::size_t(row)][std::size_t(col)] : -1;
}

void TextMatrix::setBackColor(int row, int col, int rgb)
{
    if (inside(row, col)) m_colors[std::size_t(row)][std::size_t(col)] = rgb;
}

void TextMatrix::setCurrent(int row, int col)
{
    m_row = std::clamp(row, 0, rows() - 1);
    // With no columns the current column is 0, although inside() then refuses it.
    m_col = std::clamp(col, 0, std::max(0, m_cols - 1));
}

void TextMatrix::setRowTexts(int row, const QStringList& texts)
{
    // Texts past the last column are ignored.
    for (int c = 0; c < m_cols; ++c) setText(row, c, c < texts.size() ? texts[c] : QString());
}

QStringList TextMatrix::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < m_cols; ++c) texts << text(row, c);
    return texts;
}
