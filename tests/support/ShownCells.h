#pragma once
// What a grid's cell shows a user: the text it draws after the fitting rule, and the tooltip
// that appears when the pointer rests on it.

#include "FlexGrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

// The cell draws whole (the text it shows when wide enough; in a smaller font if need be) or a row of
// "#", never some of its digits.
inline void VerifyShownWholeOrHashes(const FlexGrid* grid, int row, int col, const QString& whole) {
    const CellTextFit fit = grid->shownText(row, col);
    const bool hashes = !fit.shown.isEmpty() && fit.shown.count(u'#') == fit.shown.size();
    QVERIFY2(fit.kind != CellTextFit::Kind::TooWide && (fit.shown == whole || hashes),
             qPrintable(QStringLiteral("(%1, %2) holds %3, shows %4").arg(row).arg(col).arg(whole, fit.shown)));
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
