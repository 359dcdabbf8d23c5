/*
 * Creates a window's control at most once and finds it again by object name.
 */
#include "Permeate.h"

#include <QWidget>

#include "CreateObject.h"

QObject* CreatePermeate(QWidget* window)
{
    if (!window)
        return nullptr;
    if (QObject* existing = FindPermeate(window))
        return existing;
    QObject* control = CreateObject(PermeateProgId, window);
    if (!control)
        return nullptr;
    // FindPermeate searches direct children, and the parent also deletes the control with the
    // window.
    if (!control->parent())
        control->setParent(window);
    control->setObjectName(PermeateName);
    return control;
}

QObject* FindPermeate(const QWidget* window)
{
    return window ? window->findChild<QObject*>(PermeateName, Qt::FindDirectChildrenOnly) : nullptr;
}
