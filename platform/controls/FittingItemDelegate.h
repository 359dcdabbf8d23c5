#pragma once
// The item delegate of the program's grids and lists: a cell's text is drawn by the cell text
// fitting rule (a number never cut), and a cell that does not show its whole value in its own
// font gives that value as its tooltip.

#include "CellTextFit.h"

#include <QStyledItemDelegate>

class FittingItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The tooltip a cell gives on its own: the whole value when the cell does not show it in its
    // own font, otherwise empty.
    QString cellTip(const QStyleOptionViewItem& viewOption, const QModelIndex& index) const;

protected:
    // Fills the option as initStyleOption does, then applies the fitting rule to its text and font.
    void initFittedOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

private:
    CellTextFit fitOf(const QStyleOptionViewItem& option) const;
};
