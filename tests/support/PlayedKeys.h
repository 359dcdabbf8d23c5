#pragma once
// Playing a table row's keys into whatever control holds the focus, as a user types them:
//   "Tab", "Backtab"     the focus moves on or back
//   "Delete"             the delete key
//   "refused:<keys>"     each key is refused: the text stays as it was and the bell rings once
//   "ime:<text>"         the text committed at once by the input method
//   anything else        typed key by key (a full-width character is one key)
// A key with a prefix of the caller's own ("click:<box>") goes to the caller's player instead.

#include "RecordingUi.h"
#include "TypedText.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <functional>

// Plays the keys; each goes to the focused control, which must lie in window. own plays the keys
// whose prefix it claims (it answers true for those).
inline void PlayKeys(QWidget* window, const QStringList& keys, const RecordingUi& ui,
                     const std::function<bool(const QString& key)>& own = {})
{
    for (const QString& key : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused && window->isAncestorOf(focused), qPrintable(key));
        if (own && own(key)) continue;
        if (key == QLatin1String("Tab")) {
            QTest::keyClick(focused, Qt::Key_Tab);
        } else if (key == QLatin1String("Backtab")) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (key == QLatin1String("Delete")) {
            QTest::keyClick(focused, Qt::Key_Delete);
        } else if (key.startsWith(QLatin1String("refused:"))) {
            auto* box = qobject_cast<QLineEdit*>(focused);
            QVERIFY(box);
            for (QChar c : key.mid(8)) {
                const QString before = box->text();
                const int beeps = ui.beeps;
                typeKeys(box, QString(c));
                QCOMPARE(box->text(), before);
                QCOMPARE(ui.beeps, beeps + 1);
            }
        } else if (key.startsWith(QLatin1String("ime:"))) {
            typeText(focused, key.mid(4));
        } else {
            typeKeys(focused, key);
        }
    }
}
