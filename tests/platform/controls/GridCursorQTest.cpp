// The grid's cursor and its own cell editor as a user meets them: a cell made current shows, rows just added
// included; the editor opens on a cell in view, takes what is typed as the cell's new text, and never stays behind,
// holding the focus, on a cell scrolled out of view.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "FlexGrid.h"
#include "RefusedKeyBell.h"

namespace {

// A grid of 40 data rows in a window that shows about ten of them, editable in columns 1 and 2; rows hold "r-c".
struct GridWindow {
    QWidget window;
    FlexGrid* grid = new FlexGrid(&window);

    GridWindow()
    {
        window.resize(300, 260);
        grid->setGeometry(0, 0, 300, 260);
        grid->setCols(3);
        grid->setFixedCols(1);
        grid->setRows(41);
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 0; c < 3; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
        grid->setEditable(true);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    QLineEdit* editor() const
    {
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return line && grid->isAncestorOf(line) ? line : nullptr;
    }
    // The point of a data cell in the viewport.
    QPoint cellPoint(int row, int col, int fromLeft = -1) const
    {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
        return fromLeft < 0 ? cell.center() : QPoint(cell.left() + fromLeft, cell.center().y());
    }
};

} // namespace

class GridCursorQTest : public QObject {
    Q_OBJECT
private slots:
    // However the cursor gets to a row beyond those shown, the row is brought wholly into view.
    void aCellMadeCurrentShows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Down past the last row shown") << "down";
        QTest::newRow("Page Down") << "pagedown";
        QTest::newRow("Ctrl+End") << "end";
        QTest::newRow("the next row, set by the window") << "next";
        QTest::newRow("a row added, then made current") << "added";
        QTest::newRow("the grid shown and filled, its last row made current") << "shown";
    }
    void aCellMadeCurrentShows()
    {
        QFETCH(QString, how);
        GridWindow w;
        QVERIFY(w.ready());
        FlexGrid* grid = w.grid;
        grid->setFocus();
        grid->setCurrent(1, 1);
        int lastShown = 1;
        while (grid->cellIsWhollyVisible(lastShown + 1, 1))
            ++lastShown;
        QVERIFY(lastShown < 20);
        if (how == u"down") {
            for (int k = 0; k < lastShown + 2; ++k)
                QTest::keyClick(grid, Qt::Key_Down);
            QCOMPARE(grid->row(), lastShown + 3);
        } else if (how == u"pagedown") {
            QTest::keyClick(grid, Qt::Key_PageDown);
            QTest::keyClick(grid, Qt::Key_PageDown);
            QVERIFY(grid->row() > lastShown);
        } else if (how == u"end") {
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(grid->row(), grid->rows() - 1);
        } else if (how == u"next") {
            for (int r = 2; r <= lastShown + 1; ++r)
                grid->setRow(r);
        } else if (how == u"added") {
            grid->setCurrent(lastShown, 1);
            for (int k = 0; k < 3; ++k) { // the day after the last, three times over
                grid->setRows(grid->rows() + 1);
                grid->setRow(grid->rows() - 1);
            }
            QCOMPARE(grid->row(), 43);
        } else if (how == u"shown") { // as a window shows its entry grid with the rows of a station
            grid->hide();
            grid->setRows(1);
            grid->show();
            grid->setRows(61);
            grid->setCurrent(60, 1);
        }
        QVERIFY2(grid->cellIsWhollyVisible(grid->row(), grid->col()),
                 qPrintable(QStringLiteral("row %1 of %2, top row %3").arg(grid->row()).arg(grid->rows()).arg(grid->topRow())));
    }

