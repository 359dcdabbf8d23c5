/*
 * Checks how CTagString reads and writes named elements kept one after another in a single string,
 * its Tag. Two parameterised suites turn UTF-8 literals into QString and compare both the answer
 * and the Tag left behind, so a call that returns the right text but stores another fails. The
 * last tests cover the call that sets Tag first and the 16-bit limit on character positions.
 */
#include "OvErrorMatchers.h"
#include "OvLibrary/CTagString.h"

#include <gtest/gtest.h>
#include <ostream>

using OvLibrary::CTagString;
using OvLibrary::OvError;

namespace {

struct SetCase {
    const char* tag;
    const char* name;
    const char* value;
    const char* expectedTag;
};

// GoogleTest finds this by argument-dependent lookup and prints the case as text in a failure
// instead of raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.tag << " " << c.name << "=" << c.value; }

class TagSet : public testing::TestWithParam<SetCase> {};

TEST_P(TagSet, ReplacesTheFirstElementByOneAtTheEnd)
{
    const SetCase& c = GetParam();
    CTagString tags;
    tags.setTag(QString::fromUtf8(c.tag));
    const QString result = tags.SetTagString(QString::fromUtf8(c.name), QString::fromUtf8(c.value));
    EXPECT_EQ(result, QString::fromUtf8(c.expectedTag));
    EXPECT_EQ(tags.Tag(), result);
}

// Replacing moves an element: setting a to 9 where a is 1 and b is 2 leaves b first and a last, so
// the order is not kept.
INSTANTIATE_TEST_SUITE_P(Cases, TagSet, testing::Values(
    SetCase{"<a>1</a><b>2</b>", "a", "9", "<b>2</b><a>9</a>"},
    SetCase{"<a>1</a>", "c", "", "<a>1</a>"},                       // empty value, missing name
    SetCase{"<a>1</a>", "c", "3", "<a>1</a><c>3</c>"},
    SetCase{"<a>1</a><b>2</b>", "a", "", "<b>2</b>"},               // empty value deletes
    SetCase{"<a>1</a><a>2</a>", "a", "3", "<a>2</a><a>3</a>"},      // only the first is replaced
    SetCase{"<ab>1</ab>", "a", "2", "<ab>1</ab><a>2</a>"},          // a is no part of ab
    SetCase{"</a><a>1</a>", "a", "2", "</a><a>1</a><a>2</a>"},      // first close before first open
    SetCase{"<名前>山田</名前>", "名前", "佐藤", "<名前>佐藤</名前>"},
    SetCase{"<A>1</A>", "a", "2", "<A>1</A><a>2</a>"}));            // names are case-sensitive

struct GetCase {
    const char* tag;
    const char* name;
    const char* expected;
};

void PrintTo(const GetCase& c, std::ostream* os) { *os << c.tag << " " << c.name; }

class TagGet : public testing::TestWithParam<GetCase> {};

TEST_P(TagGet, ReadsTheFirstElement)
{
    const GetCase& c = GetParam();
    CTagString tags;
    const QString tag = QString::fromUtf8(c.tag);
    EXPECT_EQ(tags.GetTagString2(tag, QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    EXPECT_EQ(tags.Tag(), tag);  // reading never changes Tag
}

// A missing name and an empty element both read as an empty string; the answer alone does not tell
// them apart.
INSTANTIATE_TEST_SUITE_P(Cases, TagGet, testing::Values(
    GetCase{"<a>1</a><b>2</b>", "b", "2"},
    GetCase{"<a></a>", "a", ""},
    GetCase{"<a>1</a>", "x", ""},
    GetCase{"<ab>1</ab>", "a", ""},
    GetCase{"</a><a>1</a>", "a", ""},
    GetCase{"<a> x <y> </a>", "a", " x <y> "}));

TEST(TagString, SetTagString2ReplacesTagFirst)
{
    CTagString tags;
    tags.setTag(QStringLiteral("<z>0</z>"));
    // The z element set before is discarded, since the first argument becomes the Tag that b is
    // appended to.
    EXPECT_EQ(tags.SetTagString2(QStringLiteral("<a>1</a>"), QStringLiteral("b"), QStringLiteral("2")),
              QStringLiteral("<a>1</a><b>2</b>"));
    EXPECT_EQ(tags.Tag(), QStringLiteral("<a>1</a><b>2</b>"));
}

TEST(TagString, AMarkBeyondThe16BitRangeRaisesOverflowAndKeepsTag)
{
    CTagString tags;
    // Positions count from 1, so after 32767 fillers the opening mark starts at 32768, one more
    // than 16 signed bits hold.
    const QString tag = QString(32767, QLatin1Char('x')) + QStringLiteral("<a>1</a>");
    tags.setTag(tag);
    EXPECT_OV_ERROR(tags.GetTagString(QStringLiteral("a")), OvError::Overflow);
    EXPECT_OV_ERROR(tags.SetTagString(QStringLiteral("a"), QStringLiteral("2")), OvError::Overflow);
    EXPECT_EQ(tags.Tag(), tag);

    // A mark that starts at character 32767 is still in range.
    tags.setTag(QString(32766, QLatin1Char('x')) + QStringLiteral("<a>1</a>"));
    EXPECT_OV_ERROR(tags.GetTagString(QStringLiteral("a")), OvError::Overflow);  // its close is not
    // After 32763 fillers the opening mark takes 32764 to 32766 and the closing one starts at
    // 32767, the last position allowed.
    tags.setTag(QString(32763, QLatin1Char('x')) + QStringLiteral("<a></a>"));
    EXPECT_EQ(tags.GetTagString(QStringLiteral("a")), QString());
}

} // namespace
