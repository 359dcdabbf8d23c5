/*
 * Gives a status bar its five panels in display order; the first three keys must match those
 * BindSeriesStyles uses, and a null bar is ignored.
 */
#include "ChartPanels.h"

#include "KeyedStatusBar.h"

void AddChartStatusPanels(KeyedStatusBar* bar)
{
    if (!bar)
        return;
    bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:9999"));
    bar->addPanel(QStringLiteral("図面№"), QStringLiteral("図面№:999"));
    bar->addPanel(QStringLiteral("グラフ№"), QStringLiteral("グラフ№:999"));
    bar->addPanel(QStringLiteral("Date"), QString(), KeyedStatusBar::DatePanel);
    bar->addPanel(QStringLiteral("Time"), QString(), KeyedStatusBar::TimePanel, -1);
}
