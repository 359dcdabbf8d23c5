#pragma once
// How a print job turns the hourglass pointer off after a failure: the program's
// SetHourglass, unless a test has put a recorder in its place.

#include <cstdint>
#include <functional>

// Left empty, the program's own pointer is switched.
inline std::function<void(int16_t code)> PrintHourglassPointer;

void PrintHourglassOff();
