#pragma once
// The tab order of a window, taken from where its controls lie: the controls Tab stops at, and where Tab and
// Shift+Tab go from the focus.

#include <QList>

class QWidget;

// The controls of window that Tab stops at, in the order it visits them: every shown, enabled control that takes
// the focus by Tab, once, ordered by place (VisualTabOrder) among the controls and groups that share a container;
// a group (a frame, a tab page) is visited as a whole where it lies. A grid, a list, a date picker or a combo box is
// one stop: its inner parts and cell editors belong to it. Of a group of option buttons only the checked one is a
// stop (each, while none is checked); the arrows move between them.
QList<QWidget*> TabStops(const QWidget* window);

// The stop Tab (forward) or Shift+Tab (backward) moves to from focus, going round at either end. A focus inside a
// stop, or on a cell editor over a grid, leaves from that stop; a focus on no stop goes to the first (last) one.
// Null when the window has no stop.
QWidget* NextTabStop(const QWidget* window, const QWidget* focus, bool forward);

// The stop the focus goes to when gone, the control it was on, is no longer a stop (hidden or disabled, itself or a
// group around it): the first stop after the place gone had in the tab order that is no push or tool button, going
// round. Null when the window has no such stop.
QWidget* StopAfterVanished(const QWidget* window, const QWidget* gone);
