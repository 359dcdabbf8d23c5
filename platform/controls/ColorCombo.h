#pragma once
// Drop-down lists that show what they choose: a colour list whose items (and closed face)
// are painted in their own back and text colours, and a line-type list with pattern pictures.

#include <QComboBox>

// A drop-down list that tells when its list closes and when it loses the focus.
class DropList : public QComboBox {
    Q_OBJECT
public:
    explicit DropList(QWidget* parent = nullptr) : QComboBox(parent) {}
    void hidePopup() override;

signals:
    void dropDownClosed();
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class ColorCombo : public DropList {
    Q_OBJECT
public:
    explicit ColorCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Item i shows line-pattern picture i + 1 of imlLineType beside its text.
class LinePatternCombo : public DropList {
    Q_OBJECT
public:
    explicit LinePatternCombo(QWidget* parent = nullptr);

private:
    void decorate(int first, int last);
};
