/*
 * Holds one process-wide ringer pointer; while it is null, QApplication::beep sounds.
 */
#include "RefusedKeyBell.h"

#include <QApplication>

namespace {

RefusedKeyRinger ringer = nullptr;

}  // namespace

void RingRefusedKeyBell()
{
    if (ringer) ringer();
    else QApplication::beep();
}

void SetRefusedKeyBell(RefusedKeyRinger ring) { ringer = ring; }
