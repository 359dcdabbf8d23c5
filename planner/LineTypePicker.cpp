#include "LineTypePicker.h"

#include "ColorCombo.h"
#include "ControlTag.h"
#include "CtrlSub01.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Opens the list when its picture is pressed.
class PictureClick : public QObject {
public:
    PictureClick(QLabel* image, DropList* list) : QObject(list), m_image(image), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_image && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            CopyControlBounds(m_image, m_list);
            const int index = ControlTag(m_image).toInt();
            m_list->setCurrentIndex(index >= 0 && index < m_list->count() ? index : 0);
            m_list->show();
            m_list->raise();
            m_list->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return false;
    }

private:
    QLabel* m_image;
    DropList* m_list;
};

} // namespace

void MoveFocusOn(QWidget* control)
{
    if (!control)
        return;
    for (QWidget* next = control->nextInFocusChain(); next && next != control; next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && next->isVisible() && next->isEnabled() && next->window() == control->window() &&
            !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MoveFocusOnWhenClosed(DropList* list)
{
    if (list)
        QObject::connect(list, &DropList::dropDownClosed, list, [list] {
            if (list->isVisible())
                MoveFocusOn(list);
        });
}

void ConnectLineTypePicker(QLabel* image, DropList* list)
{
    if (!image || !list)
        return;
    image->installEventFilter(new PictureClick(image, list));
    QObject::connect(list, &QComboBox::currentIndexChanged, image, [image](int index) {
        if (index >= 0)
            ShowPatternImage(image, index);
    });
    MoveFocusOnWhenClosed(list);
    // The list's own drop-down takes the focus for a moment; only a real departure hides it.
    QObject::connect(list, &DropList::focusLost, list, [list] {
        QTimer::singleShot(0, list, [list] {
            if (!list->hasFocus() && !list->view()->isVisible())
                list->hide();
        });
    });
}
