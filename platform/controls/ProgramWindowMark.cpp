/*
 * Stores the mark as a dynamic property and finds it again by climbing from a widget's window.
 */
#include "ProgramWindowMark.h"

#include <QVariant>
#include <QWidget>

void MarkProgramWindow(QWidget* window, WindowHolds holds)
{
    if (window)
        window->setProperty(WindowKeysProperty,
                            QLatin1String(holds == WindowHolds::NoWork ? HoldsNoWorkValue : HoldsWorkValue));
}

QWidget* ProgramWindowOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w;) {
        QWidget* window = w->window();
        if (window->property(WindowKeysProperty).isValid()) return window;
        // Only a pop-up hands the search on to its parent's window.
        if (window->windowType() != Qt::Popup) return nullptr;
        w = window->parentWidget();
    }
    return nullptr;
}
