#include "ColorCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "PictureList.h"

DropList::DropList(QWidget* parent) : QComboBox(parent)
{
    // The list hands over its choice right after it has closed. The key that chose (Enter) still comes to this
    // control after that, so the choice is told once that key has been dealt with.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_closing)
            return;
        m_closing = false;
        QTimer::singleShot(0, this, [this, index] { emit listChoiceTaken(index); });
    });
}

void DropList::hidePopup()
{
    // Disabling or hiding the control also asks to close a list that is not open: that is no closing.
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (!wasOpen)
        return;
    m_closing = true;
    emit dropDownClosed();
    QTimer::singleShot(0, this, [this] {
        if (!m_closing)
            return;
        m_closing = false;
        emit listDismissed();
    });
}

void DropList::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    emit focusLost();
}

ColorCombo::ColorCombo(QWidget* parent) : DropList(parent)
{
    setItemDelegate(new QStyledItemDelegate(this));
}

void ColorCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QVariant back = currentIndex() >= 0 ? itemData(currentIndex(), Qt::BackgroundRole) : QVariant();
    const QVariant fore = currentIndex() >= 0 ? itemData(currentIndex(), Qt::ForegroundRole) : QVariant();
    opt.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    if (back.isValid())
        painter.fillRect(field, back.value<QBrush>());
    painter.setPen(fore.isValid() ? fore.value<QBrush>().color() : palette().color(QPalette::Text));
    painter.drawText(field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
}

LinePatternCombo::LinePatternCombo(QWidget* parent) : DropList(parent)
{
    setIconSize(imlLineType().imageSize());
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { decorate(first, last); });
}

void LinePatternCombo::decorate(int first, int last)
{
    for (int i = first; i <= last; ++i)
        setItemIcon(i, QIcon(imlLineType().picture(i + 1)));
}
