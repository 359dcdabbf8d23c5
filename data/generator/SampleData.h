#pragma once
// Shared pieces of the sample files: a repeatable number source and a quiet message box.

#include "UiServices.h"

#include <cstdint>
#include <cstdio>

// The same numbers on every build, so the samples never change between builds.
class SampleNumbers {
public:
    explicit SampleNumbers(uint32_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }
    // Uniform in [-amplitude, amplitude).
    double jitter(double amplitude) { return (next() * 2 - 1) * amplitude; }

private:
    uint32_t state_;
};

// The generator has no windows: a box the program would show goes to the error output.
class GeneratorUi final : public UiServices {
public:
    GeneratorUi() { SetUiServices(this); }
    ~GeneratorUi() override { SetUiServices(nullptr); }
    int messageBox(const QString& text, int, const QString&) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return vbYes;
    }
    void beep() override {}
};
