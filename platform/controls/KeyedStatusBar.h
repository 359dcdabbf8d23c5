#pragma once
// A status bar made of panels addressed by key. Date and time panels keep themselves current.

#include <QLabel>
#include <QList>
#include <QStatusBar>

class QTimer;

class KeyedStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum PanelStyle { TextPanel, DatePanel, TimePanel };

    explicit KeyedStatusBar(QWidget* parent = nullptr);

    // Appends a panel; width in twips (0 lets it take its text's width, -1 stretches it).
    void addPanel(const QString& key, const QString& text, PanelStyle style = TextPanel, double width = 0);
    bool hasPanel(const QString& key) const;
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    QString panelText(const QString& key) const;
    void setPanelText(const QString& key, const QString& text);
    void setPanelWidth(const QString& key, double twips);

private:
    struct Panel {
        QString key;
        PanelStyle style;
        QLabel* label;
    };
    const Panel* find(const QString& key) const;
    void tick();

    QList<Panel> m_panels;
    QTimer* m_clock = nullptr;
};
