#pragma once
// Drop-down lists that show what they choose: a colour list whose items (and closed face)
// are painted in their own back and text colours, and a line-type list with pattern pictures.

#include <QComboBox>

// A drop-down list that tells when its list closes, whether on a choice or without one, and when it loses the focus.
class DropList : public QComboBox {
    Q_OBJECT
public:
    explicit DropList(QWidget* parent = nullptr);
    void hidePopup() override;

signals:
    // The list that was dropped down has closed, however.
    void dropDownClosed();
    // It closed on a choice: Enter or a click on an item (the item may be the one held before). Comes on the next
    // turn of the event loop, after the key that chose has reached the control.
    void listChoiceTaken(int index);
    // It closed without a choice (Escape, F4, a click outside it); the choice held before stands. Comes on the next
    // turn of the event loop as well.
    void listDismissed();
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_closing = false; // the list has just closed and no choice has come yet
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
