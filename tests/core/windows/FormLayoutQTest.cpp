// The layout helpers on real windows: the client area grows to its minimum and the controls
// keep their 60-twip gaps around the status bar.

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "KeyedStatusBar.h"
#include "ResizeSub01.h"
#include "Twips.h"

// Expected values are pixels at 15 twips each, so a 60-twip gap is 4 px. The controls are children
// of a window on the stack, which deletes them at the end of the test.
class FormLayoutQTest : public QObject {
    Q_OBJECT
private slots:
    void listWindowGrowsAndKeepsGaps();
    void singleButtonSpansTheGrid();
    void entryWindowClearsMarkersAndPlacesGrid();
    void innerHeightLeavesRoomForTheMenu();
};

void FormLayoutQTest::listWindowGrowsAndKeepsGaps()
{
    QWidget window;
    auto* grid = new FlexGrid(&window);
    auto* ok = new QPushButton(QStringLiteral("ＯＫ"), &window);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &window);
    auto* bar = new KeyedStatusBar(&window);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    // Fixed heights keep the expected positions independent of the style and its fonts.
    bar->setFixedHeight(18);
    ok->setFixedHeight(25);
    cancel->setFixedHeight(25);
    grid->setCols(3);
    grid->setColWidth(0, 3000); // 200 px: the window must be 600 px wide at least
    window.resize(300, 400);

    LayoutListForm(&window, grid, ok, cancel);
    QCOMPARE(window.width(), 600);
    // The width is 600 less two 4 px gaps; the height is 349, so the grid covers rows 0 to 348.
    QCOMPARE(grid->geometry(), QRect(4, 0, 592, 400 - 8 - 18 - 25));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the button starts at
    // 348 + 1 + 4 = 353.
    QCOMPARE(ok->y(), grid->geometry().bottom() + 1 + 4);
    QCOMPARE(cancel->x(), ok->x() + ok->width() + 4);
    QCOMPARE(cancel->width(), ok->width());
    QCOMPARE(bar->geometry().bottom(), 399);
    QCOMPARE(ok->geometry().bottom() + 1 + 4, bar->y());
}

void FormLayoutQTest::singleButtonSpansTheGrid()
{
    QWidget window;
    auto* grid = new FlexGrid(&window);
    auto* close = new QPushButton(QStringLiteral("閉じる"), &window);
    window.resize(500, 400);
    // Passing the same button twice asks for the single-button layout.
    LayoutListForm(&window, grid, close, close);
    QCOMPARE(close->width(), grid->width());
    QCOMPARE(close->x(), grid->x());
}

void FormLayoutQTest::entryWindowClearsMarkersAndPlacesGrid()
{
    QWidget window;
    auto* top = new QLabel(QStringLiteral("top"), &window);
    auto* limit = new QLabel(QStringLiteral("limit"), &window);
    top->setGeometry(0, 60, 13, 13);     // bottom at 73 px
    limit->setGeometry(340, 4, 13, 13);  // right at 353 px
    auto* grid = new FlexGrid(&window);
    auto* ok = new QPushButton(&window);
    auto* cancel = new QPushButton(&window);
    // Only this button is given a height; the layout has to carry it over to the other one.
    ok->setFixedHeight(25);
    window.resize(200, 100);

    LayoutEntryForm(&window, grid, top, limit, ok, cancel);
    QVERIFY(top->text().isEmpty());
    QVERIFY(limit->text().isEmpty());
    // The limit marker ends at 353 px and one gap follows, so the 200 px window has to grow.
    QCOMPARE(window.width(), 357);
    // The row height is read from the grid rather than written as a number, and converted as one
    // sum of three rows.
    const int titleRows = TwipsToPixelsY(3 * grid->rowHeight(0));
    // The 12 is three 4 px gaps; there is no status bar here to add.
    QCOMPARE(window.height(), 73 + 25 + 12 + titleRows);
    QCOMPARE(grid->y(), 77);
    QCOMPARE(cancel->height(), ok->height());
    QCOMPARE(ok->geometry().bottom() + 1 + 4, window.height());
}

void FormLayoutQTest::innerHeightLeavesRoomForTheMenu()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ファイル"));
    window.setCentralWidget(new QWidget);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Measured after the window is exposed, when its layout has given the menu bar a real height;
    // that height varies with style and font.
    const int menu = window.menuBar()->height();
    QVERIFY(menu > 0);

    SetFormInnerHeight(&window, 3000); // 200 px below the menu bar
    QCOMPARE(window.height(), 200 + menu);
    QCOMPARE(window.width(), 400);

    window.showMaximized();
    const int maximised = window.height();
    // 1500 twips would mean 100 px below the menu, so a wrongly applied height would show.
    SetFormInnerHeight(&window, 1500); // not in normal state: left alone
    QCOMPARE(window.height(), maximised);
}

QTEST_MAIN(FormLayoutQTest)
#include "FormLayoutQTest.moc"
