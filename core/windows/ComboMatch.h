#pragma once
// Which combo item a text selects: with n > 0 the first item whose first n characters equal
// the text's first n characters, with n = 0 the first item equal to the text; -1 for none.
// Characters compare exactly (case and full or half width count).

#include <QStringList>

int FindComboMatch(const QStringList& items, const QString& text, int n);
