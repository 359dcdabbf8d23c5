#pragma once
// Whether a Shift key is held down right now (the "store as new" gesture of the OK buttons).

#include <optional>

bool IsShiftDown();

// Tests fix the answer; std::nullopt returns to the keyboard's state.
void OverrideShiftDown(std::optional<bool> held);
