#pragma once
// A tool bar whose buttons are addressed by key; each button's key is also its tool tip.

#include <QToolBar>

class PictureList;

class KeyedToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit KeyedToolBar(QWidget* parent = nullptr);

    void addButton(const QString& key, const PictureList& pictures, const QString& pictureKey);
    void addSeparatorButton() { addSeparator(); }
    QAction* button(const QString& key) const;

signals:
    void buttonClicked(const QString& key);
};
