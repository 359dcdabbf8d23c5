/*
 * Loads the veil control through CreateObject by its program id and checks its effect on real Qt
 * windows. The control is driven by property and method names alone, as a caller without its
 * header would do. MakeVeil changes the opacity or the mask of the window that holds the control,
 * and BurstVeil undoes it. The objects folder is shared by the whole process, so it is set before
 * the first test and put back after the test that changes it.
 */
#include "CreateObject.h"
#include "dlgAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

const QString ProgId = QStringLiteral("FadeVeilProj.FadeVeil");

// Calls a method that returns int by its name. -100 means that the call itself failed, for
// instance because no such method exists, which keeps it apart from the control's own result
// codes.
int CallForCode(QObject* control, const char* method) {
    int result = -1;
    if (!QMetaObject::invokeMethod(control, method, Q_RETURN_ARG(int, result))) return -100;
    return result;
}

// A shown window: white, with a red panel in its middle.
struct KeyedWindow {
    QWidget window;
    // Declared after window because its initializer needs it as parent; the window also deletes
    // it.
    QWidget* panel = new QWidget(&window);
    KeyedWindow() {
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        window.resize(100, 80);
        panel->setAutoFillBackground(true);
        panel->setPalette(QPalette(Qt::red));
        panel->setGeometry(20, 20, 40, 30);
        // Shown last, so the panel becomes visible together with its parent.
        window.show();
    }
};

}  // namespace

class FadeVeilWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without the folder no control could be created, and a failure here stops the run before
        // the other tests.
        QVERIFY2(qEnvironmentVariableIsSet("KES_PROGRAM_DIR"), "the program folder is needed");
        SetObjectsFolder(qEnvironmentVariable("KES_PROGRAM_DIR"));
    }

    void createdByProgIdDimsItsWindowByName() {
        QWidget window;
        window.resize(200, 120);
        QObject* control = CreateObject(ProgId, &window);
        QVERIFY(control);
        control->setObjectName(QStringLiteral("ctlPermeate"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* face = qobject_cast<QWidget*>(control);
        QVERIFY(face);
        QCOMPARE(face->parentWidget(), &window);
        // The window is exposed by now, so a visible child would show: the control keeps itself
        // hidden at its 32 x 32 size.
        QVERIFY(!face->isVisible());
        QCOMPARE(face->size(), QSize(32, 32));
        QCOMPARE(window.findChild<QObject*>(QStringLiteral("ctlPermeate")), control);

        QCOMPARE(control->property("OSPlatform").toString(), QStringLiteral("Windows NT"));
        QVERIFY(control->property("OSVersion").toString().toDouble() >= 5);

        QVERIFY(control->setProperty("OpaqueRate", 40));
        QVERIFY(control->setProperty("VeilMethod", 2));
        QCOMPARE(CallForCode(control, "MakeVeil"), 0);
        // 40 percent of 255 is 102.
        QCOMPARE(qRound(window.windowOpacity() * 255), 102);
        QCOMPARE(window.windowOpacity(), 102 / 255.0);

        QCOMPARE(CallForCode(control, "BurstVeil"), 0);
        QCOMPARE(window.windowOpacity(), 1.0);

        // DimForm calls without taking the result.
        QVERIFY(QMetaObject::invokeMethod(control, "MakeVeil"));
        QVERIFY(window.windowOpacity() < 1.0);
        QVERIFY(QMetaObject::invokeMethod(control, "BurstVeil"));
        QCOMPARE(window.windowOpacity(), 1.0);
    }

    void noVeilWhenThePluginCannotBeCreated() {
        QWidget window;
        QCOMPARE(CreateObject(QStringLiteral("NoSuch.Class"), &window), nullptr);
        // A name with a path in it must not reach a library outside the objects folder.
        QCOMPARE(CreateObject(QStringLiteral("../FadeVeilPlugin"), &window), nullptr);
        QTemporaryDir empty;
        SetObjectsFolder(empty.path());
        // The id is valid here, but the folder holds nothing to load.
        QCOMPARE(CreateObject(ProgId, &window), nullptr);
        // Later tests create the control again and need the real folder.
        SetObjectsFolder(qEnvironmentVariable("KES_PROGRAM_DIR"));
        // A failed creation must leave no half-made child behind.
        QVERIFY(window.children().isEmpty());
    }

    void colorKeyCutsTheKeyColourAndFollowsRepaints() {
        KeyedWindow keyed;
        QVERIFY(QTest::qWaitForWindowExposed(&keyed.window));
        QObject* control = CreateObject(ProgId, &keyed.window);
        QVERIFY(control);
        control->setProperty("VeilMethod", 1);  // the key defaults to white
        QCOMPARE(CallForCode(control, "MakeVeil"), 0);
        QWindow* handle = keyed.window.windowHandle();
        // The mask holds what stays visible: (30, 30) lies in the red panel, (5, 5) on the white
        // ground.
        QVERIFY(handle->mask().contains(QPoint(30, 30)));
        QVERIFY(!handle->mask().contains(QPoint(5, 5)));
        // Method 1 works through the mask alone and leaves the opacity at full.
        QCOMPARE(keyed.window.windowOpacity(), 1.0);

        keyed.panel->move(50, 40);  // the old place turns white, the new one red
        // Repaints arrive through the event loop, so the check is repeated until the mask has
        // followed. The panel now covers x 50 to 89 and y 40 to 69.
        QTRY_VERIFY(!handle->mask().contains(QPoint(30, 30)));
        QVERIFY(handle->mask().contains(QPoint(70, 50)));

        QCOMPARE(CallForCode(control, "BurstVeil"), 0);
        // In Qt an empty mask means no mask, so the whole window is back.
        QVERIFY(handle->mask().isEmpty());
    }

    void failedVeilLeavesTheWindowAsItWas() {
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        window.resize(60, 40);
        QObject* control = CreateObject(ProgId, &window);
        QVERIFY(control);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Every pixel is the key colour: keying would hide the window.
        control->setProperty("VeilMethod", 3);
        // Method 3 combines both effects. The failed keying must also hold back the opacity, which
        // a rate of 20 would have lowered.
        control->setProperty("OpaqueRate", 20);
        QCOMPARE(CallForCode(control, "MakeVeil"), 4);
        QVERIFY(window.windowHandle()->mask().isEmpty());
        QCOMPARE(window.windowOpacity(), 1.0);

        // Only windows of this process can be targeted.
        control->setProperty("VeilMethod", 2);
        control->setProperty("TargetWindow", qulonglong(0x7FFFFFF0));
        QCOMPARE(CallForCode(control, "MakeVeil"), 3);
        // Undoing looks up the same target and fails with the same code.
        QCOMPARE(CallForCode(control, "BurstVeil"), 3);
        QString text;
        QVERIFY(QMetaObject::invokeMethod(control, "ErrorDetail", Q_RETURN_ARG(QString, text), Q_ARG(int, 3)));
        QCOMPARE(text, QStringLiteral("Windowｽﾀｲﾙの変更に失敗しました。"));
    }

    void aboutBoxShowsTitleAndVersion() {
        dlgAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("FadeVeilのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(about.size(), QSize(278, 92));
        for (const char* name : {"lblTitle_0", "lblTitle_1"})
            QCOMPARE(about.findChild<QLabel*>(name)->text(), QStringLiteral("FadeVeil Control"));
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 1.0    build 0"));
        QVERIFY(!about.findChild<QLabel*>("picIcon")->pixmap().isNull());
        auto* ok = about.findChild<QPushButton*>("cmdOK");
        QVERIFY(ok->isDefault());

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Escape rejects a QDialog, which hides it without a click on the button.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(FadeVeilWidgetTest)
#include "FadeVeilWidgetTest.moc"
