// Lengths, replacing, counting, splitting and line counting of texts.
#include "StringSub01.h"
#include "StringSub02.h"

#include <gtest/gtest.h>

namespace {

QString u(const char16_t* text) { return QString::fromUtf16(text); }

TEST(TextLengthTest, CountsNarrowedAndCodePageLengths) {
    // Full-width blanks are trimmed like ordinary ones, so only the letter counts, and a text of
    // blanks alone has length 0.
    EXPECT_EQ(NarrowTrimLength(u(u"　ａ　")), 1);
    EXPECT_EQ(NarrowTrimLength(u(u"　　")), 0);
    EXPECT_EQ(NarrowTrimLength(u(u"ガ")), 2);  // a voiced kana narrows to two characters
    // Full-width kana and kanji take two bytes each, Latin letters and half-width kana one, which
    // makes 7 bytes for 5 characters.
    EXPECT_EQ(AnsiByteLength(u(u"ab\u30A2漢ｱ")), 1 + 1 + 2 + 2 + 1);
    EXPECT_EQ(AnsiByteLength(QString()), 0);
}

TEST(ReplaceAndCountTest, WorkLeftToRight) {
    EXPECT_EQ(ReplaceAll(QStringLiteral("12.30.5"), QStringLiteral("."), QStringLiteral(":")), QStringLiteral("12:30:5"));
    // Inserted text is not searched again. Otherwise replacing "a" by "aa" would keep finding new
    // matches and never end.
    EXPECT_EQ(ReplaceAll(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaa"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("Ab"));
    // An empty search text matches nowhere: the text stays unchanged here, and the count below is
    // 0.
    EXPECT_EQ(ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    // Overlapping matches count: "aa" is found in "aaa" at the first and at the second character.
    EXPECT_EQ(CountOccurrences(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("1:2:3"), QStringLiteral(":")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("ab"), QStringLiteral("abc")), 0);
    EXPECT_EQ(CountOccurrences(QStringLiteral("ab"), QString()), 0);
}

TEST(FindLineBreakMarkTest, PrefersTheSlashMark) {
    // Positions start at 1, and 0 means no mark. The slash mark at 6 wins over the double blank at
    // 3. Without one, a pair of ordinary blanks at 6 wins over a full-width pair at 3, though it
    // comes later. Single blanks are no mark.
    EXPECT_EQ(FindLineBreakMark(u(u"ab  c/\\d")), 6);
    EXPECT_EQ(FindLineBreakMark(u(u"ab　　c  d")), 6);
    EXPECT_EQ(FindLineBreakMark(u(u"ab　　c")), 3);
    EXPECT_EQ(FindLineBreakMark(u(u"a b　c")), 0);
}

TEST(SplitTextTest, SplitsALoggerLineIntoOneBasedItems) {
    QStringList fields;
    for (int i = 1; i <= 31; ++i) fields << QString::number(i);
    QStringList items;
    // The returned count leaves out the unused item 0, so the list is one longer than the count.
    ASSERT_EQ(SplitText(fields.join(QLatin1Char(',')), QStringLiteral(","), items), 31);
    EXPECT_EQ(items.size(), 32);
    EXPECT_EQ(items[1], QStringLiteral("1"));
    EXPECT_EQ(items[31], QStringLiteral("31"));
}

TEST(SplitTextTest, KeepsBlanksBeforeADelimiterOnly) {
    QStringList items{QStringLiteral("old")};
    // Leading blanks go from every item, but the blank in "a " stays because a delimiter follows
    // it; the last item loses its trailing blanks too. Two delimiters in a row give an empty item,
    // and the old content of the list is dropped.
    ASSERT_EQ(SplitText(QStringLiteral("  a ,  b,,c  "), QStringLiteral(","), items), 4);
    EXPECT_EQ(items, (QStringList{QString(), QStringLiteral("a "), QStringLiteral("b"), QString(), QStringLiteral("c")}));
    ASSERT_EQ(SplitText(QStringLiteral("  no delimiter  "), QStringLiteral(","), items), 1);
    EXPECT_EQ(items[1], QStringLiteral("no delimiter"));
    ASSERT_EQ(SplitText(QStringLiteral("a<>b"), QStringLiteral("<>"), items), 2);
    EXPECT_EQ(items[2], QStringLiteral("b"));
}

TEST(SplitTextTest, StopsAtFiveHundredItems) {
    QStringList fields;
    for (int i = 1; i <= 600; ++i) fields << QString::number(i);
    QStringList items;
    // Splitting ends at 500 items, and the last one keeps the whole rest with its delimiters, so
    // fields 500 to 600 stay together in it.
    ASSERT_EQ(SplitText(fields.join(QLatin1Char(',')), QStringLiteral(","), items), 500);
    EXPECT_EQ(items[499], QStringLiteral("499"));
    EXPECT_TRUE(items[500].startsWith(QStringLiteral("500,501,")));
}

TEST(CountTextLinesTest, CountsLineEnds) {
    // "\r\n" is one line end, but "\n\r" is two, which gives three lines for "a\n\rb". A line end
    // at the very end opens no further line, and an empty text still counts as one line.
    const std::pair<const char*, int> cases[] = {
        {"a\r\nb", 2}, {"a\n\n", 2}, {"", 1}, {"a\rb\nc", 3}, {"a\r\n", 1}, {"\r\n\r\n", 2}, {"a\n\rb", 3}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(CountTextLines(QString::fromLatin1(text)), lines) << text;
}

TEST(CountFirstLineFieldsTest, CountsTabsOfTheFirstLine) {
    // The count is the tabs of the first line plus one, so a lone tab separates two empty fields.
    // An empty first line gives 0, not 1, whatever follows it.
    const std::pair<const char*, int> cases[] = {
        {"x\ty\r\nz", 2}, {"\r\nabc", 0}, {"", 0}, {"a\tb\tc", 3}, {"a\nb\tc", 1}, {"\t", 2}};
    for (const auto& [text, fields] : cases) EXPECT_EQ(CountFirstLineFields(QString::fromLatin1(text)), fields) << text;
}

}  // namespace
