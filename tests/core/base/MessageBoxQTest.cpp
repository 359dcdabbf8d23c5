// The real message box behind MsgBox, for every button style: Escape and a close request answer
// キャンセル or OK where the box has them, and do nothing on a box that asks yes or no, or abort,
// retry or ignore; such a box shows no close box and is answered by a click on its buttons.

#include "BoxAnswering.h"
#include "ProgramTranslations.h"
#include "UiServices.h"

#include <QtTest>

class MessageBoxQTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallQtTranslations(); }

    void escapeAndTheCloseBoxAnswerOnlyWhereTheBoxCanBeLeft_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<BoxRequest>("request");
        QTest::addColumn<int>("answer");       // the request's answer; 0: the box stays up
        QTest::addColumn<int>("click");        // the button then clicked on a box that stayed up
        QTest::addColumn<int>("clickAnswer");
        QTest::addColumn<QStringList>("buttons");
        const QStringList yesNo{QStringLiteral("はい"), QStringLiteral("いいえ")};
        // Qt places a box's buttons by their roles, as the desktop's style wants.
        const QStringList abortRetryIgnore{QStringLiteral("再試行"), QStringLiteral("無視"), QStringLiteral("中止")};
        const QStringList yesNoCancel{QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("キャンセル")};
        const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("キャンセル")};
        const QStringList retryCancel{QStringLiteral("再試行"), QStringLiteral("キャンセル")};
        const int none = 0;
        for (const auto& [request, name] :
             {std::pair{BoxRequest::Escape, "Escape"}, std::pair{BoxRequest::Close, "close"}}) {
            const auto row = [&](const char* style) -> QTestData& { return QTest::addRow("%s, %s", style, name); };
            row("yes-no") << int(vbYesNo | vbExclamation) << request << none << int(QMessageBox::Yes) << int(vbYes)
                          << yesNo;
            row("yes-no, second default") << int(vbYesNo | vbQuestion | vbDefaultButton2) << request << none
                                          << int(QMessageBox::Yes) << int(vbYes) << yesNo;
            row("abort-retry-ignore") << int(vbAbortRetryIgnore) << request << none << int(QMessageBox::Retry)
                                      << int(vbRetry) << abortRetryIgnore;
            row("yes-no-cancel") << int(vbYesNoCancel) << request << int(vbCancel) << none << none << yesNoCancel;
            row("ok-cancel") << int(vbOKCancel) << request << int(vbCancel) << none << none << okCancel;
            row("retry-cancel") << int(vbRetryCancel | vbCritical) << request << int(vbCancel) << none << none
                                << retryCancel;
            row("ok") << int(vbOKOnly | vbInformation) << request << int(vbOK) << none << none
                      << QStringList{QStringLiteral("OK")};
        }
    }
    void escapeAndTheCloseBoxAnswerOnlyWhereTheBoxCanBeLeft() {
        QFETCH(int, style);
        QFETCH(BoxRequest, request);
        QFETCH(int, answer);
        QFETCH(int, click);
        QFETCH(int, clickAnswer);
        QFETCH(QStringList, buttons);
        const QString picture = request == BoxRequest::Escape
                                    ? QString::fromLatin1(QTest::currentDataTag()).remove(u',').replace(u' ', u'-')
                                    : QString();
        BoxAnswering box(request, QMessageBox::StandardButton(click), QStringLiteral("messagebox"), picture);
        const int got = MsgBox(QStringLiteral("データが変更されています。\r保存しますか？"), style, QStringLiteral("確認"));
        QVERIFY(box.seen);
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(box.stayedUp, answer == 0);
        QCOMPARE(box.closeBoxShown, answer != 0);
        QCOMPARE(got, answer != 0 ? answer : clickAnswer);
        QCOMPARE(box.later, QStringList());
    }
};

QTEST_MAIN(MessageBoxQTest)
#include "MessageBoxQTest.moc"
