#pragma once
// How a print job turns the hourglass pointer off after a failure. Start-up connects it to
// the program's SetHourglass; left empty it does nothing (tests record it).

#include <cstdint>
#include <functional>

inline std::function<void(int16_t code)> PrintHourglassPointer;

inline void PrintHourglassOff() {
    if (PrintHourglassPointer) PrintHourglassPointer(0);
}
