// The grid's data rows in another order: a sort by a title click (announced before the rows
// move, the cursor keeping its row number) and a data row dragged to another place.

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "FlexGrid.h"

namespace {

// Three data rows; column 0 holds the row's name, column 1 a key, column 2 a remark.
void fillThreeRows(FlexGrid& grid)
{
    grid.setCols(3);
    grid.setRows(4);
    grid.setTextMatrix(0, 0, QStringLiteral("No"));
    grid.setTextMatrix(0, 1, QStringLiteral("ID"));
    grid.setTextMatrix(0, 2, QStringLiteral("調査名称"));
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QStringList keys{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")};
    for (int r = 1; r <= 3; ++r) {
        grid.setTextMatrix(r, 0, names[r - 1]);
        grid.setTextMatrix(r, 1, keys[r - 1]);
        grid.setTextMatrix(r, 2, names[r - 1] + QStringLiteral("地区"));
    }
}

QString columnOrder(const FlexGrid& grid, int col)
{
    QString order;
    for (int r = 1; r < grid.rows(); ++r)
        order += grid.textMatrix(r, col);
    return order;
}

QPoint cellCenter(const FlexGrid& grid, int row, int col)
{
    return grid.visualRect(grid.model()->index(row - 1, col)).center();
}

} // namespace

class GridRowOrderQTest : public QObject {
    Q_OBJECT
private slots:
    void titleClickAnnouncesTheSortFromTheRowCurrentBeforeIt();
    void draggedRowMovesWithAllItsCells_data();
    void draggedRowMovesWithAllItsCells();
    void rowsStayWithoutDragging();
    void moveRowIgnoresRowsOutsideTheData();
};

void GridRowOrderQTest::titleClickAnnouncesTheSortFromTheRowCurrentBeforeIt()
{
    FlexGrid grid;
    fillThreeRows(grid);
    grid.setSortOnHeaderClick(true);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrent(1, 0); // "a", key 10
    QStringList seenBefore;
    connect(&grid, &FlexGrid::beforeSort, &grid,
            [&](int col) { seenBefore << QStringLiteral("%1:%2").arg(col).arg(grid.textMatrix(grid.row(), 1)); });
    QSignalSpy after(&grid, &FlexGrid::afterSort);

    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(seenBefore, QStringList{QStringLiteral("1:10")});
    QCOMPARE(after.count(), 1);
    QCOMPARE(columnOrder(grid, 1), QStringLiteral("910100"));
    // The cursor keeps its row number and now stands on the survey the sort put there.
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.currentRow(), 0);
    QCOMPARE(grid.text(), QStringLiteral("b"));
    QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("ID"));

    // The second click sorts the other way, announced from the new current row.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(seenBefore.last(), QStringLiteral("1:9"));
    QCOMPARE(columnOrder(grid, 1), QStringLiteral("100109"));
}

void GridRowOrderQTest::draggedRowMovesWithAllItsCells_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("dropAt"); // "row N", "title", "below", "outside"
    QTest::addColumn<QString>("order");  // column 0 afterwards
    QTest::addColumn<int>("to");         // rowMoved's second argument; 0: no move
    QTest::newRow("first onto the last") << 1 << "row 3" << "bca" << 3;
    QTest::newRow("last onto the first") << 3 << "row 1" << "cab" << 1;
    QTest::newRow("middle onto the title row goes first") << 2 << "title" << "bac" << 1;
    QTest::newRow("first below the last row goes last") << 1 << "below" << "bca" << 3;
    QTest::newRow("a drop outside the cells moves nothing") << 2 << "outside" << "abc" << 0;
    QTest::newRow("a drop on its own row moves nothing") << 2 << "row 2" << "abc" << 0;
}

void GridRowOrderQTest::draggedRowMovesWithAllItsCells()
{
    QFETCH(int, from);
    QFETCH(QString, dropAt);
    QFETCH(QString, order);
    QFETCH(int, to);
    FlexGrid grid;
    fillThreeRows(grid);
    grid.setCellBackColor(from, 2, 0xC0FFFF);
    grid.setRowDragging(true);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy moved(&grid, &FlexGrid::rowMoved);
    const QString draggedName = grid.textMatrix(from, 0);

    QPoint drop;
    if (dropAt == QLatin1String("title"))
        drop = QPoint(20, -grid.horizontalHeader()->height() / 2);
    else if (dropAt == QLatin1String("below"))
        drop = QPoint(20, grid.viewport()->height() - 3);
    else if (dropAt == QLatin1String("outside"))
        drop = QPoint(grid.viewport()->width() + 40, 10);
    else
        drop = cellCenter(grid, dropAt.mid(4).toInt(), 0);

    QWidget* viewport = grid.viewport();
    const QPoint start = cellCenter(grid, from, 0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(0, (drop.y() > start.y() ? 1 : -1) * 12));
    QTest::mouseMove(viewport, drop);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);

    QCOMPARE(columnOrder(grid, 0), order);
    QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("No"));
    if (to == 0) {
        QCOMPARE(moved.count(), 0);
        return;
    }
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), from);
    QCOMPARE(moved.at(0).at(1).toInt(), to);
    // Every cell of the row went with it, its colour included, and it is the current row.
    QCOMPARE(grid.textMatrix(to, 2), draggedName + QStringLiteral("地区"));
    QCOMPARE(grid.cellBackColor(to, 2), 0xC0FFFF);
    QCOMPARE(grid.row(), to);
    QCOMPARE(grid.currentRow(), to - 1);
}

void GridRowOrderQTest::rowsStayWithoutDragging()
{
    FlexGrid grid;
    fillThreeRows(grid);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy moved(&grid, &FlexGrid::rowMoved);
    QWidget* viewport = grid.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(grid, 1, 0));
    QTest::mouseMove(viewport, cellCenter(grid, 3, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(grid, 3, 0));
    QCOMPARE(columnOrder(grid, 0), QStringLiteral("abc"));
    QCOMPARE(moved.count(), 0);
}

void GridRowOrderQTest::moveRowIgnoresRowsOutsideTheData()
{
    FlexGrid grid;
    fillThreeRows(grid);
    grid.setCurrent(3, 1);
    QSignalSpy moved(&grid, &FlexGrid::rowMoved);
    for (const auto& [from, to] : {std::pair{0, 2}, {2, 0}, {4, 1}, {1, 4}, {-1, 2}})
        grid.moveRow(from, to);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(columnOrder(grid, 0), QStringLiteral("abc"));
    // A row moved past the current one shifts the cursor with the row it stands on.
    grid.moveRow(1, 3);
    QCOMPARE(columnOrder(grid, 0), QStringLiteral("bca"));
    QCOMPARE(grid.row(), 2); // still on "c"
    QCOMPARE(grid.textMatrix(grid.row(), 0), QStringLiteral("c"));
    grid.setCurrent(3, 1); // "a"
    grid.moveRow(2, 1);    // "c" before "b"; "a" stays last
    QCOMPARE(grid.row(), 3);
    grid.setCurrent(2, 1); // "b"
    grid.moveRow(1, 3);    // "c" to the end: "b" moves up
    QCOMPARE(columnOrder(grid, 0), QStringLiteral("bac"));
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.text(), QStringLiteral("9"));
}

QTEST_MAIN(GridRowOrderQTest)
#include "GridRowOrderQTest.moc"
