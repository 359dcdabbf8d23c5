#include <gtest/gtest.h>

#include "ComboMatch.h"

TEST(ComboMatch, MatchesByPrefixOrWholeText)
{
    const QStringList items = {QStringLiteral("  12 東観測所"), QStringLiteral("  12 西"), QStringLiteral("1234"),
                               QStringLiteral("ABC"), QStringLiteral("ＡＢＣ")};
    EXPECT_EQ(FindComboMatch(items, QStringLiteral("  12 どこでも"), 4), 0); // first four characters only
    EXPECT_EQ(FindComboMatch(items, QStringLiteral("1234"), 0), 2);
    EXPECT_EQ(FindComboMatch(items, QStringLiteral("123"), 0), -1);          // whole text must match
    EXPECT_EQ(FindComboMatch(items, QStringLiteral("abc"), 0), -1);          // case counts
    EXPECT_EQ(FindComboMatch(items, QStringLiteral("ＡＢＣ"), 0), 4);        // full width is its own text
    EXPECT_EQ(FindComboMatch({}, QStringLiteral("x"), 0), -1);
}
