/*
 * Derives the smallest client size from where the controls stand now and applies it as a minimum.
 * The bar's height is added after the lowest control edge is found, because the bar lies beneath
 * them all.
 */
#include "SmallestWindow.h"

#include "Twips.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

QSize SmallestClientSize(const QWidget* client, const ControlRoles& roles)
{
    const int gapX = TwipsToPixelsX(60);
    const int gapY = TwipsToPixelsY(60);
    int width = 0;
    int height = 0;
    for (const QObject* child : client->children()) {
        // isVisibleTo() also counts controls of a window that is not on the screen yet, so the
        // size can be worked out before the window is shown.
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control || control->isWindow() || !control->isVisibleTo(client) || control == roles.bottomBar ||
            roles.placed.contains(control))
            continue;
        const QRect place = control->geometry();
        const int right = roles.stretched.contains(control) ? place.left() + control->minimumSizeHint().width()
                                                            : place.left() + place.width();
        width = std::max(width, right + gapX);
        height = std::max(height, place.top() + place.height() + gapY);
    }
    if (const QWidget* bar = roles.bottomBar; bar && bar->isVisibleTo(client)) {
        width = std::max(width, bar->minimumSizeHint().width());
        height += bar->height();
    }
    return {width, height};
}

void SetSmallestClientSize(QWidget* client, const QSize& smallest)
{
    if (client && client->minimumSize() != smallest)
        client->setMinimumSize(smallest);
}
