/*
 * Builds actions whose object name is their key, so that a click is reported by key and button()
 * can find the action again.
 */
#include "KeyedToolBar.h"

#include <QAction>

#include "PictureList.h"

KeyedToolBar::KeyedToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
}

void KeyedToolBar::addButton(const QString& key, const PictureList& pictures, const QString& pictureKey)
{
    QAction* action = addAction(QIcon(pictures.picture(pictureKey)), key);
    // With a key added twice, button() returns the action added first.
    action->setObjectName(key);
    action->setToolTip(key);
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
}

QAction* KeyedToolBar::button(const QString& key) const
{
    for (QAction* a : actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}
