#pragma once
// Sets the digit settings for one test and puts the previous ones back afterwards.

#include "ProgramSettings.h"

class DigitSettingsGuard {
public:
    DigitSettingsGuard(bool round, int computedDigits, int inputDigits = 2)
        : round_(RoundComputedValues), computed_(ComputedDigits), input_(InputDigits) {
        RoundComputedValues = round;
        ComputedDigits = int16_t(computedDigits);
        InputDigits = int16_t(inputDigits);
    }
    ~DigitSettingsGuard() {
        RoundComputedValues = round_;
        ComputedDigits = computed_;
        InputDigits = input_;
    }

private:
    bool round_;
    int16_t computed_;
    int16_t input_;
};
