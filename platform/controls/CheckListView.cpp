/*
 * Presents a tree widget as a flat check list whose callers count items from 1 while Qt counts
 * rows from 0. The item methods subtract one, and a number with no item reads as empty or
 * unchecked and ignores writes. Check changes are reported through itemChanged, whether the user
 * or setChecked made them.
 */
#include "CheckListView.h"

#include "FittingItemDelegate.h"

#include <QHeaderView>

CheckListView::CheckListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setItemDelegate(new FittingItemDelegate(this));
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int column) {
        if (column == 0)
            emit itemCheckChanged(indexOfTopLevelItem(it) + 1, it->checkState(0) == Qt::Checked);
    });
}

void CheckListView::setColumnTitles(const QStringList& titles)
{
    setColumnCount(static_cast<int>(titles.size()));
    setHeaderLabels(titles);
}

void CheckListView::removeAllItems() { clear(); }

int CheckListView::addItem(const QString& text)
{
    // The item joins the list in its constructor, so setting its check mark below already raises
    // itemCheckChanged.
    auto* it = new QTreeWidgetItem(this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(0, Qt::Unchecked);
    it->setText(0, text);
    return topLevelItemCount();
}

QString CheckListView::itemText(int item, int column) const
{
    const QTreeWidgetItem* it = topLevelItem(item - 1);
    return it ? it->text(column) : QString();
}

void CheckListView::setItemText(int item, int column, const QString& text)
{
    if (QTreeWidgetItem* it = topLevelItem(item - 1)) {
        // Text in a column the list lacks would not show: column 3 in a two-column list widens it
        // to four.
        if (column >= columnCount())
            setColumnCount(column + 1);
        it->setText(column, text);
    }
}

bool CheckListView::isChecked(int item) const
{
    const QTreeWidgetItem* it = topLevelItem(item - 1);
    return it && it->checkState(0) == Qt::Checked;
}

void CheckListView::setChecked(int item, bool checked)
{
    if (QTreeWidgetItem* it = topLevelItem(item - 1))
        it->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}
