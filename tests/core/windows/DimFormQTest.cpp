// DimForm drives the window's translucency control by name, or moves the window away and back.

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "CreateObject.h"
#include "CtrlSub01.h"
#include "Permeate.h"

// Stands in for the translucency control: the members DimForm uses, recording the calls.
class VeilDouble : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString OSPlatform MEMBER osPlatform)
    Q_PROPERTY(QString OSVersion MEMBER osVersion)
    Q_PROPERTY(int OpaqueRate MEMBER opaqueRate)
    Q_PROPERTY(int VeilMethod MEMBER veilMethod)
public:
    VeilDouble(QWidget* window, const QString& version) : QObject(window), osVersion(version)
    {
        setObjectName(PermeateName);
    }
    Q_INVOKABLE int MakeVeil()
    {
        calls << QStringLiteral("MakeVeil");
        return 0;
    }
    Q_INVOKABLE int BurstVeil()
    {
        calls << QStringLiteral("BurstVeil");
        return 0;
    }

    QString osPlatform = QStringLiteral("Windows NT");
    QString osVersion;
    int opaqueRate = 75;
    int veilMethod = 0;
    QStringList calls;
};

class DimFormQTest : public QObject {
    Q_OBJECT
private slots:
    void layeredWaySetsOpacityByName();
    void olderSystemMovesTheWindowAwayAndBack();
    void windowWithoutControlMovesToo();
    void maximisedWindowIsDimmedInNormalState();
    void windowComesBackWhereItWasWhereverItWasKeptMeanwhile();
    void permeateIsFoundOnlyByItsName();
    void windowWhosePluginCannotLoadHasNoVeil();
};

namespace {
QPoint framePos(const QWidget& w) { return w.frameGeometry().topLeft(); }
} // namespace

void DimFormQTest::layeredWaySetsOpacityByName()
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* veil = new VeilDouble(&window, QStringLiteral("5.1"));
    const QPoint before = framePos(window);

    DimForm(&window, 0, 20);
    QCOMPARE(veil->opaqueRate, 20);
    QCOMPARE(veil->veilMethod, 2);
    QCOMPARE(veil->calls, QStringList{QStringLiteral("MakeVeil")});
    QCOMPARE(framePos(window), before);

    DimForm(&window, -1, 50);
    QCOMPARE(veil->calls, (QStringList{QStringLiteral("MakeVeil"), QStringLiteral("BurstVeil")}));
    QCOMPARE(veil->opaqueRate, 20); // the restoring percent plays no part
    QCOMPARE(framePos(window), before);
}

void DimFormQTest::olderSystemMovesTheWindowAwayAndBack()
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* veil = new VeilDouble(&window, QStringLiteral("4.0"));
    const QRect before = window.frameGeometry();

    DimForm(&window, 0, 40);
    QVERIFY(veil->calls.isEmpty());
    QCOMPARE(veil->opaqueRate, 75);
    QCOMPARE(framePos(window), QPoint(-(before.x() + before.width()), -(before.y() + before.height())));

    DimForm(&window, -1, 50);
    QCOMPARE(framePos(window), before.topLeft());
}

void DimFormQTest::windowWithoutControlMovesToo()
{
    QWidget window;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Its right edge lies beyond the screen: it comes back pulled inside.
    window.setGeometry(screen.width() - 100, 50, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.frameGeometry();

    DimForm(&window, 0, 40);
    QVERIFY(window.frameGeometry().right() < 0);
    QVERIFY(window.frameGeometry().bottom() < 0);
    DimForm(&window, -1, 50);
    QCOMPARE(window.frameGeometry().right(), screen.width() - 1);
    QCOMPARE(window.frameGeometry().top(), before.top());
}

// A window manager keeps part of a window on the screen, so the window is not where it was sent;
// it comes back where it was all the same, and a second move away does not send it further.
void DimFormQTest::windowComesBackWhereItWasWhereverItWasKeptMeanwhile()
{
    QWidget window;
    window.setGeometry(300, 200, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint before = framePos(window);

    DimForm(&window, 0, 40);
    window.move(-41, -33);  // where a window manager kept it
    DimForm(&window, 0, 40);
    QCOMPARE(framePos(window), QPoint(-41, -33));
    DimForm(&window, -1, 50);
    QCOMPARE(framePos(window), before);

    // Once back, the next round mirrors the window's place anew.
    window.move(120, 90);
    DimForm(&window, 0, 40);
    QCOMPARE(framePos(window), QPoint(-(120 + window.frameGeometry().width()), -(90 + window.frameGeometry().height())));
    DimForm(&window, -1, 50);
    QCOMPARE(framePos(window), QPoint(120, 90));
}

void DimFormQTest::maximisedWindowIsDimmedInNormalState()
{
    QWidget window;
    window.setGeometry(100, 80, 300, 200);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DimForm(&window, 0, 40);
    QVERIFY(!window.isMaximized());
    DimForm(&window, -1, 50);
    QVERIFY(!window.isMaximized());
}

void DimFormQTest::permeateIsFoundOnlyByItsName()
{
    QWidget window;
    QObject other(&window);
    QCOMPARE(FindPermeate(&window), nullptr);
    auto* veil = new VeilDouble(&window, QStringLiteral("5.1"));
    QCOMPARE(FindPermeate(&window), veil);
    delete veil;
    QCOMPARE(FindPermeate(&window), nullptr);
}

void DimFormQTest::windowWhosePluginCannotLoadHasNoVeil()
{
    QTemporaryDir empty;
    const QString folder = ObjectsFolder();
    SetObjectsFolder(empty.path());
    QWidget window;
    QCOMPARE(CreatePermeate(&window), nullptr);
    QCOMPARE(FindPermeate(&window), nullptr);
    SetObjectsFolder(folder);
}

QTEST_MAIN(DimFormQTest)
#include "DimFormQTest.moc"
