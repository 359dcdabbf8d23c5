#pragma once
// Drop-down lists that show what they choose: a colour list whose items (and closed face)
// are painted in their own back and text colours, and a line-type list with pattern pictures.

#include <QComboBox>

class ColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ColorCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Item i shows line-pattern picture i + 1 of imlLineType beside its text.
class LinePatternCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LinePatternCombo(QWidget* parent = nullptr);

private:
    void decorate(int first, int last);
};
