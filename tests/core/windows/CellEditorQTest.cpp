// The floating cell editors and the grid helpers on a real grid.

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "ControlTag.h"
#include "CtrlSub01.h"
#include "DatePicker.h"
#include "FlexGrid.h"
#include "FloatingCellEditor.h"
#include "GridCtrl01.h"
#include "GridCtrl02.h"
#include "PictureList.h"
#include "RgbColor.h"

namespace {

// A window with a 6-row grid (title row and data rows 1 to 5) and both kinds of editor.
struct Form {
    // The window is declared first and parents the widgets below, so it exists before them and its
    // destructor deletes them; none of the pointers may be deleted by hand.
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);
    QComboBox* combo = new QComboBox(&window);
    QComboBox* textEditor = new QComboBox(&window);

    Form()
    {
        window.resize(500, 400);
        grid->setGeometry(10, 40, 480, 300);
        grid->setRows(6);
        grid->setCols(4);
        // Each data cell holds its own address, such as "3-1" for row 3, column 1, so a comparison
        // shows at once which cell was read or written. Row 0 is left out because it is the title
        // row.
        for (int r = 1; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
        // Five entries give the indexes 0 to 4. The letters differ from the indexes on purpose: a
        // cell edited through the list stores the index, so "4" in a cell cannot be mistaken for
        // the entry "e".
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                         QStringLiteral("e")});
        // Hidden explicitly before the window is shown, since showing a window also shows its
        // children unless they were hidden themselves.
        combo->hide();
        textEditor->setEditable(true);
        textEditor->hide();
        window.show();
    }
};

} // namespace

// Qt Test runs a slot once for each row of the _data slot of the same name. Each test builds its
// own Form, so no grid text, tag or cursor passes from one to the next; hourglassNeverStacks has
// none and works on the application's cursor instead.
class CellEditorQTest : public QObject {
    Q_OBJECT
private slots:
    void editorKeys_data();
    void editorKeys();
    void comboEditSelectsTheCellsIndex_data();
    void comboEditSelectsTheCellsIndex();
    void comboEditOnTitleRowDoesNothing();
    void textEditCoversTheCell();
    void keysReachTheHandlersFromTheEditor();
    void aFloatingEditorStaysOnItsCell_data();
    void aFloatingEditorStaysOnItsCell();
    void anEditorOffItsCellWritesNothing_data();
    void anEditorOffItsCellWritesNothing();
    void aTextEditorTakesTypingAsTheCellsNewText_data();
    void aTextEditorTakesTypingAsTheCellsNewText();
    void selectsRowByKey();
    void scrollsCurrentRowIntoView();
    void colorButtonHit();
    void patternCell();
    void pickCellColorPressesTheButtonAndKeepsCancelledColour();
    void autoFillNextDateOnTheGrid();
    void hourglassNeverStacks();
};

// Each row gives the starting row in column 1, the key, and the cell text and cursor expected
// afterwards. The same seven cases run for the list and for the text editor, and only the text
// stored by Enter differs.
void CellEditorQTest::editorKeys_data()
{
    QTest::addColumn<bool>("listChoice");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cellText"); // text of the starting cell afterwards
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endCol");

    for (bool list : {true, false}) {
        const char* kind = list ? "list " : "text ";
        // Enter stores the chosen index for a list and the typed text for a text editor;
        // editorKeys sets up index 3 and "typed" to match.
        const QString entered = list ? QStringLiteral("3") : QStringLiteral("typed");
        // Esc writes back the editor's tag. The test sets the tag to "old" while the cell holds
        // "3-1", so "old" in the cell proves that the text came from the tag.
        QTest::newRow(qPrintable(kind + QStringLiteral("Esc"))) << list << 3 << int(Qt::Key_Escape)
                                                               << QStringLiteral("old") << 3 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Enter"))) << list << 3 << int(Qt::Key_Return) << entered
                                                                 << 3 << 2;
        // The arrow keys drop the edit: the cell keeps "3-1", neither the new value nor the tag,
        // and the cursor moves one row.
        QTest::newRow(qPrintable(kind + QStringLiteral("Up"))) << list << 3 << int(Qt::Key_Up)
                                                              << QStringLiteral("3-1") << 2 << 1;
        // Row 1 is the first data row, so Up stays there instead of entering title row 0. The edit
        // is still dropped and the editor closed.
        QTest::newRow(qPrintable(kind + QStringLiteral("Up on row 1"))) << list << 1 << int(Qt::Key_Up)
                                                                       << QStringLiteral("1-1") << 1 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Down"))) << list << 3 << int(Qt::Key_Down)
                                                                << QStringLiteral("3-1") << 4 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Down on last row"))) << list << 5 << int(Qt::Key_Down)
                                                                            << QStringLiteral("5-1") << 5 << 1;
        // A key without a meaning of its own changes neither cell nor cursor, and it is the one
        // case in which the editor stays open.
        QTest::newRow(qPrintable(kind + QStringLiteral("other key"))) << list << 3 << int(Qt::Key_A)
                                                                     << QStringLiteral("3-1") << 3 << 1;
    }
}

