#pragma once
// Driving an entry window by keyboard as a user does: shown and active with the grid focused,
// then texts typed into the cell editors that its cursor keeper opens.

#include "FlexGrid.h"
#include "MeasurementEntryWindow.h"

#include <QApplication>
#include <QtTest>

// Shows the entry window as its modal run would and gives the grid the focus.
inline void showEntry(MeasurementEntryWindow* w)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    w->grid()->setFocus();
}

// Types each text into the cell editor the cursor keeper opens, ending it with Enter.
inline void typeCells(MeasurementEntryWindow* w, const QStringList& texts)
{
    for (const QString& text : texts) {
        QTRY_VERIFY(w->grid()->isEditing());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && w->grid()->isAncestorOf(editor));
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
}
