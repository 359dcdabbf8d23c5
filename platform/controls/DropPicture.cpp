/*
 * Turns key presses and left clicks into one signal, listAsked, whose flag tells which of the two
 * it was. Other keys and buttons go on to QLabel.
 */
#include "DropPicture.h"

#include "DropDownKey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DropPicture::DropPicture(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void DropPicture::keyPressEvent(QKeyEvent* event)
{
    if (!OpensDropDown(event->key(), event->modifiers())) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit listAsked(true);
}

void DropPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    emit listAsked(false);
}

void DropPicture::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // As a focused text box is framed: in the highlight colour, inside the sunken border.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide straddles its path, so the inset of 1 keeps the whole stroke inside the
    // contents.
    painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
}
