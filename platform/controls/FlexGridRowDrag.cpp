// The grid's data rows moved by hand: a row dragged to another place, and the line that
// shows where it will land.

#include "FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

// Moves a data row by hand and draws the line that marks its landing place. handleRowDrag follows
// the mouse from press to release and keeps the drag state that paintEvent reads; on release it
// hands the row from dropRowAt to moveRow. Row numbers here are the grid's, with data starting at
// 1, so the table's own row is one less. A target of 0, or the row's own place, changes nothing.
void FlexGrid::moveRow(int from, int to)
{
    if (from < 1 || to < 1 || from >= rows() || to >= rows() || from == to)
        return;
    // Height and hidden state go with the removed row, so both are read first and set again on the
    // new one.
    const bool hidden = isRowHidden(from - 1);
    const int height = QTableWidget::rowHeight(from - 1);
    // Taking the items out passes them to this list; left in place, removeRow would delete them.
    QList<QTableWidgetItem*> cells;
    for (int c = 0; c < cols(); ++c)
        cells << takeItem(from - 1, c);
    // The current row follows its data: moving 2 to 5 turns a current row 2 into 5 and 4 into 3,
    // and leaves 6 alone.
    int current = m_row;
    if (current == from)
        current = to;
    else if (from < current && current <= to)
        --current;
    else if (to <= current && current < from)
        ++current;
    m_syncing = true;
    removeRow(from - 1);
    // The row is already out, so to is its final place and needs no correction when moving down.
    insertRow(to - 1);
    for (int c = 0; c < cols(); ++c)
        if (cells[c])
            setItem(to - 1, c, cells[c]);
    QTableWidget::setRowHeight(to - 1, height);
    setRowHidden(to - 1, hidden);
    // The view's cursor moved with the rows; put it where the grid's row number says.
    if (current >= 1)
        setCurrentCell(current - 1, m_col);
    m_syncing = false;
    const bool moved = current != m_row;
    m_row = current;
    if (moved)
        emit currentCellMoved(m_row, m_col);
    horizontalHeader()->setSortIndicatorShown(false);
    emit rowMoved(from, to);
}

// Gives the grid row under a viewport position, or 0 outside. The header strip above counts as
// inside and gives row 1; the space below the last row gives the last row.
int FlexGrid::dropRowAt(const QPoint& pos) const
{
    if (!viewport()->rect().adjusted(0, -horizontalHeader()->height(), 0, 0).contains(pos))
        return 0;
    const int r = rowAt(pos.y());
    if (r >= 0)
        return r + 1;
    return pos.y() < 0 ? 1 : rows() - 1;
}

bool FlexGrid::handleRowDrag(QEvent* event)
{
    if (!m_rowDragging)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int r = rowAt(mouse->position().toPoint().y());
        // 0 means no drag can start from this press.
        m_dragFrom = mouse->button() == Qt::LeftButton && r >= 0 && !isEditing() ? r + 1 : 0;
        m_pressPos = mouse->position().toPoint();
        m_dragActive = false;
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragFrom < 1 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint pos = mouse->position().toPoint();
        // Still short of the drag distance: the move is consumed, but no drag begins.
        if (!m_dragActive && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_dragActive = true;
        m_dropRow = dropRowAt(pos);
        viewport()->setCursor(m_dropRow > 0 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        viewport()->update();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragActive) {
            m_dragFrom = 0;
            return false;
        }
        const int from = m_dragFrom;
        const int to = dropRowAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The drag state is cleared before moveRow, whose signals then reach handlers with the
        // drag already over.
        m_dragFrom = 0;
        m_dragActive = false;
        m_dropRow = 0;
        viewport()->unsetCursor();
        viewport()->update();
        moveRow(from, to);
        return true;
    }
    default:
        return false;
    }
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!m_dragActive || m_dropRow < 1 || m_dropRow == m_dragFrom)
        return;
    // A line where the dragged row will land: above the drop row moving up, below it moving down.
    const int tableRow = m_dropRow - 1;
    const int y = rowViewportPosition(tableRow) + (m_dropRow > m_dragFrom ? QTableWidget::rowHeight(tableRow) - 1 : 0);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
