#pragma once
// The check marks of a list view as a selection string and back (see SelectionCodes.h).

#include <QString>

class CheckListView;

QString GetCheckedItemCodes(const CheckListView* list);
void SetCheckedItemCodes(CheckListView* list, const QString& codes);
