#pragma once
// A window shown and made the active one, as a user's click on it would: true once it is active.

#include <QApplication>
#include <QtTest>

inline bool ShowActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}
