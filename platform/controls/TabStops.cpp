#include "TabStops.h"

#include "CellEditorFocus.h"
#include "VisualTabOrder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// An option button of a group of which one at a time is checked.
const QAbstractButton* exclusiveOption(const QWidget* w)
{
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    if (!option || !option->isCheckable()) return nullptr;
    const QButtonGroup* group = option->group();
    return (group ? group->exclusive() : option->autoExclusive()) ? option : nullptr;
}

// Whether an option button is its group's stop: the checked one, or each while none is checked. (Qt moves the Tab
// part of the options' focus policy to whichever option last had the focus, so that is not asked.)
bool standsForItsGroup(const QAbstractButton* option)
{
    if (option->focusPolicy() == Qt::NoFocus || option->focusProxy()) return false;
    if (option->isChecked()) return true;
    if (const QButtonGroup* group = option->group()) return !group->checkedButton();
    for (const QObject* sibling : option->parent()->children()) {
        const auto* other = qobject_cast<const QAbstractButton*>(sibling);
        if (other && other != option && other->autoExclusive() && other->isCheckable() && other->isChecked())
            return false;
    }
    return true;
}

// The stops inside container, in order. Where place (a child that is no stop now) lies, a null stands for it.
void collect(const QWidget* container, QList<QWidget*>& stops, const QWidget* place = nullptr)
{
    QList<QList<QWidget*>> items; // one stop, or the stops of one group
    QList<QRect> places;
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w == place) {
            items << QList<QWidget*>{nullptr};
            places << w->geometry();
            continue;
        }
        if (!w || w->isWindow() || !w->isVisible() || CellEditorHost(w)) continue;
        QList<QWidget*> inner;
        if (const QAbstractButton* option = exclusiveOption(w)) {
            if (w->isEnabled() && standsForItsGroup(option)) inner << w;
        } else if (takesTab(w)) {
            if (w->isEnabled()) inner << w;
        } else {
            collect(w, inner, place);
        }
        if (inner.isEmpty()) continue;
        items << inner;
        places << w->geometry();
    }
    for (int k : VisualTabOrder(places)) stops += items[k];
}

} // namespace

QList<QWidget*> TabStops(const QWidget* window)
{
    QList<QWidget*> stops;
    if (window && window->isVisible()) collect(window, stops);
    return stops;
}

QWidget* NextTabStop(const QWidget* window, const QWidget* focus, bool forward)
{
    const QList<QWidget*> stops = TabStops(window);
    if (stops.isEmpty()) return nullptr;
    qsizetype at = -1;
    for (const QWidget* w = focus; w && w != window && at < 0;) {
        at = stops.indexOf(const_cast<QWidget*>(w));
        const QWidget* host = CellEditorHost(w);
        w = host ? host : w->parentWidget();
    }
    const qsizetype n = stops.size();
    if (at < 0) return forward ? stops.front() : stops.back();
    return stops[(at + (forward ? 1 : n - 1)) % n];
}

QWidget* StopAfterVanished(const QWidget* window, const QWidget* gone)
{
    if (!window || !gone || !window->isVisible() || !window->isAncestorOf(gone)) return nullptr;
    // Where gone stood: itself, or the group around it that was hidden, among controls still shown.
    const QWidget* place = gone;
    while (place->parentWidget() != window && !place->parentWidget()->isVisible()) place = place->parentWidget();
    QList<QWidget*> stops;
    collect(window, stops, place);
    const qsizetype at = stops.indexOf(nullptr);
    const qsizetype n = stops.size();
    for (qsizetype k = 1; at >= 0 && k < n; ++k) {
        QWidget* next = stops[(at + k) % n];
        if (!qobject_cast<QPushButton*>(next) && !qobject_cast<QToolButton*>(next)) return next;
    }
    return nullptr;
}
