#pragma once
// Typing as a Japanese user does: ASCII characters as key clicks, and each run of other
// characters (full-width digits, kana) committed at once by the input method.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

inline void typeText(QWidget* widget, const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClick(widget, char(text[i].unicode()));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80) ++end;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, end - i));
        QCoreApplication::sendEvent(widget, &commit);
        i = end;
    }
}

// Types a text key by key, each character one key click carrying it, as a keyboard in full-width
// mode does ("１" as a key whose text is "１"); QTest::keyClicks would drop such characters.
inline void typeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) QTest::keyClick(widget, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Where a click lands on the character at index of a line edit (the cursor is moved there only to
// measure it, and put back).
inline QPoint characterPoint(QLineEdit* edit, int index)
{
    const int before = edit->cursorPosition();
    edit->setCursorPosition(index);
    const QPoint point = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(3, 0);
    edit->setCursorPosition(before);
    return point;
}
