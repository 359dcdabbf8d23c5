#pragma once
// A mouse click on the screen as a user makes it: it lands on whatever window a window manager
// shows on top at that point, not on the widget the test has in mind.

#include <QApplication>
#include <QWidget>
#include <QtTest>

// The window shown on top at a point of the screen: a window that stays on top above every
// other, then the active modal window, then any other; null when none covers the point.
inline QWidget* WindowOnTopAt(const QPoint& global)
{
    QWidget* best = nullptr;
    int bestRank = -1;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->frameGeometry().contains(global)) continue;
        const int rank = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? 2
                         : w == QApplication::activeModalWidget()            ? 1
                                                                              : 0;
        if (rank > bestRank) {
            best = w;
            bestRank = rank;
        }
    }
    return best;
}

// Presses and releases the left button at a point of the screen on the widget found there.
// Answers the widget clicked, or null when no window covers the point.
inline QWidget* ClickOnScreen(const QPoint& global)
{
    QWidget* window = WindowOnTopAt(global);
    if (!window) return nullptr;
    QWidget* target = window->childAt(window->mapFromGlobal(global));
    if (!target) target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(global));
    return target;
}
