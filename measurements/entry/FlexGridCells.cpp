// The cell-text interface forwarded to the entry window's FlexGrid; unchanged texts and colours are not rewritten.
#include "FlexGridCells.h"

#include "FlexGrid.h"
#include "GridCtrl01.h"

int FlexGridCells::rows() const { return m_grid->rows(); }
void FlexGridCells::setRows(int rows) { m_grid->setRows(rows); }
int FlexGridCells::cols() const { return m_grid->cols(); }
QString FlexGridCells::text(int row, int col) const { return m_grid->textMatrix(row, col); }
void FlexGridCells::setText(int row, int col, const QString& text)
{
    // The comparison is on the exact text: "1.5" and "1.50" count as different and are written.
    if (m_grid->textMatrix(row, col) != text) m_grid->setTextMatrix(row, col, text);
}
QString FlexGridCells::settledText(int col, const QString& text) const { return m_grid->settledText(col, text); }
int FlexGridCells::backColor(int row, int col) const { return m_grid->cellBackColor(row, col); }
void FlexGridCells::setBackColor(int row, int col, int rgb)
{
    // A colouring pass over the whole grid thus touches only the cells whose colour really
    // differs.
    if (m_grid->cellBackColor(row, col) != rgb) m_grid->setCellBackColor(row, col, rgb);
}
int FlexGridCells::row() const { return m_grid->row(); }
int FlexGridCells::col() const { return m_grid->col(); }
void FlexGridCells::setCurrent(int row, int col) { m_grid->setCurrent(row, col); }
// Passed straight on without counting, so nested off and on calls are not balanced here.
void FlexGridCells::setRedraw(bool on) { m_grid->setRedraw(on); }
// Takes no row: to show another row, call setCurrent first.
void FlexGridCells::showCurrentRow() { ScrollRowIntoView(m_grid); }
bool FlexGridCells::cellVisible(int row, int col) const { return m_grid->cellIsVisible(row, col); }
