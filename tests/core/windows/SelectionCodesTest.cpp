/*
 * Checks the text form of a multiple selection in both directions. Items are numbered from 1 and
 * written as hexadecimal codes: two digits up to 255, then wider codes behind a marker character.
 * The helpers turn item lists into flag vectors and back so that expectations can be written as
 * plain item numbers. A table of older strings pins down how odd lengths, bad digits and numbers
 * beyond the list are read.
 */
#include <gtest/gtest.h>

#include "SelectionCodes.h"

namespace {

// Flags are indexed by item number, so there is one slot more than items and slot 0 stays false.
// The listed items must lie in 0 to count, since the index is not checked.
std::vector<bool> chosenItems(int count, std::initializer_list<int> items)
{
    std::vector<bool> v(static_cast<size_t>(count) + 1, false);
    for (int i : items)
        v[static_cast<size_t>(i)] = true;
    return v;
}

// Starts at 1 because slot 0 belongs to no item.
std::vector<int> itemsOf(const std::vector<bool>& chosen)
{
    std::vector<int> items;
    for (size_t i = 1; i < chosen.size(); ++i)
        if (chosen[i])
            items.push_back(static_cast<int>(i));
    return items;
}

TEST(SelectionCodes, WritesTwoDigitCodesInItemOrder)
{
    EXPECT_EQ(EncodeSelection(chosenItems(12, {1, 3, 12})), QStringLiteral("01030C"));
    EXPECT_EQ(EncodeSelection(chosenItems(300, {255})), QStringLiteral("FF"));
}

TEST(SelectionCodes, AllNoneAndEmptyListGiveTheEmptyString)
{
    EXPECT_EQ(EncodeSelection(chosenItems(3, {1, 2, 3})), QString());
    // Choosing nothing and choosing everything give the same text, and reading it back means
    // everything, so an empty choice does not survive a round trip.
    EXPECT_EQ(EncodeSelection(chosenItems(3, {})), QString());
    EXPECT_EQ(EncodeSelection(chosenItems(0, {})), QString());
    EXPECT_EQ(itemsOf(DecodeSelection(QString(), 3)), (std::vector<int>{1, 2, 3}));
}

TEST(SelectionCodes, ItemsAbove255RoundTrip)
{
    const std::vector<bool> chosen = chosenItems(70000, {1, 255, 256, 4096, 32767, 65535, 65536, 70000});
    const QString codes = EncodeSelection(chosen);
    // '#' leads four digits for 256 to 65535 and '%' eight digits above that. Item 70000 lies past
    // this prefix and is covered by the round trip below.
    EXPECT_TRUE(codes.startsWith(QStringLiteral("01FF#0100#1000#7FFF#FFFF%00010000")));
    EXPECT_EQ(DecodeSelection(codes, 70000), chosen);
}

struct OldString {
    const char* codes;
    int itemCount;
    std::vector<int> items;
};

void PrintTo(const OldString& c, std::ostream* os) { *os << '"' << c.codes << "\" of " << c.itemCount; }

class OldStrings : public ::testing::TestWithParam<OldString> {};

// Strings written before the wide codes existed keep their meaning.
TEST_P(OldStrings, ReadAsBefore)
{
    const OldString& c = GetParam();
    EXPECT_EQ(itemsOf(DecodeSelection(QString::fromLatin1(c.codes), c.itemCount)), c.items) << c.codes;
}

// The number of codes is half the length with halves rounded to even: 3 characters give 1.5, so 2
// codes; 5 give 2.5, so 2; 1 gives 0.5, so none.
INSTANTIATE_TEST_SUITE_P(SelectionCodes, OldStrings,
                         ::testing::Values(OldString{"020905", 5, {2, 5}},     // 9 is beyond the list
                                           OldString{"0102", 300, {1, 2}},
                                           OldString{"ABC", 200, {12, 171}},  // 3 characters: two codes, "C" alone
                                           OldString{"0102C", 20, {1, 2}},    // 5 characters: the last is ignored
                                           OldString{"C", 20, {}},            // half a code rounds to none
                                           OldString{"0a1G", 20, {1, 10}},    // lower case; reading stops at "G"
                                           OldString{"00ZZ03", 5, {3}},       // 0 and non-hex pairs are ignored
                                           OldString{"0100", 300, {1}}));     // "00" never meant item 256

TEST(SelectionCodes, BrokenWideCodeIsIgnoredNotMisread)
{
    // The bad code "#01G0" is skipped at its full width, so reading resumes at "02".
    EXPECT_EQ(itemsOf(DecodeSelection(QStringLiteral("01#01G002"), 300)), (std::vector<int>{1, 2}));
    // A wide code cut short yields nothing; its "01" must not be taken for item 1.
    EXPECT_EQ(itemsOf(DecodeSelection(QStringLiteral("#01"), 300)), (std::vector<int>{}));
}

TEST(SelectionCodes, StoredStringsAreTrimmedFirst)
{
    // Untrimmed, the leading space would shift the pairs to " 0", "10" and "2 ".
    EXPECT_EQ(itemsOf(DecodeStoredSelection(QStringLiteral(" 0102 "), 5)), (std::vector<int>{1, 2}));
}

} // namespace
