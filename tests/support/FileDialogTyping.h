#pragma once
// Answers the next file dialog of the program as a user does: the file type chosen with the arrow
// keys in the type list, a name typed into the name box and Enter pressed. Records what the dialog
// showed and saves a picture of it with the name typed.

#include "TestPictures.h"
#include "TypedText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

class FileDialogTyping {
public:
    // typeSteps: presses of the down arrow in the type list before the name is typed.
    FileDialogTyping(QString name, int typeSteps, QString pictureGroup, QString pictureName)
        : m_name(std::move(name)), m_typeSteps(typeSteps), m_group(std::move(pictureGroup)),
          m_picture(std::move(pictureName)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool seen = false;
    QString title;
    QStringList types;    // the type list as shown
    QString chosenType;   // the type shown when the name was typed
    bool acceptOffered = false;  // the dialog's open or save button could be pressed with the name typed
    bool closedByEnter = false;

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || seen) return;
        seen = true;
        m_timer.stop();
        title = dialog->windowTitle();
        auto* typeList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The dialog is the active window while it is typed into, whatever activation of its
        // owner was still under way.
        QApplication::processEvents();
        dialog->activateWindow();
        if (typeList && name && QTest::qWaitForWindowActive(dialog)) {
            for (int i = 0; i < typeList->count(); ++i) types << typeList->itemText(i);
            typeList->setFocus();
            for (int i = 0; i < m_typeSteps; ++i) QTest::keyClick(typeList, Qt::Key_Down);
            chosenType = typeList->currentText();
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            typeText(name, m_name);
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                for (QAbstractButton* button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) acceptOffered = button->isEnabled();
            SaveTestPicture(dialog, m_group, m_picture);
            QTest::keyClick(name, Qt::Key_Return);
        }
        closedByEnter = !dialog->isVisible();
        if (!closedByEnter) dialog->reject();
    }

    QString m_name;
    int m_typeSteps;
    QString m_group;
    QString m_picture;
    QTimer m_timer;
};
