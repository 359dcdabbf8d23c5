#pragma once
// The smallest size of a window the user can resize: every control whole and reachable, none
// cut by the window's edge or covered by its status bar. Each window derives it from its own
// layout rule and the controls that keep their place, and sets it on its client area.

#include <QList>
#include <QSize>

class QWidget;

// How a window's own resize rule treats some of the controls of a client area.
struct ControlRoles {
    QList<const QWidget*> placed;        // moved and sized by the rule itself, which keeps room for them
    QList<const QWidget*> stretched;     // kept at their place, widened with the window
    const QWidget* bottomBar = nullptr;  // kept along the bottom edge, under everything else
};

// The smallest client area (pixels) at which every shown control of `client` is whole: a control
// that keeps its place and size ends 60 twips inside it; a stretched one keeps its own smallest
// width (its whole caption or text); the bottom bar lies below all of them, its panels whole.
QSize SmallestClientSize(const QWidget* client, const ControlRoles& roles);

// Makes `client` (the window itself, or the area of the window that holds its controls) never
// smaller than `smallest` pixels. A client area in the window's layout gives the window its
// smallest size with the bars around it (menu bar, status bar) added.
void SetSmallestClientSize(QWidget* client, const QSize& smallest);
