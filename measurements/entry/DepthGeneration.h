#pragma once
// The evenly spaced depths that the depth-column dialog's answer lays down in column 1.

#include "EntryCells.h"

#include <QStringList>

// Rows are numbered in 16 bits: at most this many depths are generated.
inline constexpr int MaxGeneratedDepths = 32766;

struct DepthGeneration {
    bool tooMany = false;  // refused: more than MaxGeneratedDepths depths
    QStringList depths;    // "0.50", "1.00", ... ascending
};

// Depths from `start` by `interval` while not deeper than `drilled`, counted in hundredths:
// depth k is (round(100 start) + k round(100 interval)) / 100 (an interval under a hundredth
// counts as one). None when the start lies below the drilled depth.
DepthGeneration GenerateDepths(double drilled, double start, double interval);

// The dialog's preset of the drilled depth: the survey's drilled depth at two decimals when it
// is at least 0.01, else 0.
double DrilledDepthPreset(double drilledDepth);

// Writes the depths into column 1 of rows 1 to n (other cells kept), cuts the rows after them
// and adds one empty spare row.
void WriteDepthColumn(EntryCells& cells, const QStringList& depths);