// Calls the key handlers directly, with no key event and no wiring, so neither focus nor an active
// window is needed.
void CellEditorQTest::editorKeys()
{
    QFETCH(bool, listChoice);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, cellText);
    QFETCH(int, endRow);
    QFETCH(int, endCol);

    Form f;
    f.grid->setCurrent(row, 1);
    QComboBox* editor = listChoice ? f.combo : f.textEditor;
    if (listChoice)
        BeginCellComboEdit(f.grid, editor);
    else
        BeginCellTextEdit(f.grid, editor);
    QVERIFY(editor->isVisible());
    // Has to come after the editor is opened, because opening stores the cell's own text in the
    // tag and would overwrite "old".
    SetControlTag(editor, QStringLiteral("old"));
    if (listChoice)
        editor->setCurrentIndex(3);
    else
        editor->setEditText(QStringLiteral("typed"));

    // The handler gets a copy, so that a change it made to the key code would show against the
    // original.
    int keyCode = key;
    if (listChoice)
        HandleCellComboKey(editor, f.grid, keyCode, 0);
    else
        HandleCellTextKey(editor, f.grid, keyCode, 0);

    QCOMPARE(keyCode, key); // never cleared
    QCOMPARE(f.grid->textMatrix(row, 1), cellText);
    QCOMPARE(f.grid->row(), endRow);
    QCOMPARE(f.grid->col(), endCol);
    QCOMPARE(editor->isVisible(), key == Qt::Key_A);
}

// The cell's text is read as a number and brought into the list's range: "7" becomes 4, the last
// index, "-1" becomes 0 and empty text becomes 0. "2.5" tells the rounding rule, as rounding
// halves up would give 3.
void CellEditorQTest::comboEditSelectsTheCellsIndex_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("index");
    QTest::newRow("in range") << QStringLiteral("2") << 2;
    QTest::newRow("beyond the list") << QStringLiteral("7") << 4;
    QTest::newRow("negative") << QStringLiteral("-1") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("half to even") << QStringLiteral("2.5") << 2;
}

void CellEditorQTest::comboEditSelectsTheCellsIndex()
{
    QFETCH(QString, cell);
    QFETCH(int, index);
    Form f;
    f.grid->setCurrent(2, 2);
    f.grid->setText(cell);
    BeginCellComboEdit(f.grid, f.combo);
    QVERIFY(f.combo->isVisible());
    QCOMPARE(f.combo->currentIndex(), index);
    // The tag keeps the cell's text as it was, not the index chosen from it. For "7" the list
    // shows index 4, yet Esc still has "7" to write back.
    QCOMPARE(ControlTag(f.combo), cell);
}

void CellEditorQTest::comboEditOnTitleRowDoesNothing()
{
    Form f;
    // A valid index in the title cell makes sure that the row, and not the text, is what keeps the
    // editor closed.
    f.grid->setTextMatrix(0, 1, QStringLiteral("1"));
    f.grid->setCurrent(0, 1);
    // Index 4 differs from the 1 in the cell, so selecting from the cell before the row is checked
    // would be noticed.
    f.combo->setCurrentIndex(4);
    const QRect before = f.combo->geometry();
    BeginCellComboEdit(f.grid, f.combo);
    QVERIFY(!f.combo->isVisible());
    QCOMPARE(f.combo->currentIndex(), 4);
    QCOMPARE(f.combo->geometry(), before);
    QVERIFY(ControlTag(f.combo).isEmpty());
}

