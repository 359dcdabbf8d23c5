#pragma once
// The keys that open a drop-down list, as the desktop's lists open: Space or F4, and Alt+Down or Alt+Up.

#include <Qt>

// Whether key with modifiers (the keypad's mark ignored) opens a drop-down list.
bool OpensDropDown(int key, Qt::KeyboardModifiers modifiers);
