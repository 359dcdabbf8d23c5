#pragma once
// What a cell of a grid or list shows a user: the text it is drawn with, in which font size, and
// the tooltip that appears when the pointer rests on it. Both are read off the view itself: the cell
// is painted once through a style that notes what it is asked to draw.

#include "FlexGrid.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QScrollBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QtTest>

// One cell as it was last drawn.
struct DrawnCell {
    bool drawn = false;
    QString text;            // the text handed to the style
    int pixelSize = 0;       // its font size, pixels
    bool mayElide = true;    // the style still shortens the text when it does not fit its cell
    QColor background;       // what the cell is filled with: the highlight when drawn selected, else its own brush
    bool framed = false;     // a text box's focus frame drawn around it

    // Drawn as the text given, in the view's own font, and never shortened.
    bool showsOwnText(const QString& cellText, int viewPixelSize) const {
        return text.trimmed() == cellText.trimmed() && pixelSize == viewPixelSize;
    }
    bool isHashes() const { return !text.isEmpty() && text.count(u'#') == text.size(); }
};

// The application's style that notes the item of one index each time a view draws it.
class CellDrawingNotes : public QProxyStyle {
public:
    explicit CellDrawingNotes(const QModelIndex& index)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_index(index) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option); item && item->index == m_index) {
                m_cell.drawn = true;
                m_cell.text = item->text;
                m_cell.pixelSize = QFontInfo(item->font).pixelSize();
                m_cell.mayElide = item->textElideMode != Qt::ElideNone;
                m_cell.background = (item->state & State_Selected) ? item->palette.color(QPalette::Highlight)
                                    : item->backgroundBrush.style() != Qt::NoBrush
                                        ? item->backgroundBrush.color()
                                        : item->palette.color(QPalette::Base);
                m_cell.framed = false;
                m_rect = item->rect;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameLineEdit && m_cell.drawn && option->rect == m_rect && (option->state & State_HasFocus))
            m_cell.framed = true;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    DrawnCell cell() const { return m_cell; }

private:
    QPersistentModelIndex m_index;
    mutable DrawnCell m_cell;
    mutable QRect m_rect;  // where the cell was drawn
};

// Paints the view once, scrolled to the cell for the while, and answers how the cell of index was drawn.
inline DrawnCell DrawnCellOf(QAbstractItemView* view, const QModelIndex& index) {
    const int left = view->horizontalScrollBar()->value(), top = view->verticalScrollBar()->value();
    view->scrollTo(index);
    CellDrawingNotes notes(index);
    view->setStyle(&notes);
    view->viewport()->grab();
    view->setStyle(nullptr);
    view->horizontalScrollBar()->setValue(left);
    view->verticalScrollBar()->setValue(top);
    return notes.cell();
}

// The same for a data cell of a grid (row 1 is the first data row).
inline DrawnCell DrawnCellOf(FlexGrid* grid, int row, int col) {
    return DrawnCellOf(grid, grid->model()->index(row - 1, col));
}

// The font size, pixels, in which the view draws a cell that fits.
inline int ViewPixelSize(const QAbstractItemView* view) { return QFontInfo(view->font()).pixelSize(); }

// The cell draws whole (the text it shows when wide enough; in a smaller font if need be) or a row of
// "#", never some of its digits.
inline void VerifyShownWholeOrHashes(FlexGrid* grid, int row, int col, const QString& whole) {
    const DrawnCell cell = DrawnCellOf(grid, row, col);
    QVERIFY2(cell.drawn && !cell.mayElide && (cell.text.trimmed() == whole || cell.isHashes()),
             qPrintable(QStringLiteral("(%1, %2) holds %3, shows %4").arg(row).arg(col).arg(whole, cell.text)));
}

// The tooltip shown when the pointer rests on a cell of a view; empty when none shows. A tooltip
// shown before is hidden first (Qt hides one with a delay).
inline QString RestingTip(QAbstractItemView* view, const QModelIndex& index) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip stays)");
    const QPoint at = view->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The same for a data cell of a grid.
inline QString RestingTip(FlexGrid* grid, int row, int col) { return RestingTip(grid, grid->model()->index(row - 1, col)); }