void CellEditorQTest::textEditCoversTheCell()
{
    Form f;
    auto* line = new QLineEdit(&f.window);
    line->hide();
    f.grid->setCurrent(2, 3);
    BeginCellTextEdit(f.grid, line);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("2-3"));
    QCOMPARE(ControlTag(line), QStringLiteral("2-3"));
    // The cell rectangle is relative to the grid, while the editor is a child of the window beside
    // the grid. Adding the grid's position brings both into the window's coordinates.
    const QRect cell = f.grid->currentCellRect().translated(f.grid->pos());
    QCOMPARE(line->geometry(), cell);
}

// Sends real key events, so it covers what editorKeys leaves out: the wiring by
// ConnectCellEditorKeys from the editor, or the line edit inside it, to the handlers.
void CellEditorQTest::keysReachTheHandlersFromTheEditor()
{
    Form f;
    // QApplication::focusWidget() gives a widget only while a window of the program is active, and
    // the text editors below are reached through it.
    QApplication::setActiveWindow(&f.window);
    ConnectCellEditorKeys(f.combo, f.grid, true);
    f.grid->setCurrent(2, 1);
    BeginCellComboEdit(f.grid, f.combo);
    f.combo->setCurrentIndex(4);
    QTest::keyClick(f.combo, Qt::Key_Return);
    QCOMPARE(f.grid->textMatrix(2, 1), QStringLiteral("4"));
    QCOMPARE(f.grid->col(), 2);
    QVERIFY(!f.combo->isVisible());

    // Text editors of both kinds: what is typed replaces the cell's text, Enter writes it, Esc restores.
    auto* line = new QLineEdit(&f.window);
    line->hide();
    for (QWidget* editor : {static_cast<QWidget*>(f.textEditor), static_cast<QWidget*>(line)}) {
        ConnectCellEditorKeys(editor, f.grid, false);
        // The first editor of the loop leaves "x" in this cell, so the text is put back before the
        // second one starts.
        f.grid->setTextMatrix(3, 1, QStringLiteral("3-1"));
        f.grid->setCurrent(3, 1);
        BeginCellTextEdit(f.grid, editor);
        // In an editable list the focus may be on its inner line edit, so either place counts. The
        // keys then go to whichever widget really holds the focus.
        QTRY_VERIFY(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
        QWidget* target = QApplication::focusWidget();
        QTest::keyClicks(target, QStringLiteral("x"));
        QTest::keyClick(target, Qt::Key_Return);
        // The result is "x" and not "3-1x": opening the editor leaves the old text ready to be
        // replaced by the first key.
        QCOMPARE(f.grid->textMatrix(3, 1), QStringLiteral("x"));
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.grid->col(), 2);

        f.grid->setCurrent(3, 1);
        BeginCellTextEdit(f.grid, editor);
        target = QApplication::focusWidget();
        QTest::keyClicks(target, QStringLiteral("y"));
        QTest::keyClick(target, Qt::Key_Escape);
        // The second opening took "x" into the tag, so Esc brings back the last stored text and
        // not the "3-1" from before.
        QCOMPARE(f.grid->textMatrix(3, 1), QStringLiteral("x"));
        QVERIFY(!editor->isVisible());
    }
}

// Four editors times five changes give 20 cases. A change that takes the cell out of view, moves
// the cursor or hides the editor must close it; one that only shifts the cell on the screen must
// take the editor along.
void CellEditorQTest::aFloatingEditorStaysOnItsCell_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("staysOpen");
    for (const char* editor : {"list", "editable list", "text box", "date picker"}) {
        const QString e = QString::fromLatin1(editor);
        QTest::newRow(qPrintable(e + QStringLiteral(": the grid scrolls"))) << e << "scroll" << false;
        QTest::newRow(qPrintable(e + QStringLiteral(": hidden by the window"))) << e << "hide" << false;
        QTest::newRow(qPrintable(e + QStringLiteral(": the cursor moved by the window"))) << e << "move" << false;
        QTest::newRow(qPrintable(e + QStringLiteral(": a column before it widens"))) << e << "widen" << true;
        QTest::newRow(qPrintable(e + QStringLiteral(": the grid moves in its window"))) << e << "shift" << true;
    }
}

