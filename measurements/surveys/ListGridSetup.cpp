/*
 * Turns a table of column descriptions into a grid's title row and column settings, finds menu
 * separators by object name, and ties the wait cursor to an object's lifetime.
 */
#include "ListGridSetup.h"

#include "CtrlSub01.h"
#include "FlexGrid.h"
#include "ItemListGrid.h"

#include <QAction>
#include <QRegularExpression>

void SetUpListGrid(FlexGrid* grid, std::span<const ListColumn> columns, int32_t backColor)
{
    grid->setCols(int(columns.size()));
    // One row leaves just the title row; the caller adds the data rows afterwards.
    grid->setRows(1);
    grid->setFixedCols(1);
    grid->setBackColor(backColor);
    for (int c = 0; c < int(columns.size()); ++c) {
        const ListColumn& column = columns[c];
        grid->setTextMatrix(0, c, QString::fromUtf16(column.header));
        if (column.width > 0) grid->setColWidth(c, column.width);
        grid->setColFormat(c, QString::fromUtf16(column.format));
        grid->setColAlignment(c, column.alignment);
    }
    HighlightCurrentRow(grid);
}

void MakeNamedSeparators(QWidget* window)
{
    // Matches mnuEditBar0 but not mnuEditBar, which lacks the digits. Being static, the pattern is
    // compiled once.
    static const QRegularExpression separatorName(QStringLiteral("^mnuEd[a-z]+Bar\\d+$"));
    for (QAction* action : window->findChildren<QAction*>())
        if (separatorName.match(action->objectName()).hasMatch()) action->setSeparator(true);
}

WaitCursor::WaitCursor() { SetHourglass(11); }
// Runs on every way out of the scope, so early returns need no reset of their own.
WaitCursor::~WaitCursor() { SetHourglass(0); }
