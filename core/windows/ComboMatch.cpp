/*
 * Linear search over whole texts or prefixes; the first match wins.
 */
#include "ComboMatch.h"

int FindComboMatch(const QStringList& items, const QString& text, int n)
{
    // left(n) keeps a shorter text whole, so with n = 3 "ab" matches "ab" but not "abc".
    const QString wanted = n > 0 ? text.left(n) : text;
    for (int i = 0; i < items.size(); ++i) {
        const QString& item = items[i];
        if ((n > 0 ? item.left(n) : item) == wanted)
            return i;
    }
    return -1;
}
