// The floating cell editors and the grid helpers on a real grid.

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "ControlTag.h"
#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "GridCtrl01.h"
#include "GridCtrl02.h"
#include "PictureList.h"
#include "RgbColor.h"

namespace {

// A window with a 6-row grid (title row and data rows 1 to 5) and both kinds of editor.
struct Form {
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
        for (int r = 1; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                         QStringLiteral("e")});
        combo->hide();
        textEditor->setEditable(true);
        textEditor->hide();
        window.show();
    }
};

} // namespace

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
    void selectsRowByKey();
    void scrollsCurrentRowIntoView();
    void colorButtonHit();
    void patternCell();
    void pickCellColorPressesTheButtonAndKeepsCancelledColour();
    void autoFillNextDateOnTheGrid();
    void hourglassNeverStacks();
};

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
        const QString entered = list ? QStringLiteral("3") : QStringLiteral("typed");
        QTest::newRow(qPrintable(kind + QStringLiteral("Esc"))) << list << 3 << int(Qt::Key_Escape)
                                                               << QStringLiteral("old") << 3 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Enter"))) << list << 3 << int(Qt::Key_Return) << entered
                                                                 << 3 << 2;
        QTest::newRow(qPrintable(kind + QStringLiteral("Up"))) << list << 3 << int(Qt::Key_Up)
                                                              << QStringLiteral("3-1") << 2 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Up on row 1"))) << list << 1 << int(Qt::Key_Up)
                                                                       << QStringLiteral("1-1") << 1 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Down"))) << list << 3 << int(Qt::Key_Down)
                                                                << QStringLiteral("3-1") << 4 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("Down on last row"))) << list << 5 << int(Qt::Key_Down)
                                                                            << QStringLiteral("5-1") << 5 << 1;
        QTest::newRow(qPrintable(kind + QStringLiteral("other key"))) << list << 3 << int(Qt::Key_A)
                                                                     << QStringLiteral("3-1") << 3 << 1;
    }
}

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
    SetControlTag(editor, QStringLiteral("old"));
    if (listChoice)
        editor->setCurrentIndex(3);
    else
        editor->setEditText(QStringLiteral("typed"));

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
    QCOMPARE(ControlTag(f.combo), cell);
}

void CellEditorQTest::comboEditOnTitleRowDoesNothing()
{
    Form f;
    f.grid->setTextMatrix(0, 1, QStringLiteral("1"));
    f.grid->setCurrent(0, 1);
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
    const QRect cell = f.grid->currentCellRect().translated(f.grid->pos());
    QCOMPARE(line->geometry(), cell);
}

void CellEditorQTest::keysReachTheHandlersFromTheEditor()
{
    Form f;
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
        f.grid->setTextMatrix(3, 1, QStringLiteral("3-1"));
        f.grid->setCurrent(3, 1);
        BeginCellTextEdit(f.grid, editor);
        QTRY_VERIFY(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
        QWidget* target = QApplication::focusWidget();
        QTest::keyClicks(target, QStringLiteral("x"));
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(f.grid->textMatrix(3, 1), QStringLiteral("x"));
        QVERIFY(!editor->isVisible());
        QCOMPARE(f.grid->col(), 2);

        f.grid->setCurrent(3, 1);
        BeginCellTextEdit(f.grid, editor);
        target = QApplication::focusWidget();
        QTest::keyClicks(target, QStringLiteral("y"));
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(f.grid->textMatrix(3, 1), QStringLiteral("x"));
        QVERIFY(!editor->isVisible());
    }
}

void CellEditorQTest::selectsRowByKey()
{
    Form f;
    for (int r = 1; r < 6; ++r)
        f.grid->setTextMatrix(r, 1, QString::number(r == 3 || r == 5 ? 40000 : r * 10));
    SelectGridRowById(f.grid, 40000);
    QCOMPARE(f.grid->row(), 3);
    SelectGridRowById(f.grid, 99);
    QCOMPARE(f.grid->row(), 0);
}

