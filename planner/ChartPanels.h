#pragma once
// The status bar the chart dialogs share: "調査ID", "図面№" and "グラフ№" (which name the chart
// being edited) until filled "調査ID:9999", "図面№:999", "グラフ№:999", then date and time.

class KeyedStatusBar;

void AddChartStatusPanels(KeyedStatusBar* bar);
