#pragma once
// A report-style list with a check mark at each item. Items are numbered from 1; a number wider
// than its column is shown by the cell text fitting rule, never cut.

#include <QTreeWidget>

class CheckListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CheckListView(QWidget* parent = nullptr);

    void setColumnTitles(const QStringList& titles);
    void removeAllItems();
    // Appends an item with its first column's text; answers the item's number.
    int addItem(const QString& text);
    int itemCount() const { return topLevelItemCount(); }
    QString itemText(int item, int column = 0) const;
    void setItemText(int item, int column, const QString& text);
    bool isChecked(int item) const;
    void setChecked(int item, bool checked);

signals:
    void itemCheckChanged(int item, bool checked);
};
