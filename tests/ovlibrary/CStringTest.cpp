/*
 * Checks the text functions of CString: comparing, measuring, reading dates, splitting, formatting
 * and extracting links. Several of them work on Buffer: Compare tests it, TrimLen and CDate2 fall
 * back to it when no text is given, and PrintF and Format1 leave their result in it. StrDivide and
 * ExStr fill a list from index 1 and answer the number of parts. Most functions are driven by a
 * table of cases; the separate tests cover the limits and what stays unchanged after an error.
 */
#include "OvErrorMatchers.h"
#include "OvLibrary/CString.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <ostream>

using OvLibrary::CString;
using OvLibrary::OvError;

namespace {

// What CDate2 answers when the text holds no date. It differs from 0, and EXPECT_DOUBLE_EQ tells
// the two apart because it allows only a few units in the last place.
constexpr double NoDate = 1e-20;

QString u(const char* text) { return QString::fromUtf8(text); }

TEST(StringClass, VersionText)
{
    EXPECT_EQ(CString().Version(), QStringLiteral("VER.:1.00"));
}

struct CompareCase {
    const char* buffer;
    const char* text;
    qint16 type;
    bool expected;
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.buffer << " ~ " << c.text << " #" << c.type; }

class StringCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(StringCompare, IsExact)
{
    const CompareCase& c = GetParam();
    CString s;
    s.setBuffer(u(c.buffer));
    EXPECT_EQ(s.Compare(u(c.text), c.type), c.expected);
}

// Type 1 compares the start, 2 the end, 3 the whole text, and other numbers look for the text
// anywhere. An empty text is found in and at the start of any Buffer, but equals only an empty
// one.
INSTANTIATE_TEST_SUITE_P(Cases, StringCompare, testing::Values(
    CompareCase{"abc", "abcd", 1, false},   // longer than Buffer
    CompareCase{"abc", "abc", 1, true},
    CompareCase{"abcdef", "abc", 1, true},
    CompareCase{"abcdef", "abc", 2, false},
    CompareCase{"abcdef", "def", 2, true},
    CompareCase{"ab", "xab", 2, false},
    CompareCase{"abcdef", "abcdef", 3, true},
    CompareCase{"abcdef", "abcde", 3, false},
    CompareCase{"abcdef", "cde", 0, true},
    CompareCase{"abcdef", "cde", -7, true}, // any other type: containment
    CompareCase{"abc", "", 0, true},
    CompareCase{"abc", "", 1, true},
    CompareCase{"abc", "", 3, false},
    CompareCase{"", "", 3, true},
    CompareCase{"abc", "ABC", 0, false},    // case-sensitive
    CompareCase{"ＡＢＣ", "ABC", 0, false}));  // no width folding

TEST(StringClass, CompareWithoutATypeTestsContainment)
{
    CString s;
    s.setBuffer(QStringLiteral("xabcx"));
    EXPECT_TRUE(s.Compare(QStringLiteral("abc")));
}

struct TrimLenCase {
    const char* text;
    qint32 expected;
};

void PrintTo(const TrimLenCase& c, std::ostream* os) { *os << c.text; }

class StringTrimLen : public testing::TestWithParam<TrimLenCase> {};

TEST_P(StringTrimLen, CountsNarrowedTrimmedCharacters)
{
    EXPECT_EQ(CString().TrimLen(u(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringTrimLen, testing::Values(
    TrimLenCase{"　ＡＢ　", 2},   // full-width blanks trim once narrowed
    TrimLenCase{"  ab  ", 2},
    TrimLenCase{"ガギ", 4},       // a voiced kana is two half-width characters
    TrimLenCase{"\tab\t", 4},     // tabs are no blanks
    TrimLenCase{"漢字", 2},
    TrimLenCase{"   ", 0}));

TEST(StringClass, TrimLenAndCDate2FallBackToBuffer)
{
    CString s;
    s.setBuffer(QStringLiteral(" ２００５/3/12 "));
    // Narrowed and trimmed, Buffer is "2005/3/12", which has 9 characters.
    EXPECT_EQ(s.TrimLen(), 9);
    // Dates are day numbers counted from 30 December 1899, so 12 March 2005 is 38423.
    EXPECT_DOUBLE_EQ(s.CDate2(), 38423.0);
    EXPECT_EQ(s.TrimLen(QStringLiteral("ab")), 2);
}

struct DateCase {
    const char* text;
    double expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.text; }

class StringCDate2 : public testing::TestWithParam<DateCase> {};

TEST_P(StringCDate2, ReadsYearMonthDayOrNoValue)
{
    CString s;
    // Buffer holds a valid date on purpose: if a case without a date fell back to it, the result
    // would be that date and not NoDate.
    s.setBuffer(QStringLiteral("2001/1/1"));  // not used: the text is given
    EXPECT_DOUBLE_EQ(s.CDate2(u(GetParam().text)), GetParam().expected);
}

// The time is the fraction of the day: 18:00 adds 0.75, and 6:00 without a date is 0.25 alone. A
// day that doesn't exist, such as 30 February, gives no value and does not roll over into March.
INSTANTIATE_TEST_SUITE_P(Cases, StringCDate2, testing::Values(
    DateCase{"2005/3/12", 38423.0},
    DateCase{"2005-03-12 18:00", 38423.75},
    DateCase{"6:00", 0.25},
    DateCase{"no date", NoDate},
    DateCase{"2005/2/30", NoDate},
    DateCase{"　　", NoDate}));

struct DivideCase {
    const char* text;
    const char* separator;
    QStringList expected;  // index 0 included
};

void PrintTo(const DivideCase& c, std::ostream* os) { *os << c.text; }

class StringDivide : public testing::TestWithParam<DivideCase> {};

TEST_P(StringDivide, SplitsIntoPartsFromIndexOne)
{
    const DivideCase& c = GetParam();
    CString s;
    s.setBuffer(QStringLiteral("buffer is never split"));
    // Two stale entries show that the old content of the list is dropped, even where the result is
    // shorter.
    QStringList parts{QStringLiteral("stale"), QStringLiteral("stale")};
    // The answer counts the parts without the empty entry at index 0, hence the size less one.
    EXPECT_EQ(s.StrDivide(u(c.text), u(c.separator), parts), c.expected.size() - 1);
    EXPECT_EQ(parts, c.expected);
}

// Parts before a separator keep their blanks and may be empty, but the remainder after the last
// separator is trimmed and dropped if nothing is left. So "a ,b,,c " gives "a ", "b", "" and "c".
INSTANTIATE_TEST_SUITE_P(Cases, StringDivide, testing::Values(
    DivideCase{"a ,b,,c ", ",", {"", "a ", "b", "", "c"}},
    DivideCase{"a,b,", ",", {"", "a", "b"}},              // no empty last part
    DivideCase{"", ",", {""}},
    DivideCase{"a,　", ",", {"", "a"}},                    // a remainder of blanks only is no part
    DivideCase{"一、二、三", "、", {"", "一", "二", "三"}},
    DivideCase{"a<>b", "<>", {"", "a", "b"}},
    DivideCase{" a,b ", "", {"", "a,b"}}));               // an empty separator does not split

// Splitting stops at 500 parts. Of 600 numbers the first 499 stand alone, and part 500 holds
// "500,501" and so on up to 600, separators included.
TEST(StringClass, StrDivideKeepsTheRemainderInItsLastPart)
{
    QStringList numbers;
    for (int i = 1; i <= 600; ++i)
        numbers.append(QString::number(i));
    QStringList parts;
    EXPECT_EQ(CString().StrDivide(numbers.join(QLatin1Char(',')), QStringLiteral(","), parts), 500);
    ASSERT_EQ(parts.size(), 501);
    EXPECT_EQ(parts[499], QStringLiteral("499"));
    EXPECT_EQ(parts[500], numbers.mid(499).join(QLatin1Char(',')));

    // Exactly 500 parts split whole, also with a trailing separator.
    const QString fiveHundred = numbers.mid(0, 500).join(QLatin1Char(','));
    // The text after a trailing separator is blank, in half or full width, so it must not count as
    // a remainder that would keep part 500 from being split.
    for (const QString& text : {fiveHundred, fiveHundred + QStringLiteral(", "), fiveHundred + QStringLiteral(",　")}) {
        EXPECT_EQ(CString().StrDivide(text, QStringLiteral(","), parts), 500) << text.right(8).toStdString();
        ASSERT_EQ(parts.size(), 501);
        EXPECT_EQ(parts[500], QStringLiteral("500")) << text.right(8).toStdString();
    }
}

TEST(StringClass, StrDivideOverflowsOnASeparatorPastThe16BitRange)
{
    QStringList parts{QStringLiteral("kept")};
    // The separator is character 32768 counted from one, just past the largest signed 16-bit
    // number. The error comes before the list is touched, so its old entry remains.
    const QString text = QString(32767, QLatin1Char('x')) + QStringLiteral(",y");
    EXPECT_OV_ERROR(CString().StrDivide(text, QStringLiteral(","), parts), OvError::Overflow);
    EXPECT_EQ(parts, QStringList{QStringLiteral("kept")});
}

struct PrintFCase {
    double value;
    const char* width;
    const char* precision;
    const char* expected;
};

void PrintTo(const PrintFCase& c, std::ostream* os) { *os << c.value << " " << c.width << " " << c.precision; }

class StringPrintF : public testing::TestWithParam<PrintFCase> {};

TEST_P(StringPrintF, RightAlignsInTheField)
{
    const PrintFCase& c = GetParam();
    CString s;
    EXPECT_EQ(s.PrintF(c.value, u(c.width), u(c.precision)), u(c.expected));
    EXPECT_EQ(s.Buffer(), u(c.expected));
}

// The number is rounded, then cut or padded on the left to the width: 12345.678 becomes
// "12345.68", of which the last 6 characters "345.68" remain. A width of 0 leaves nothing. The
// value rounds half away from zero, but width and precision round half to even, so 2.5 becomes 2
// and 1.5 becomes 2. A negative precision works like 0.
INSTANTIATE_TEST_SUITE_P(Cases, StringPrintF, testing::Values(
    PrintFCase{3.14159, "8", "2", "    3.14"},
    PrintFCase{12345.678, "6", "2", "345.68"},   // the field is narrower than the number
    PrintFCase{2.5, "3", "0", "  3"},            // the value rounds half away from zero
    PrintFCase{-1.25, "6", "1", "  -1.3"},
    PrintFCase{0.5, "4", "-1", "   1"},
    PrintFCase{7, "2.5", "0", " 7"},             // width 2.5 rounds to 2
    PrintFCase{7, "5", "1.5", " 7.00"},          // precision 1.5 rounds to 2
    PrintFCase{7, " 3 ", "0", "  7"},
    PrintFCase{7, "0", "0", ""},
    PrintFCase{7, "3", "1e-400", "  7"}));       // a precision too small for a Double is 0

struct PrintFErrorCase {
    const char* width;
    const char* precision;
    int number;
};

void PrintTo(const PrintFErrorCase& c, std::ostream* os) { *os << c.width << " " << c.precision; }

class StringPrintFError : public testing::TestWithParam<PrintFErrorCase> {};

// Width and precision are converted before the result is stored, so a failed call must leave
// Buffer as it was.
TEST_P(StringPrintFError, RaisesTheErrorAndKeepsBuffer)
{
    CString s;
    s.setBuffer(QStringLiteral("before"));
    EXPECT_OV_ERROR(s.PrintF(1.0, u(GetParam().width), u(GetParam().precision)), GetParam().number);
    EXPECT_EQ(s.Buffer(), QStringLiteral("before"));
}

// Text that isn't wholly a number is a type mismatch, the empty string included. A number out of
// range overflows, also when its exponent is written with D. A negative width is refused as a bad
// argument, although a negative precision is accepted by PrintF.
INSTANTIATE_TEST_SUITE_P(Cases, StringPrintFError, testing::Values(
    PrintFErrorCase{"abc", "2", OvError::TypeMismatch},
    PrintFErrorCase{"8", "", OvError::TypeMismatch},
    PrintFErrorCase{"8mm", "2", OvError::TypeMismatch},
    PrintFErrorCase{"40000", "2", OvError::Overflow},
    PrintFErrorCase{"1e400", "2", OvError::Overflow},   // beyond the Double range
    PrintFErrorCase{"-1e400", "2", OvError::Overflow},
    PrintFErrorCase{"8", "1e400", OvError::Overflow},
    PrintFErrorCase{"8", "-1E400", OvError::Overflow},
    PrintFErrorCase{"1D400", "2", OvError::Overflow},
    PrintFErrorCase{"-1", "2", OvError::InvalidProcedureCall}));

struct FormatCase {
    QVariant value;
    const char* picture;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value.toString().toStdString() << " " << c.picture; }

class StringFormat1 : public testing::TestWithParam<FormatCase> {};

TEST_P(StringFormat1, FormatsIntoBuffer)
{
    const FormatCase& c = GetParam();
    CString s;
    EXPECT_EQ(s.Format1(c.value, u(c.picture)), u(c.expected));
    EXPECT_EQ(s.Buffer(), u(c.expected));
}

// The picture decides how the value is read: text such as "12.5" is taken as a number and
// "2005/3/12" as a date, while text that is neither comes back unchanged. In 38423.75 with "hh:mm"
// the mm after the hours means minutes, whereas in "yyyy/mm/dd" it means the month. True counts as
// -1, and a minus sign goes before the leading ¥.
INSTANTIATE_TEST_SUITE_P(Cases, StringFormat1, testing::Values(
    FormatCase{1234.5, "0.00", "1234.50"},
    FormatCase{1234.5, "#,##0.00", "1,234.50"},
    FormatCase{-1234567, "#,##0", "-1,234,567"},
    FormatCase{999, "#,##0", "999"},
    FormatCase{-1234, "¥#,##0円", "-¥1,234円"},
    FormatCase{2.125, "0.00", "2.13"},
    FormatCase{QDate(2005, 3, 12), "yyyy/mm/dd", "2005/03/12"},
    FormatCase{QDateTime(QDate(2005, 3, 12), QTime(9, 5, 7)), "yyyy/m/d h:nn:ss", "2005/3/12 9:05:07"},
    FormatCase{38423.75, "yyyy/mm/dd hh:mm", "2005/03/12 18:00"},
    FormatCase{QStringLiteral("12.5"), "0.00", "12.50"},
    FormatCase{QStringLiteral("2005/3/12"), "yyyy年m月d日", "2005年3月12日"},
    FormatCase{QStringLiteral("abc"), "0.00", "abc"},
    FormatCase{true, "0", "-1"}));

struct LinkCase {
    const char* text;
    QStringList expected;  // index 0 included
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.text; }

class StringExStr : public testing::TestWithParam<LinkCase> {};

TEST_P(StringExStr, ExtractsLinksFromIndexOne)
{
    QStringList links;
    EXPECT_EQ(CString().ExStr(u(GetParam().text), links), GetParam().expected.size() - 1);
    EXPECT_EQ(links, GetParam().expected);
}

// A link starts wherever "http" occurs, even inside a word, and nothing checks that an address
// follows: "xhttpy z" gives "httpy". The end of the text closes a link too.
INSTANTIATE_TEST_SUITE_P(Cases, StringExStr, testing::Values(
    LinkCase{"see http://a.jp/x \r\nhttps://b.jp/y ok", {"", "http://a.jp/x", "https://b.jp/y"}},
    LinkCase{"end: http://a.jp", {"", "http://a.jp"}},
    LinkCase{"xhttpy z", {"", "httpy"}},
    LinkCase{"http://a\tb\nc\rd", {"", "http://a\tb\nc"}},  // only a blank or CR ends a link
    LinkCase{"http://a.jp\r\nhttp://b.jp", {"", "http://a.jp", "http://b.jp"}}));

TEST(StringClass, ExStrLeavesTheListAloneWithoutLinksAndKeepsIndexZero)
{
    QStringList links{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")};
    EXPECT_EQ(CString().ExStr(QStringLiteral("no links here"), links), 0);
    // Without links the list is not even resized. Once a link is found, the list is cut to the new
    // size, so "two" disappears while index 0 keeps "zero".
    EXPECT_EQ(links.size(), 3);
    EXPECT_EQ(CString().ExStr(QStringLiteral("http://x"), links), 1);
    EXPECT_EQ(links, (QStringList{QStringLiteral("zero"), QStringLiteral("http://x")}));
}

TEST(StringClass, ExStrOverflowsOnALinkPastThe16BitRange)
{
    QStringList links;
    // In the first text the link starts at character 32769. In the second it starts at once but is
    // 4 + 32764 = 32768 characters long. Both exceed 32767, and neither may leave a partial entry
    // in the list.
    EXPECT_OV_ERROR(CString().ExStr(QString(32767, QLatin1Char('x')) + QStringLiteral(" http://a"), links),
                    OvError::Overflow);
    EXPECT_OV_ERROR(CString().ExStr(QStringLiteral("http") + QString(32764, QLatin1Char('x')), links),
                    OvError::Overflow);
    EXPECT_TRUE(links.isEmpty());
}

} // namespace