    // The editor opened on a cell holding "25.5" stands for the cell: "9" and Enter store 9, also after a click on
    // it and after Escape and a click (the cell chosen again); a double click puts the caret where it lands.
    void typingReplacesTheCellsText_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed into the editor opened on the cell") << "open" << "9";
        QTest::newRow("typed on the grid, no editor open") << "grid" << "9";
        QTest::newRow("a click on the editor, then typed") << "open click" << "9";
        QTest::newRow("typed, Escape, a click, typed") << "open type Escape open click" << "9";
        QTest::newRow("a double click before its first digit") << "open doubleclick" << "925.5";
        QTest::newRow("typed on the grid, its cell scrolled out of view") << "scroll grid" << "9";
    }
    void typingReplacesTheCellsText()
    {
        QFETCH(QString, steps);
        QFETCH(QString, stored);
        GridWindow w;
        QVERIFY(w.ready());
        FlexGrid* grid = w.grid;
        grid->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        grid->setTextMatrix(3, 2, QStringLiteral("25.5"));
        grid->setFocus();
        grid->setCurrent(3, 2);
        for (const QString& step : steps.split(u' ')) {
            if (step == u"open") {
                grid->editCell();
                QVERIFY(w.editor());
            } else if (step == u"type") {
                QTest::keyClicks(w.editor(), QStringLiteral("7"));
            } else if (step == u"Escape") {
                QTest::keyClick(w.editor(), Qt::Key_Escape);
                QVERIFY(!grid->isEditing());
            } else if (step == u"click") {
                QTest::mouseClick(w.editor(), Qt::LeftButton, {}, QPoint(4, w.editor()->height() / 2));
            } else if (step == u"doubleclick") {
                QLineEdit* editor = w.editor();
                editor->setCursorPosition(0); // only to find where the first digit starts
                const QPoint beforeFirstDigit =
                    editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(1, 0);
                editor->selectAll();
                QTest::mouseDClick(editor, Qt::LeftButton, {}, beforeFirstDigit);
            } else if (step == u"scroll") {
                grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
                QVERIFY(!grid->cellIsVisible(3, 2));
            } else if (step == u"grid") {
                QVERIFY(!grid->isEditing());
                QTest::keyClicks(grid, QStringLiteral("9"));
                QVERIFY(grid->cellIsVisible(3, 2));
            }
        }
        if (!steps.endsWith(u"grid"))
            QTest::keyClicks(w.editor(), QStringLiteral("9"));
        QVERIFY(w.editor());
        QTest::keyClick(w.editor(), Qt::Key_Return);
        QCOMPARE(grid->textMatrix(3, 2), stored);
    }

    // A key typed while the grid itself has the focus never moves the cursor to a row whose text begins with it: it
    // goes to the current cell, brought into view (into the grid's own editor, or into an editor the window lays
    // over the cell), or rings the bell where the cell takes no typing. Rows hold "r-c": "3" typed on row 12 would
    // find row 3, "1" row 1.
    void aTypedKeyGoesToTheCurrentCell_data()
    {
        QTest::addColumn<QString>("cell");  // what the current cell is
        QTest::addColumn<QString>("typed"); // "key:" + keys, or "commit:" + text an input method commits
        QTest::addColumn<QString>("taken"); // the text the cell's editor then holds; empty for a refusal
        QTest::newRow("an editable cell out of view") << "editable" << "key:3" << "3";
        QTest::newRow("an input method's text") << "editable" << "commit:13" << "13";
        QTest::newRow("a cell the window lays its own editor over") << "floating" << "key:31" << "31";
        QTest::newRow("a cell the window refuses") << "refused" << "key:3" << "";
        QTest::newRow("a fixed column") << "fixed" << "key:1" << "";
        QTest::newRow("a grid that takes no typing") << "list" << "key:1 3" << "";
    }
    void aTypedKeyGoesToTheCurrentCell()
    {
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        GridWindow w;
        QVERIFY(w.ready());
        FlexGrid* grid = w.grid;
        static int rings;
        rings = 0;
        SetRefusedKeyBell([] { ++rings; });
        const auto noBell = qScopeGuard([] { SetRefusedKeyBell(nullptr); });
        QLineEdit floating(&w.window);
        floating.hide();
        grid->setEditable(cell != u"list");
        QObject::connect(grid, &FlexGrid::startEdit, grid, [&](int, int, bool* cancel) {
            if (cell == u"refused") {
                *cancel = true;
            } else if (cell == u"floating") {
                *cancel = true;
                floating.setGeometry(grid->currentCellRect());
                floating.show();
                floating.setFocus();
            }
        });
        const int col = cell == u"fixed" ? 0 : 1;
        grid->setFocus();
        grid->setCurrent(12, col);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(!grid->cellIsVisible(12, col));
        QCOMPARE(QApplication::focusWidget(), grid);

        const QString text = typed.section(u':', 1);
        if (typed.startsWith(u"key:")) {
            for (const QChar c : text) // as the keyboard sends them: to whatever has the focus
                QTest::keyClick(w.window.windowHandle(), c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(grid, &commit);
        }
        QCOMPARE(grid->row(), 12);
        QCOMPARE(grid->col(), col);
        QVERIFY(grid->cellIsVisible(12, col));
        if (taken.isEmpty()) {
            QCOMPARE(rings, text.size());
            QCOMPARE(QApplication::focusWidget(), grid);
        } else {
            QCOMPARE(rings, 0);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            QCOMPARE(editor == &floating, cell == u"floating");
            QCOMPARE(editor->text(), taken);
        }
        QCOMPARE(grid->textMatrix(12, col), QStringLiteral("12-%1").arg(col));
    }

    // An open editor whose cell scrolls out of view stores what was typed and closes; the grid keeps the focus, and
    // keys typed then reach no cell out of sight.
    void anEditorScrolledOutOfViewStoresItsTextAndCloses()
    {
        GridWindow w;
        QVERIFY(w.ready());
        FlexGrid* grid = w.grid;
        grid->setFocus();
        grid->setCurrent(2, 1);
        grid->editCell();
        QVERIFY(w.editor());
        QTest::keyClicks(w.editor(), QStringLiteral("7"));
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(!grid->cellIsVisible(2, 1));
        QVERIFY(!grid->isEditing());
        QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Down); // the cursor moves, and its cell comes into view
        QCOMPARE(grid->row(), 3);
        QVERIFY(grid->cellIsWhollyVisible(3, 1));
        QCOMPARE(grid->textMatrix(2, 1), QStringLiteral("7"));
    }
};

QTEST_MAIN(GridCursorQTest)
#include "GridCursorQTest.moc"
