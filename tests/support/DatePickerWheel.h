#pragma once
// A date picker of a shown, active window worked by the wheel and by Ctrl with the arrows, as a user does: the steps a
// real-path test runs on each picker, the faults found named.

#include "DatePicker.h"
#include "TypedText.h"
#include "WheelTurn.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// From the focus where it is, on another control of the window: a notch of the wheel up and one down over picker;
// then a click on the picker's year and a notch up again; then Ctrl+Down, Ctrl+Up and Ctrl+Down typed. No notch may
// change the date or move the focus; each Ctrl+arrow steps the year by one. The picker ends a year before the date
// it had. Answers what went wrong, empty when nothing did.
inline QStringList WorkWheelAndCtrlArrows(DatePicker* picker)
{
    QStringList faults;
    const QDate start = picker->date();
    QWidget* focus = QApplication::focusWidget();
    const auto check = [&](const QString& after, const QDate& expected, const QWidget* focused) {
        if (picker->date() != expected)
            faults << QStringLiteral("%1 made %2 of %3").arg(after, picker->text(), expected.toString(u"yyyy/MM/dd"));
        if (!focused->hasFocus())
            faults << QStringLiteral("%1 left the focus on %2")
                          .arg(after, QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                  : QStringLiteral("nothing"));
    };
    if (!focus || focus == picker || picker->isAncestorOf(focus))
        return {QStringLiteral("the focus is not on another control")};
    TurnWheelOver(picker, 1);
    check(QStringLiteral("a notch up over the picker without the focus"), start, focus);
    TurnWheelOver(picker, -1);
    check(QStringLiteral("a notch down over the picker without the focus"), start, focus);

    QTest::mouseClick(picker->lineEdit(), Qt::LeftButton, {}, characterPoint(picker->lineEdit(), 1));
    check(QStringLiteral("a click on the year"), start, picker);
    TurnWheelOver(picker, 1);
    check(QStringLiteral("a notch up over the picker with the focus"), start, picker);

    QWindow* window = picker->window()->windowHandle();
    const struct {
        Qt::Key key;
        int years;
        const char* name;
    } steps[] = {{Qt::Key_Down, -1, "Ctrl+Down"}, {Qt::Key_Up, 0, "Ctrl+Up"}, {Qt::Key_Down, -1, "Ctrl+Down again"}};
    for (const auto& step : steps) {
        QTest::keyClick(window, step.key, Qt::ControlModifier);
        check(QString::fromLatin1(step.name), start.addYears(step.years), picker);
    }
    return faults;
}
