/*
 * Matches the modifiers exactly once the keypad's mark is dropped, so Ctrl+F4 or Shift+Space opens
 * nothing.
 */
#include "DropDownKey.h"

bool OpensDropDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier)
        return key == Qt::Key_Space || key == Qt::Key_F4;
    return mods == Qt::AltModifier && (key == Qt::Key_Down || key == Qt::Key_Up);
}
