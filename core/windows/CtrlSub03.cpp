/*
 * Carries the ticks of a check list to and from a code text by way of a flag vector, and adds
 * named graph kinds to combos.
 */
#include "CtrlSub03.h"

#include <QComboBox>

#include "CheckListView.h"
#include "GraphTypeNames.h"
#include "SelectionCodes.h"

QString GetCheckedItemCodes(const CheckListView* list)
{
    if (!list)
        return QString();
    // Items count from 1, so the vector has one element more and element 0 stays false.
    std::vector<bool> chosen(static_cast<size_t>(list->itemCount()) + 1, false);
    for (int i = 1; i <= list->itemCount(); ++i)
        chosen[static_cast<size_t>(i)] = list->isChecked(i);
    return EncodeSelection(chosen);
}

void SetCheckedItemCodes(CheckListView* list, const QString& codes)
{
    if (!list)
        return;
    const std::vector<bool> chosen = DecodeSelection(codes, list->itemCount());
    // Every item is set, so ticks the codes do not name are removed.
    for (int i = 1; i <= list->itemCount(); ++i)
        list->setChecked(i, chosen[static_cast<size_t>(i)]);
}

void AddGraphTypeItem(QComboBox* combo, int32_t n)
{
    // An n outside the name table adds nothing; otherwise n is also stored as the item's data.
    if (combo && n >= 0 && n < static_cast<int32_t>(GraphTypeNames.size()))
        combo->addItem(GraphTypeNames[static_cast<size_t>(n)], n);
}
