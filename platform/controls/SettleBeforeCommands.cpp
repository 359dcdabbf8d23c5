#include "SettleBeforeCommands.h"

#include "NumberBox.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>

namespace {

// Whether the object is the box or belongs to it: its inner line edit, or its own context menu.
bool within(const QObject* object, const QObject* box)
{
    for (; object; object = object->parent())
        if (object == box) return true;
    return false;
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A key that chooses the item of an open menu: Enter, the space bar, or an item's letter.
bool choosesMenuItem(const QKeyEvent* key)
{
    return isEnter(key) || key->key() == Qt::Key_Space || !key->text().trimmed().isEmpty();
}

// Whether the event, sent to watched, may start a command while box holds the focus.
bool mayStartCommand(const QObject* watched, QEvent* event, const QWidget* box)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut: return !within(watched, box);
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (qobject_cast<const QMenu*>(watched)) return !within(watched, box) && choosesMenuItem(key);
        return within(watched, box) && isEnter(key);
    }
    default: return false;
    }
}

class SettleBeforeCommandsFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* box = QApplication::focusWidget();
        if (mayStartCommand(watched, event, box) && IsNumberBox(box)) SettleNumberBox(box);
        return false;
    }
};

} // namespace

bool IsNumberBox(const QWidget* widget)
{
    return qobject_cast<const NumberLineEdit*>(widget) || qobject_cast<const QSpinBox*>(widget) ||
           qobject_cast<const QDoubleSpinBox*>(widget);
}

void SettleNumberBox(QWidget* box)
{
    if (auto* line = qobject_cast<NumberLineEdit*>(box)) line->settle();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box); spin && IsNumberBox(box)) spin->interpretText();
}

QObject* MakeSettleBeforeCommands(QObject* layer) { return new SettleBeforeCommandsFilter(layer); }
