/*
 * Reads the Shift key's present state, not that of the last event, unless an override is set.
 */
#include "ModuleSub.h"

#include <QGuiApplication>

namespace {
std::optional<bool> g_override;
}

bool IsShiftDown()
{
    if (g_override)
        return *g_override;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void OverrideShiftDown(std::optional<bool> held) { g_override = held; }
