/*
 * Gives a list grid whole-row selection in the application's highlight colours, and routes Enter
 * and double-click to one callback.
 */
#include "ItemListGrid.h"

#include "FlexGrid.h"

#include <QApplication>

void HighlightCurrentRow(FlexGrid* list)
{
    if (!list) return;
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette palette = list->palette();
    const QPalette standard = QApplication::palette(list);
    // Set without a colour group, so it covers the inactive state too and the row keeps its look
    // when the focus is elsewhere.
    palette.setColor(QPalette::Highlight, standard.color(QPalette::Highlight));
    palette.setColor(QPalette::HighlightedText, standard.color(QPalette::HighlightedText));
    list->setPalette(palette);
}

void OpenItemsByEnterAndDoubleClick(FlexGrid* list, QObject* context, const std::function<void()>& open)
{
    if (!list || !open) return;
    QObject::connect(list, &QTableWidget::cellDoubleClicked, context, [open](int, int) { open(); });
    QObject::connect(list, &FlexGrid::keyDown, context, [open](int key, Qt::KeyboardModifiers, bool* handled) {
        // Qt reports the main and the keypad Enter as different keys.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
        *handled = true;
        open();
    });
}
