#pragma once
// The digit settings as format codes and grid formats. The settings themselves
// (InputDigits, ComputedDigits, RoundComputedValues) live in ProgramSettings.h; digits
// outside 0 to 4 can only come from an edited registry and are clamped here.

#include <QString>
#include <cstdint>

// -6 - the computed digits (computed true) or the input digits (false): -6 to -10.
int32_t GetFormatCode(bool computed);
// Grid column format of the same digits: "#####0", "####0.0" ... "####0.0000".
QString GetNumberFormat(bool computed);
// The number of decimal places of a number-format code's pattern (-10 carries five).
int DecimalsOfFormatCode(int32_t code);
