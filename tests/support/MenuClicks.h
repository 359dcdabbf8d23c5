#pragma once
// Choosing a menu command as a user does with the mouse: a click on the menu bar's title of the
// menu that holds it, then a click on the command.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Opens the menu of bar that holds item and clicks item; fails the test when no menu holds it.
inline void ClickMenuItem(QMenuBar* bar, QAction* item) {
    QVERIFY(bar && item);
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !menu->actions().contains(item)) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no menu holds ") + item->objectName()));
}
