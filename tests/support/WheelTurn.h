#pragma once
// The mouse wheel turned as a user turns it: the notches reach the widget under the pointer as the window system's
// wheel does, so that Qt gives the focus to a control that takes it by the wheel and passes a wheel a widget ignores
// on to its parents (a wheel event a test merely sends does neither).

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turns the wheel by notches (positive away from the user, up; negative toward the user) over a point of window,
// with the modifiers held. Answers the widget under the pointer, which the notches reached first.
inline QWidget* TurnWheel(QWidget* window, const QPoint& at, int notches, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    QWheelEvent wheel(under->mapFrom(window, at), window->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
    return under;
}

// Turns the wheel over the middle of widget, as TurnWheel does over its window.
inline QWidget* TurnWheelOver(QWidget* widget, int notches, Qt::KeyboardModifiers modifiers = {})
{
    return TurnWheel(widget->window(), widget->mapTo(widget->window(), widget->rect().center()), notches, modifiers);
}
