// One rule for every kind of cell editor: hidden while it holds the focus, whatever hides it, it gives the focus
// back to its grid at once, so that the next key goes to the grid; in a window that is not active as well, so that
// the focus is on the grid when the window comes back.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "ActiveWindow.h"
#include "CellEditorFocus.h"
#include "DatePicker.h"
#include "DropPicture.h"
#include "FlexGrid.h"
#include "FloatingCellEditor.h"
#include "GridCtrl01.h"
#include "KeyboardLayer.h"
#include "ProgramWindowMark.h"

namespace {

// A window of the program with a grid of 40 rows (so that it scrolls) and one editor of each kind over it, wired as
// the program's windows wire them; the picture has a list of its own laid over it, as the line-type pictures do.
struct Form {
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    QLineEdit* text = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QComboBox* typedList = new QComboBox(&window);
    DatePicker* date = new DatePicker(&window);
    DropPicture* picture = new DropPicture(&window);
    QComboBox* pictureList = new QComboBox(&window);

    Form()
    {
        MarkProgramWindow(&window);
        window.resize(500, 400);
        grid->setGeometry(10, 10, 480, 300);
        grid->setRows(41);
        grid->setCols(4);
        grid->setEditable(true);
        for (int r = 1; r < 41; ++r)
            for (int c = 0; c < 4; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1").arg(r * 10 + c));
        picture->setGeometry(10, 330, 80, 24);
        list->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        typedList->setEditable(true);
        ConnectCellEditorKeys(text, grid, false);
        ConnectCellEditorKeys(list, grid, true);
        ConnectCellEditorKeys(typedList, grid, false);
        KeepEditorOnCell(date, grid);
        SetCellEditorHost(pictureList, picture);
        for (QWidget* editor : {static_cast<QWidget*>(text), static_cast<QWidget*>(list),
                                static_cast<QWidget*>(typedList), static_cast<QWidget*>(date),
                                static_cast<QWidget*>(pictureList)})
            editor->hide();
    }

    // Opens the editor of this kind on row 2, column 1 (the list over the picture), with the focus in it; returns the
    // editor and the control it belongs to.
    std::pair<QWidget*, QWidget*> open(const QString& kind)
    {
        grid->setFocus();
        grid->setCurrent(2, 1);
        if (kind == QLatin1String("the grid's own")) {
            grid->editCell();
            return {QApplication::focusWidget(), grid};
        }
        if (kind == QLatin1String("a list over its picture")) {
            pictureList->setGeometry(picture->geometry());
            pictureList->show();
            pictureList->setFocus();
            return {pictureList, picture};
        }
        QWidget* editor = kind == QLatin1String("a text box")    ? static_cast<QWidget*>(text)
                          : kind == QLatin1String("a list")      ? static_cast<QWidget*>(list)
                          : kind == QLatin1String("a typed list") ? static_cast<QWidget*>(typedList)
                                                                 : static_cast<QWidget*>(date);
        if (editor == list) {
            BeginCellComboEdit(grid, list);
        } else if (editor == date) {
            LayEditorOnCell(grid, date);
            date->show();
            date->setFocus();
        } else {
            BeginCellTextEdit(grid, editor);
        }
        return {editor, grid};
    }
};

} // namespace

class CellEditorFocusQTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallKeyboardLayer(); } // as the program starts
    void aHiddenEditorGivesTheFocusBackToItsGrid_data();
    void aHiddenEditorGivesTheFocusBackToItsGrid();
};

void CellEditorFocusQTest::aHiddenEditorGivesTheFocusBackToItsGrid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hiddenBy");
    const char* const table[][2] = {
        {"the grid's own", "the grid scrolled"},
        {"the grid's own", "Escape"},
        {"a text box", "Enter"},
        {"a text box", "the grid scrolled"},
        {"a text box", "the window's code, the window not active"},
        {"a list", "Escape"},
        {"a list", "the cursor moved on"},
        {"a typed list", "Down"},
        {"a typed list", "the window's code"},
        {"a date picker", "the window's code"},
        {"a date picker", "the window's code, the window not active"},
        {"a list over its picture", "the window's code"},
    };
    for (const auto& row : table) QTest::addRow("%s, %s", row[0], row[1]) << row[0] << row[1];
}

void CellEditorFocusQTest::aHiddenEditorGivesTheFocusBackToItsGrid()
{
    QFETCH(QString, kind);
    QFETCH(QString, hiddenBy);
    Form f;
    QVERIFY(ShowActive(&f.window));
    const auto [opened, owner] = f.open(kind);
    const QPointer<QWidget> editor = opened; // the grid's own goes once closed
    QVERIFY(editor && editor->isVisible());
    QVERIFY(editor == QApplication::focusWidget() || editor->isAncestorOf(QApplication::focusWidget()));

    QWidget other;
    const bool inactive = hiddenBy.endsWith(QLatin1String("not active"));
    if (inactive) QVERIFY(ShowActive(&other));
    if (hiddenBy.startsWith(QLatin1String("the window's code"))) {
        editor->hide();
    } else if (hiddenBy == QLatin1String("the grid scrolled")) {
        f.grid->setTopRow(30);
    } else if (hiddenBy == QLatin1String("the cursor moved on")) {
        f.grid->setRow(3);
    } else {
        const Qt::Key key = hiddenBy == QLatin1String("Enter")    ? Qt::Key_Return
                            : hiddenBy == QLatin1String("Escape") ? Qt::Key_Escape
                                                                  : Qt::Key_Down;
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    // At once, with no event handled in between: the next key goes to the grid.
    QVERIFY(!editor || !editor->isVisible());
    QCOMPARE(f.window.focusWidget(), owner);
    if (inactive) QVERIFY(ShowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), owner);
}

QTEST_MAIN(CellEditorFocusQTest)
#include "CellEditorFocusQTest.moc"
