#pragma once
// The graph-kind items, and the check marks of a list view as a selection string and back
// (see SelectionCodes.h).

#include <QString>
#include <cstdint>

class CheckListView;
class QComboBox;

// Appends the name of graph kind n (0 to 6) and keeps n as the item's value.
void AddGraphTypeItem(QComboBox* combo, int32_t n);

QString GetCheckedItemCodes(const CheckListView* list);
void SetCheckedItemCodes(CheckListView* list, const QString& codes);
