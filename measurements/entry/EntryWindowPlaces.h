#pragma once
// The entry windows' place for the profile correction chart ("データグラフ"). The entry window
// fills ChartDepthRows from its grid, runs the place, and reads the rows back when it answers 1.
// While the place is empty the button stays disabled.

#include <cstdint>
#include <functional>

class QWidget;

struct EntryWindowPlaces {
    // Runs the chart modally over the entry window (dimmed at 40); answers its pbRetuen.
    std::function<int32_t(QWidget* entryWindow)> RunProfileChart;
};

EntryWindowPlaces& EntryPlaces();
