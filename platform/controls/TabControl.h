#pragma once
// Tabs, each holding one page; Tab is the current tab's number (from 0).

#include <QTabWidget>

class TabControl : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(int Tab READ tab WRITE setTab)
public:
    explicit TabControl(QWidget* parent = nullptr) : QTabWidget(parent) {}
    int tab() const { return currentIndex(); }
    void setTab(int tab) { setCurrentIndex(tab); }
};
