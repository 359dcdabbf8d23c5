// The focus after an output run (RunWithOwnerDisabled) when the control that had it is gone: the first control of
// the window's tab order of places takes it, not the first one made.

#include "ModalChild.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

class OutputFocusFallbackQTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstControlInReadingOrderTakesTheFocus_data() {
        QTest::addColumn<QString>("whatTheRunDoes");
        QTest::newRow("hides the button pressed") << QStringLiteral("hide");
        QTest::newRow("disables the button pressed") << QStringLiteral("disable");
        QTest::newRow("no control had the focus") << QStringLiteral("none");
    }
    void theFirstControlInReadingOrderTakesTheFocus() {
        QFETCH(QString, whatTheRunDoes);
        // Made bottom first: Qt's creation order is the reverse of the reading order.
        QWidget window;
        auto* bottom = new QPushButton(QStringLiteral("下"), &window);
        bottom->setObjectName(QStringLiteral("bottom"));
        bottom->setGeometry(10, 110, 80, 30);
        auto* output = new QPushButton(QStringLiteral("出力"), &window);
        output->setObjectName(QStringLiteral("output"));
        output->setGeometry(10, 60, 80, 30);
        auto* top = new QPushButton(QStringLiteral("上"), &window);
        top->setObjectName(QStringLiteral("top"));
        top->setGeometry(10, 10, 80, 30);
        window.resize(100, 150);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        output->setFocus();
        if (whatTheRunDoes == QStringLiteral("none")) output->clearFocus();

        RunWithOwnerDisabled(&window, [&] {
            if (whatTheRunDoes == QStringLiteral("hide")) output->hide();
            if (whatTheRunDoes == QStringLiteral("disable")) output->setEnabled(false);
        });

        QVERIFY(window.isEnabled());
        QCOMPARE(window.focusWidget() ? window.focusWidget()->objectName() : QStringLiteral("(none)"),
                 QStringLiteral("top"));
    }
};

QTEST_MAIN(OutputFocusFallbackQTest)
#include "OutputFocusFallbackQTest.moc"