// Whatever happens to the grid under a floating editor, the editor lies on the current cell, in view, with the
// focus, or it is hidden and the grid has the focus; a key typed then writes into no cell.
void CellEditorQTest::aFloatingEditorStaysOnItsCell()
{
    QFETCH(QString, editor);
    QFETCH(QString, change);
    QFETCH(bool, staysOpen);
    Form f;
    // With 60 rows the grid can scroll to row 20, which puts the edited row 3 out of view; the six
    // rows of Form would leave nothing to scroll.
    f.grid->setRows(60);
    QApplication::setActiveWindow(&f.window);
    // The focus checks below mean nothing until the window is active, and activation may come only
    // after some events.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* e = f.combo;
    if (editor == u"editable list") {
        e = f.textEditor;
    } else if (editor == u"text box") {
        e = new QLineEdit(&f.window);
    } else if (editor == u"date picker") {
        e = new DatePicker(&f.window);
        e->hide();
    }
    // The last argument is true just for the plain list, whose index is stored; the other three
    // editors take the text way.
    ConnectCellEditorKeys(e, f.grid, editor == u"list");
    f.grid->setFocus();
    f.grid->setCurrent(3, 1);
    if (editor == u"list")
        BeginCellComboEdit(f.grid, f.combo);
    else if (editor != u"date picker")
        BeginCellTextEdit(f.grid, e);
    else if (LayEditorOnCell(f.grid, e)) { // as the rainfall grid opens its picker
        e->show();
        e->setFocus();
    }
    QTRY_VERIFY(e->isVisible() && (e->hasFocus() || e->isAncestorOf(QApplication::focusWidget())));
    QVERIFY(EditorLiesOnCurrentCell(e, f.grid));

    // Widening column 0 pushes the current cell, in column 1, to the right, and moving the grid
    // shifts it as well. In both cases the cursor stays on (3, 1), so the editor has to follow.
    if (change == u"scroll")
        f.grid->setTopRow(20);
    else if (change == u"hide")
        e->hide();
    else if (change == u"move")
        f.grid->setCurrent(4, 1);
    else if (change == u"widen")
        f.grid->setColWidth(0, f.grid->colWidth(0) + 1500);
    else if (change == u"shift")
        f.grid->move(f.grid->pos() + QPoint(20, 45));

    // Checked with no event handled since the change: the editor must follow or close within the
    // call that made the change, not in a later pass of the event loop.
    QCOMPARE(e->isVisible(), staysOpen);
    QWidget* focus = QApplication::focusWidget();
    if (staysOpen) {
        QVERIFY(EditorLiesOnCurrentCell(e, f.grid));
        QVERIFY(focus == e || e->isAncestorOf(focus));
    } else {
        QCOMPARE(focus, f.grid);
    }
    // Rows 1 to 5 cover the cell the editor was opened on, (3, 1), and the one the cursor may have
    // moved to, (4, 1), so a write into the wrong one shows too.
    QStringList before;
    for (int r = 1; r < 6; ++r)
        before << f.grid->textMatrix(r, 1);
    // With the editor open the key may change the editor's text, but the cell stays as it was
    // because no Enter follows. With the editor closed it goes to the grid.
    QTest::keyClicks(focus, QStringLiteral("5"));
    QStringList after;
    for (int r = 1; r < 6; ++r)
        after << f.grid->textMatrix(r, 1);
    QCOMPARE(after, before);
}

