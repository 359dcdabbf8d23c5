// Where the focus goes when the control holding it vanishes: a small window whose controls were made in another
// order than they lie, so that Qt's own choice (the next one made, a button) differs from the tab order of places.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "ActiveWindow.h"
#include "CellEditorFocus.h"
#include "KeyboardLayer.h"
#include "ProgramWindowMark.h"

namespace {

// name on top, the group of a and b below it, then after and the grid side by side, ＯＫ at the bottom; made in the
// order name, a, b, ＯＫ, after, grid, and a cell editor of the grid laid over it.
struct Window {
    Window()
    {
        auto place = [this](QWidget* w, const char* name, QRect where) {
            w->setObjectName(QLatin1String(name));
            w->setGeometry(where);
        };
        place(new QLineEdit(&window), "name", {10, 10, 100, 22});
        auto* group = new QGroupBox(QStringLiteral("グループ"), &window);
        place(group, "group", {10, 40, 300, 60});
        place(new QLineEdit(group), "a", {10, 24, 100, 22});
        place(new QLineEdit(group), "b", {150, 24, 100, 22});
        place(new QPushButton(QStringLiteral("ＯＫ"), &window), "ok", {10, 170, 80, 26});
        place(new QLineEdit(&window), "after", {10, 120, 100, 22});
        auto* grid = new QTableWidget(2, 2, &window);
        place(grid, "grid", {150, 110, 160, 50});
        auto* editor = new QLineEdit(&window);
        place(editor, "editor", {152, 112, 60, 20});
        SetCellEditorHost(editor, grid);
        window.resize(330, 210);
        MarkProgramWindow(&window);
    }
    QWidget* operator[](const QString& name) { return window.findChild<QWidget*>(name); }
    QWidget window;
};

} // namespace

class FocusKeeperQTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallKeyboardLayer(); }
    void focusGoesOnByTheTabOrderOfPlaces_data();
    void focusGoesOnByTheTabOrderOfPlaces();
};

void FocusKeeperQTest::focusGoesOnByTheTabOrderOfPlaces_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    // Qt itself would take ＯＫ, the next control made after b.
    QTest::newRow("its group hidden: the control below, not ＯＫ") << "b" << "hide group" << "after";
    // Qt itself would leave the window without focus.
    QTest::newRow("its group disabled: the control below") << "a" << "disable group" << "after";
    // Qt itself would go round to name.
    QTest::newRow("a cell editor hidden: its grid") << "editor" << "hide editor" << "grid";
    // Qt itself would leave the focus on the hidden grid (an item view keeps it for its cells).
    QTest::newRow("only ＯＫ after it: round to the first control") << "grid" << "hide grid" << "name";
    QTest::newRow("another control hidden: the focus stays") << "name" << "hide group" << "name";
}

void FocusKeeperQTest::focusGoesOnByTheTabOrderOfPlaces()
{
    QFETCH(QString, focused);
    QFETCH(QString, change);
    QFETCH(QString, expected);
    Window w;
    QVERIFY(ShowActive(&w.window));
    w[focused]->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w[focused]);

    QWidget* changed = w[change.section(u' ', 1)];
    if (change.startsWith(QStringLiteral("hide")))
        changed->hide();
    else
        changed->setEnabled(false);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
}

QTEST_MAIN(FocusKeeperQTest)
#include "FocusKeeperQTest.moc"