void CellEditorQTest::scrollsCurrentRowIntoView()
{
    Form f;
    f.grid->setRows(200);
    f.grid->setCurrent(150, 0);
    f.grid->setTopRow(1);
    QVERIFY(!f.grid->rowIsVisible(150));
    ScrollRowIntoView(f.grid);
    QVERIFY(f.grid->rowIsVisible(150));
    const int top = f.grid->topRow();
    ScrollRowIntoView(f.grid); // already visible: nothing moves
    QCOMPARE(f.grid->topRow(), top);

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
    const QRect cell = f.grid->visualItemRect(f.grid->item(1, 2)).translated(f.grid->viewport()->pos());

    // A press near the cell's right edge hits the button; the grid reports where.
    double pressX = -1;
    connect(f.grid, &FlexGrid::mouseDown, f.grid,
            [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double) { pressX = x; });
    const QRect inView = f.grid->visualItemRect(f.grid->item(1, 2));
    QTest::mousePress(f.grid->viewport(), Qt::LeftButton, {}, QPoint(inView.right() - 3, inView.center().y()));
    QCOMPARE(f.grid->mouseRow(), 2);
    QCOMPARE(f.grid->mouseCol(), 2);
    QCOMPARE(pressX, f.grid->mouseX());
    QVERIFY(IsColorButtonHit(f.grid, float(pressX)));
    QTest::mouseRelease(f.grid->viewport(), Qt::LeftButton, {}, QPoint(inView.right() - 3, inView.center().y()));
    const float rightEdge = float(PixelsToTwipsX(cell.left() + cell.width()));
    QVERIFY(IsColorButtonHit(f.grid, rightEdge - 30));
    QVERIFY(!IsColorButtonHit(f.grid, float(PixelsToTwipsX(cell.left()))));

    // A cell without a picture, or with a line pattern, is no hit but becomes current.
    f.grid->setCurrent(1, 0);
    QTest::mouseMove(f.grid->viewport(), f.grid->visualItemRect(f.grid->item(2, 1)).center());
    QVERIFY(!IsColorButtonHit(f.grid, rightEdge));
    QCOMPARE(f.grid->row(), 3);
    QCOMPARE(f.grid->col(), 1);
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
        int startColor = -1;
        QPoint place;
    } seen;
    auto answer = [&](const QColor& chosen) {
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

    answer(QColor(Qt::black));
    PickCellColor(f.grid, 1500, 900);
    QCOMPARE(seen.pictureKey, QStringLiteral("ColorBtnDown"));
    QCOMPARE(seen.startColor, 255);
    QCOMPARE(seen.place, QPoint(100, 60));
    QCOMPARE(f.grid->cellBackColor(2, 2), 0);
    QCOMPARE(f.grid->cellPictureKey(2, 2), QStringLiteral("ColorBtnUP"));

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
    AutoFillNextDate(f.grid, false);
    QCOMPARE(f.grid->textMatrix(3, 0), QStringLiteral("2005/04/07"));
    QCOMPARE(f.grid->row(), 3);
    QCOMPARE(f.grid->col(), 0);
    f.grid->setTextMatrix(3, 0, QString());
    AutoFillNextDate(f.grid);
    QCOMPARE(f.grid->textMatrix(3, 0), QStringLiteral("2005/04/01"));

    // On the title row nothing is written: its title stays.
    f.grid->setTextMatrix(0, 0, QStringLiteral("測定日"));
    f.grid->setCurrent(0, 0);
    AutoFillNextDate(f.grid);
    QCOMPARE(f.grid->textMatrix(0, 0), QStringLiteral("測定日"));
    QCOMPARE(f.grid->row(), 0);
}

void CellEditorQTest::hourglassNeverStacks()
{
    SetHourglass(11);
    SetHourglass(11);
    SetHourglass(11);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetHourglass(0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    SetHourglass(0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(CellEditorQTest)
#include "CellEditorQTest.moc"