// Esc is tried as well as Enter because it also writes: it would put the old text of (3, 1) into
// whatever cell is current.
void CellEditorQTest::anEditorOffItsCellWritesNothing_data()
{
    QTest::addColumn<bool>("listChoice");
    QTest::addColumn<int>("key");
    QTest::newRow("list, Enter") << true << int(Qt::Key_Return);
    QTest::newRow("list, Esc") << true << int(Qt::Key_Escape);
    QTest::newRow("text, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("text, Esc") << false << int(Qt::Key_Escape);
}

// An editor opened on (3, 1) whose cursor was moved away without it writes neither its text nor the old one.
void CellEditorQTest::anEditorOffItsCellWritesNothing()
{
    QFETCH(bool, listChoice);
    QFETCH(int, key);
    Form f;
    QComboBox* editor = listChoice ? f.combo : f.textEditor;
    f.grid->setCurrent(3, 1);
    if (listChoice)
        BeginCellComboEdit(f.grid, editor);
    else
        BeginCellTextEdit(f.grid, editor);
    QVERIFY(editor->isVisible());
    if (listChoice)
        editor->setCurrentIndex(3);
    else
        editor->setEditText(QStringLiteral("typed"));
    // ConnectCellEditorKeys is not called in this test, so the key handler itself has to notice
    // that the current cell is no longer the editor's.
    f.grid->setCurrent(5, 1);
    int keyCode = key;
    if (listChoice)
        HandleCellComboKey(editor, f.grid, keyCode, 0);
    else
        HandleCellTextKey(editor, f.grid, keyCode, 0);
    // Both cells are compared: (3, 1) must not get the new value late, and (5, 1) must get neither
    // the new value nor the "3-1" kept in the tag.
    QCOMPARE(f.grid->textMatrix(3, 1), QStringLiteral("3-1"));
    QCOMPARE(f.grid->textMatrix(5, 1), QStringLiteral("5-1"));
    QVERIFY(!editor->isVisible());
}

void CellEditorQTest::aTextEditorTakesTypingAsTheCellsNewText_data()
{
    QTest::addColumn<bool>("combo");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("stored");
    for (bool combo : {false, true}) {
        const QString kind = combo ? QStringLiteral("editable list") : QStringLiteral("text box");
        QTest::newRow(qPrintable(kind + QStringLiteral(", typed"))) << combo << QString() << QStringLiteral("9");
        QTest::newRow(qPrintable(kind + QStringLiteral(", a click, typed"))) << combo << QStringLiteral("click")
                                                                                << QStringLiteral("9");
        // The double click drops the selection and leaves the caret before the first character, so
        // "9" is inserted into "3-1" and gives "93-1". In the other two cases the whole text is
        // replaced.
        QTest::newRow(qPrintable(kind + QStringLiteral(", a double click at its start, typed")))
            << combo << QStringLiteral("double click") << QStringLiteral("93-1");
    }
}

// A text editor opened over the cell holding "3-1": "9" and Enter store 9, also after a click on it (the cell chosen
// again); a double click puts the caret where it lands.
void CellEditorQTest::aTextEditorTakesTypingAsTheCellsNewText()
{
    QFETCH(bool, combo);
    QFETCH(QString, before);
    QFETCH(QString, stored);
    Form f;
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget* editor = combo ? static_cast<QWidget*>(f.textEditor) : new QLineEdit(&f.window);
    ConnectCellEditorKeys(editor, f.grid, false);
    f.grid->setCurrent(3, 1);
    BeginCellTextEdit(f.grid, editor);
    // Mouse events and caret positions belong to the line edit, which for an editable list is the
    // widget inside it.
    QLineEdit* line = combo ? f.textEditor->lineEdit() : qobject_cast<QLineEdit*>(editor);
    QTRY_VERIFY(line->hasFocus() || editor->hasFocus());
    if (!before.isEmpty()) {
        const int at = line->cursorPosition();
        line->setCursorPosition(0); // only to find where the first character starts
        const QPoint start = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(1, 0);
        // Moving the caret to measure dropped the selection. The caret is put back and the whole
        // text selected again, so that the click meets the editor as it was when opened.
        line->setCursorPosition(at);
        line->selectAll();
        if (before == u"click")
            QTest::mouseClick(line, Qt::LeftButton, {}, start);
        else
            QTest::mouseDClick(line, Qt::LeftButton, {}, start);
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.grid->textMatrix(3, 1), stored);
}

void CellEditorQTest::selectsRowByKey()
{
    Form f;
    // Column 1 gets the keys 10, 20, 40000, 40 and 40000. The key occurs twice to show that the
    // first row wins, and it lies above 32767, so it would not fit a signed 16-bit number.
    for (int r = 1; r < 6; ++r)
        f.grid->setTextMatrix(r, 1, QString::number(r == 3 || r == 5 ? 40000 : r * 10));
    SelectGridRowById(f.grid, 40000);
    QCOMPARE(f.grid->row(), 3);
    // A key that no row holds puts the cursor on title row 0 rather than leaving it on row 3, so
    // callers can tell from the row that nothing was found.
    SelectGridRowById(f.grid, 99);
    QCOMPARE(f.grid->row(), 0);
}

void CellEditorQTest::scrollsCurrentRowIntoView()
{
    Form f;
    f.grid->setRows(200);
    f.grid->setCurrent(150, 0);
    // Set after the cursor, so that the view is at the top whether or not choosing row 150
    // scrolled the grid.
    f.grid->setTopRow(1);
    QVERIFY(!f.grid->rowIsVisible(150));
    ScrollRowIntoView(f.grid);
    QVERIFY(f.grid->rowIsVisible(150));
    const int top = f.grid->topRow();
    ScrollRowIntoView(f.grid); // already visible: nothing moves
    QCOMPARE(f.grid->topRow(), top);

    // In a grid only 10 pixels high no scroll position makes row 100 visible, so scrolling until
    // the row shows cannot be the sole condition for stopping.
    f.grid->resize(f.grid->width(), 10); // shows no data row at all
    f.grid->setCurrent(100, 0);
    ScrollRowIntoView(f.grid);           // must end
    QVERIFY(!f.grid->rowIsVisible(100));
}

void CellEditorQTest::colorButtonHit()
{
    Form f;
    SetColorButtonCell(f.grid, 2, 2);
    QCOMPARE(f.grid->cellPictureKey(2, 2), QStringLiteral("ColorBtnUP"));
    // The title row is no item of the table, so grid row 2 is item row 1. The item's rectangle is
    // relative to the viewport; adding the viewport's position gives grid coordinates, in which
    // the hit test measures.
    const QRect cell = f.grid->visualItemRect(f.grid->item(1, 2)).translated(f.grid->viewport()->pos());

    // A press near the cell's right edge hits the button; the grid reports where.
    double pressX = -1;
    connect(f.grid, &FlexGrid::mouseDown, f.grid,
            [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double) { pressX = x; });
    // The same cell without the shift, because the mouse events are sent to the viewport.
    const QRect inView = f.grid->visualItemRect(f.grid->item(1, 2));
    QTest::mousePress(f.grid->viewport(), Qt::LeftButton, {}, QPoint(inView.right() - 3, inView.center().y()));
    QCOMPARE(f.grid->mouseRow(), 2);
    QCOMPARE(f.grid->mouseCol(), 2);
    QCOMPARE(pressX, f.grid->mouseX());
    QVERIFY(IsColorButtonHit(f.grid, float(pressX)));
    QTest::mouseRelease(f.grid->viewport(), Qt::LeftButton, {}, QPoint(inView.right() - 3, inView.center().y()));
    // QRect::right() is left plus width minus 1, so the true edge is computed from the width. It
    // is in twips, as is the x that the hit test takes.
    const float rightEdge = float(PixelsToTwipsX(cell.left() + cell.width()));
    QVERIFY(IsColorButtonHit(f.grid, rightEdge - 30));
    QVERIFY(!IsColorButtonHit(f.grid, float(PixelsToTwipsX(cell.left()))));

    // A cell without a picture, or with a line pattern, is no hit but becomes current.
    f.grid->setCurrent(1, 0);
    QTest::mouseMove(f.grid->viewport(), f.grid->visualItemRect(f.grid->item(2, 1)).center());
    // The x passed belongs to column 2, yet (3, 1) becomes current: the cell is taken from the
    // grid's last mouse position, and x serves only to find the button within it.
    QVERIFY(!IsColorButtonHit(f.grid, rightEdge));
    QCOMPARE(f.grid->row(), 3);
    QCOMPARE(f.grid->col(), 1);
    // Now the cell has a picture, but a line pattern and not the colour button, so even its right
    // edge is no hit. Having a picture is not enough.
    f.grid->setTextMatrix(3, 1, QStringLiteral("2"));
    SetPatternCell(f.grid, 3, 1);
    QVERIFY(!IsColorButtonHit(f.grid, float(PixelsToTwipsX(f.grid->currentCellRect().right()))));
}

void CellEditorQTest::patternCell()
{
    Form f;
    f.grid->setTextMatrix(1, 2, QStringLiteral("0"));
    SetPatternCell(f.grid, 1, 2);
    QCOMPARE(f.grid->cellPictureKey(1, 2), QStringLiteral("LineNone"));
    f.grid->setTextMatrix(1, 2, QStringLiteral("5"));
    SetPatternCell(f.grid, 1, 2);
    QCOMPARE(f.grid->cellPictureKey(1, 2), QStringLiteral("LineDashDotDot"));
    // Value 5 shows picture 6 of the list, one more than the value. The pictures are compared as
    // images because QPixmap has no comparison of its own.
    QCOMPARE(f.grid->cellPicture(1, 2).toImage(), imlLineType().picture(6).toImage());
}

void CellEditorQTest::pickCellColorPressesTheButtonAndKeepsCancelledColour()
{
    Form f;
    SetColorButtonCell(f.grid, 2, 2);
    f.grid->setCellBackColor(2, 2, 255);
    f.grid->setCurrent(2, 2);

    // What the dialog sees while it is open, and how it ends.
    struct Seen {
        QString pictureKey;
        // No colour has the value -1, so it would remain visible if the dialog had never been
        // looked at.
        int startColor = -1;
        QPoint place;
    } seen;
    // Must be called before PickCellColor, which does not return until the dialog closes. The
    // timer fires inside the dialog's own event loop, where the dialog can be read and then ended;
    // an invalid colour stands for cancelling.
    auto answer = [&](const QColor& chosen) {
        // The chosen colour is captured by value because the parameter is gone by the time the
        // timer fires; the grid and the record live on in the test.
        QTimer::singleShot(0, [&, chosen] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = {f.grid->cellPictureKey(2, 2), RgbFromColor(dialog->currentColor()), dialog->pos()};
            if (chosen.isValid()) {
                dialog->setCurrentColor(chosen);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    };

    // Black is colour 0, so an accepted zero must be stored like any other colour and not be taken
    // for a cancelled dialog.
    answer(QColor(Qt::black));
    PickCellColor(f.grid, 1500, 900);
    QCOMPARE(seen.pictureKey, QStringLiteral("ColorBtnDown"));
    QCOMPARE(seen.startColor, 255);
    // The place is given in twips, at 15 to the pixel: 1500 / 15 = 100 and 900 / 15 = 60.
    QCOMPARE(seen.place, QPoint(100, 60));
    QCOMPARE(f.grid->cellBackColor(2, 2), 0);
    QCOMPARE(f.grid->cellPictureKey(2, 2), QStringLiteral("ColorBtnUP"));

    // A new colour in the cell shows that the dialog starts from the cell each time, not from the
    // colour chosen last.
    f.grid->setCellBackColor(2, 2, 0x00FF00);
    answer(QColor()); // cancelled: the colour stays
    PickCellColor(f.grid, 1500, 900);
    QCOMPARE(seen.startColor, 0x00FF00);
    QCOMPARE(f.grid->cellBackColor(2, 2), 0x00FF00);
    QCOMPARE(f.grid->cellPictureKey(2, 2), QStringLiteral("ColorBtnUP"));
}

void CellEditorQTest::autoFillNextDateOnTheGrid()
{
    Form f;
    f.grid->setTextMatrix(1, 0, QStringLiteral("2005/03/24"));
    f.grid->setTextMatrix(2, 0, QStringLiteral("2005/03/31"));
    f.grid->setTextMatrix(3, 0, QString());
    f.grid->setCurrent(3, 0);
    // With false the gap between the two rows above is repeated: 03/24 to 03/31 is 7 days, and 7
    // days after 03/31 is 04/07.
    AutoFillNextDate(f.grid, false);
    QCOMPARE(f.grid->textMatrix(3, 0), QStringLiteral("2005/04/07"));
    QCOMPARE(f.grid->row(), 3);
    QCOMPARE(f.grid->col(), 0);
    f.grid->setTextMatrix(3, 0, QString());
    // Without the argument the date is one day after the row above, whatever the earlier gap:
    // 03/31 gives 04/01. The cell was emptied first, so the earlier 04/07 plays no part.
    AutoFillNextDate(f.grid);
    QCOMPARE(f.grid->textMatrix(3, 0), QStringLiteral("2005/04/01"));

    // On the title row nothing is written: its title stays.
    f.grid->setTextMatrix(0, 0, QStringLiteral("測定日"));
    f.grid->setCurrent(0, 0);
    AutoFillNextDate(f.grid);
    QCOMPARE(f.grid->textMatrix(0, 0), QStringLiteral("測定日"));
    QCOMPARE(f.grid->row(), 0);
}

// Qt keeps override cursors on a stack, and each one set needs its own restore. Three calls with
// 11 followed by one with 0 must leave none, or the wait cursor would stay after the work is done.
void CellEditorQTest::hourglassNeverStacks()
{
    SetHourglass(11);
    SetHourglass(11);
    SetHourglass(11);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetHourglass(0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Taking the wait cursor off when none is set must do nothing.
    SetHourglass(0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// QTEST_MAIN creates the QApplication before any Form builds its widgets. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(CellEditorQTest)
#include "CellEditorQTest.moc"
