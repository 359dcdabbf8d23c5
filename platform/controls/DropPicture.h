#pragma once
// A picture that stands for a drop-down list laid over it when it is opened (the line-type pictures): a control
// of its own that the keyboard reaches and opens as it does a drop-down list.

#include <QLabel>

class DropPicture : public QLabel {
    Q_OBJECT
public:
    // Takes the focus by Tab and by a click.
    explicit DropPicture(QWidget* parent = nullptr);

signals:
    // The user asks for the list: a click with the left button (dropDown false), or Space, F4, Alt+Down or Alt+Up
    // (dropDown true: the list is to open dropped down).
    void listAsked(bool dropDown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The picture, framed in the highlight colour inside its border while it has the focus.
    void paintEvent(QPaintEvent* event) override;
};
