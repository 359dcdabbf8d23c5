#pragma once
// The classic rounding rules of the program.
//
//  - RoundHalfEven:      nearest whole number, halves to the even one (1.5 -> 2, 2.5 -> 2, -0.5 -> -0).
//  - CIntRound/CLngRound: the same, then saturated to the 16-bit or 32-bit range (never undefined).
//  - RoundHalfAwayFromZero: to a number of decimals, halves away from zero, judged on the decimal
//    form of 15 significant digits (so 1.005 with two decimals gives 1.01, as a user reads it).

#include <cstdint>

namespace Runtime {

double RoundHalfEven(double value);
int16_t CIntRound(double value);
int32_t CLngRound(double value);
double RoundHalfAwayFromZero(double value, int decimals);

}  // namespace Runtime
