/*
 * Lets a picture of a line pattern act as a drop-down: when the picture asks for its list, a
 * DropList is laid over it, and a change of the list's entry redraws the picture. Picker ties one
 * such pair together; open places and shows the list, and focus leaving the list is what hides it
 * again. MoveFocusOn passes the focus to the next tab stop, which sets that hiding off.
 */
#include "LineTypePicker.h"

#include "CellEditorFocus.h"
#include "ColorCombo.h"
#include "ControlTag.h"
#include "CtrlSub01.h"
#include "DropPicture.h"
#include "TabStops.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

namespace {

// One picture and its list: opening, the keys of the list while it is closed, and its closing.
class Picker : public QObject {
public:
    Picker(DropPicture* image, DropList* list) : QObject(list), m_image(image), m_list(list)
    {
        SetCellEditorHost(list, image);
        connect(image, &DropPicture::listAsked, this, [this](bool dropDown) { open(dropDown); });
        connect(list, &QComboBox::currentIndexChanged, image, [image](int index) {
            if (index >= 0)
                ShowPatternImage(image, index);
        });
        MoveFocusOnWhenClosed(list);
        // The list's own drop-down takes the focus for a moment; only a real departure hides it.
        connect(list, &DropList::focusLost, this, [list] {
            // The check waits for the event loop, so it sees where the focus ended up; with list
            // as context it is dropped if the list is destroyed first.
            QTimer::singleShot(0, list, [list] {
                if (!list->hasFocus() && !list->view()->isVisible())
                    list->hide();
            });
        });
        list->installEventFilter(this);
    }

protected:
    // While the list lies closed over the picture, Enter takes its line type and Escape puts back the one held
    // before it opened.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_list->isVisible())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, so that one modifier is let through.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            MoveFocusOn(m_list);
            return true;
        case Qt::Key_Escape:
            // Changing the index also redraws the picture through currentIndexChanged, so the
            // earlier pattern shows again.
            m_list->setCurrentIndex(m_heldBefore);
            backToPicture();
            return true;
        default:
            return false;
        }
    }

private:
    void open(bool dropDown)
    {
        CopyControlBounds(m_image, m_list);
        const int index = ControlTag(m_image).toInt();
        // A tag outside the list, such as 9 with 8 entries, falls back to entry 0, as does one
        // that is no number.
        m_heldBefore = index >= 0 && index < m_list->count() ? index : 0;
        m_list->setCurrentIndex(m_heldBefore);
        m_list->show();
        m_list->raise();
        m_list->setFocus(dropDown ? Qt::OtherFocusReason : Qt::MouseFocusReason);
        if (dropDown)
            m_list->showPopup();
    }

    void backToPicture()
    {
        // Taking the focus from the list is enough; the focusLost handler then hides it.
        if (m_list->isVisible())
            m_image->setFocus(Qt::OtherFocusReason);
    }

    DropPicture* m_image;
    DropList* m_list;
    int m_heldBefore = 0;
};

} // namespace

void MoveFocusOn(QWidget* control)
{
    if (!control)
        return;
    if (QWidget* next = NextTabStop(control->window(), control, true))
        next->setFocus(Qt::TabFocusReason);
}

void MoveFocusOnWhenClosed(DropList* list)
{
    if (!list)
        return;
    const auto moveOn = [list] {
        if (list->isVisible())
            MoveFocusOn(list);
    };
    QObject::connect(list, &DropList::listChoiceTaken, list, moveOn);
    QObject::connect(list, &DropList::listDismissed, list, moveOn);
}

void ConnectLineTypePicker(DropPicture* image, DropList* list)
{
    // The list becomes the Picker's parent and deletes it along with itself.
    if (image && list)
        new Picker(image, list);
}
