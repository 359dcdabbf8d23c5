/*
 * Switches the hourglass off through the replaceable hook when one is set, otherwise directly.
 */
#include "PrintHourglass.h"

#include "CtrlSub01.h"

void PrintHourglassOff() {
    if (PrintHourglassPointer)
        PrintHourglassPointer(0);
    else
        SetHourglass(0);
}
