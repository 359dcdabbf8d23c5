#pragma once
// Tabs, each holding one page; Tab is the current tab's number (from 0). A tab height of a
// pixel or less hides the tab strip, so that only the program switches pages.

#include <QTabBar>
#include <QTabWidget>

#include "Twips.h"

class TabControl : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(int Tab READ tab WRITE setTab)
public:
    explicit TabControl(QWidget* parent = nullptr) : QTabWidget(parent) {}
    int tab() const { return currentIndex(); }
    void setTab(int tab) { setCurrentIndex(tab); }

    double tabHeight() const { return tabBar()->isHidden() ? 0 : PixelsToTwipsY(tabBar()->height()); }
    void setTabHeight(double twips)
    {
        const int px = TwipsToPixelsY(twips);
        tabBar()->setVisible(px > 1);
        if (px > 1)
            tabBar()->setFixedHeight(px);
    }
};
