/*
 * Checks CStringFilter, which holds a list of conditions a text must meet and a second list of
 * conditions it must not meet. Conditions are added with a comparison type, and Judge then tests
 * Buffer against both lists. The list getters show the stored conditions as text, which lets the
 * tests see what was added, cleared or refused.
 */
#include "OvErrorMatchers.h"
#include "OvLibrary/CStringFilter.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace OvLibrary;

namespace {

// The type is a plain number and not the enumeration, so that cases can pass values outside it,
// such as 9.
struct Condition {
    const char* text;
    qint16 type;
};

struct JudgeCase {
    const char* buffer;
    std::vector<Condition> contained;
    std::vector<Condition> notContain;
    bool expected;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.buffer; }

class FilterJudge : public testing::TestWithParam<JudgeCase> {};

TEST_P(FilterJudge, NeedsEveryContainedAndNoNotContainCondition)
{
    const JudgeCase& c = GetParam();
    CStringFilter filter;
    filter.setBuffer(QString::fromUtf8(c.buffer));
    for (const Condition& k : c.contained)
        EXPECT_EQ(filter.AddContained(QString::fromUtf8(k.text), k.type), 0);
    for (const Condition& k : c.notContain)
        EXPECT_EQ(filter.AddNotContain(QString::fromUtf8(k.text), k.type), 0);
    EXPECT_EQ(filter.Judge(), c.expected);
}

// With no conditions, any text passes. In the third case "abc" matches the start, but "def"
// matches the end and is forbidden, so the answer is False.
INSTANTIATE_TEST_SUITE_P(Cases, FilterJudge, testing::Values(
    JudgeCase{"anything", {}, {}, true},
    JudgeCase{"abcdef", {{"abc", esjt前方比較}}, {}, true},
    JudgeCase{"abcdef", {{"abc", esjt前方比較}}, {{"def", esjt後方比較}}, false},
    JudgeCase{"abcdef", {{"abc", esjt前方比較}, {"xyz", esjt含む}}, {}, false},
    JudgeCase{"abcdef", {{"abcdef", esjt完全一致}}, {{"x", esjt含む}}, true},
    JudgeCase{"abcdef", {{"cd", 9}}, {}, true},                    // other types test containment
    JudgeCase{"ＡＢＣ", {{"ABC", esjt含む}}, {}, false}));          // no width folding

TEST(StringFilter, ListsShowTypeDigitsAndTextFromIndexOne)
{
    CStringFilter filter;
    filter.AddContained(QStringLiteral("x"));  // type left out: containment
    filter.AddContained(QStringLiteral("yz"), esjt完全一致);
    filter.AddNotContain(QStringLiteral("w"), -1);
    // The stale entry shows that the getter replaces the list and does not append to it. Index 0
    // stays empty, and an unknown type such as -1 is shown as it was given.
    QStringList list{QStringLiteral("stale")};
    EXPECT_EQ(filter.GetContainedList(list), 0);
    EXPECT_EQ(list, (QStringList{QString(), QStringLiteral("0x"), QStringLiteral("3yz")}));
    EXPECT_EQ(filter.GetNotContainList(list), 0);
    EXPECT_EQ(list, (QStringList{QString(), QStringLiteral("-1w")}));

    // Here False is the normal answer: both lists are empty afterwards, and Judge accepts any text
    // again.
    EXPECT_FALSE(filter.ClearCondition());
    filter.GetContainedList(list);
    EXPECT_EQ(list, QStringList{QString()});
    filter.GetNotContainList(list);
    EXPECT_EQ(list, QStringList{QString()});
    filter.setBuffer(QStringLiteral("q"));
    EXPECT_TRUE(filter.Judge());
}

TEST(StringFilter, LetStringConditionBuildsARecordOnly)
{
    CStringFilter filter;
    const typeStringCondition c = filter.LetStringCondition(QStringLiteral("ab"), esjt後方比較);
    EXPECT_EQ(c, (typeStringCondition{QStringLiteral("ab"), 2}));
    EXPECT_EQ(filter.LetStringCondition(QStringLiteral("ab")).JudgeType, esjt含む);
    QStringList list;
    filter.GetContainedList(list);
    // Only the empty entry at index 0 is there, so building a condition did not add it.
    EXPECT_EQ(list.size(), 1);
}

TEST(StringFilter, The32768thConditionRaisesOverflowAndIsNotAdded)
{
    CStringFilter filter;
    // Fills the list up to 32767, the largest signed 16-bit number. With the empty index 0 the
    // getter then returns 32768 entries, and the last is still "a" because the refused "b" left no
    // trace.
    for (int i = 0; i < 32767; ++i)
        filter.AddContained(QStringLiteral("a"));
    EXPECT_OV_ERROR(filter.AddContained(QStringLiteral("b")), OvError::Overflow);
    QStringList list;
    filter.GetContainedList(list);
    EXPECT_EQ(list.size(), 32768);
    EXPECT_EQ(list.last(), QStringLiteral("0a"));
    EXPECT_EQ(filter.AddNotContain(QStringLiteral("b")), 0);  // the other list is its own
}

} // namespace
