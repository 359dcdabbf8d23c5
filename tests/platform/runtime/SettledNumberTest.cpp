// What a number box takes while typed and shows once it is left: a ranged box keeps to its limits
// with its decimals, a box with a pattern shows what it reads as, markers included; either way the
// text shown gives the value. A comma, letters and exponents are refused as they are typed.

#include "LeadingNumber.h"
#include "NumberMarkers.h"
#include "SettledNumber.h"

#include <gtest/gtest.h>

using namespace Runtime;

namespace {

struct RangedCase {
    const char16_t* typed;
    NumberRange range;
    const char16_t* shown;
    double value;
};

TEST(SettledNumberTest, ARangedBoxShowsTheNumberItGives) {
    const NumberRange interval{0.01, 100, 2}, depth{0, 9999, 2}, signedRange{-10, 10, 2}, rows{10, 99, 0};
    const RangedCase cases[] = {
        {u"0", interval, u"0.01", 0.01},          {u"150", interval, u"100.00", 100},
        {u"12000", depth, u"9999.00", 9999},      {u"2.5", interval, u"2.50", 2.5},
        {u"2.345", interval, u"2.35", 2.35},      {u"99.999", interval, u"100.00", 100},
        {u"0.004", interval, u"0.01", 0.01},      {u"0.005", depth, u"0.01", 0.01},
        // nothing to read: the limit nearest to 0
        {u"", interval, u"0.01", 0.01},           {u"", depth, u"0.00", 0},
        {u"-", depth, u"0.00", 0},                {u"  ", rows, u"10", 10},
        {u"NaN", interval, u"0.01", 0.01},        {u"nan", signedRange, u"0.00", 0},
        {u"-inf", depth, u"0.00", 0},             {u"Infinity", interval, u"0.01", 0.01},
        {u"1.#QNAN", depth, u"1.00", 1},          {u"abc", rows, u"10", 10},
        // beyond the range of the box, or of a double: the limit on its side
        {u"1E+300", depth, u"9999.00", 9999},     {u"-1E+300", signedRange, u"-10.00", -10},
        {u"1E400", depth, u"9999.00", 9999},      {u"-1E400", signedRange, u"-10.00", -10},
        // full width and the minus sign U+2212, as an input method types them
        {u"１２．５", interval, u"12.50", 12.5},  {u"１２０００", depth, u"9999.00", 9999},
        {u"−３", signedRange, u"-3.00", -3},     {u"－０．００１", signedRange, u"0.00", 0},
        {u"５", rows, u"10", 10},                 {u"３０", rows, u"30", 30},
        {u"-0.001", signedRange, u"0.00", 0},     {u"12.5mm", depth, u"12.50", 12.5}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.left(20).toStdString() + " in " + std::to_string(c.range.low) + ".." +
                     std::to_string(c.range.high));
        const SettledNumber settled = SettleInRange(typed, c.range);
        EXPECT_EQ(settled.text, QString::fromUtf16(c.shown));
        EXPECT_DOUBLE_EQ(settled.value, c.value);
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(settled.text), settled.value);  // the text shown gives the value
        EXPECT_EQ(SettleInRange(settled.text, c.range).text, settled.text);  // left again, it stays
    }
    EXPECT_EQ(SettleInRange(QString(400, u'9'), rows).text, QStringLiteral("99"));
}

TEST(SettledNumberTest, LimitsGivenTheWrongWayRoundAndWildDecimalsStillSettle) {
    EXPECT_EQ(SettleInRange(QStringLiteral("50"), {100, 0.01, 2}).text, QStringLiteral("50.00"));
    EXPECT_EQ(SettleInRange(QStringLiteral("1.5"), {0, 10, 1000}).text, QStringLiteral("1.500000000000000"));
    EXPECT_EQ(SettleInRange(QStringLiteral("1.5"), {0, 10, -3}).text, QStringLiteral("2"));
}

TEST(SettledNumberTest, APatternBoxShowsWhatItReadsAs) {
    const QString twoDecimals = QStringLiteral("######0.00"), whole = QStringLiteral("##########0");
    const struct {
        const char16_t* typed;
        QString pattern;
        const char16_t* shown;
        NumberMarker marker;  // what the shown text stands for
    } cases[] = {
        // a number shows through the pattern, in ASCII
        {u"2.456", QStringLiteral("0.00"), u"2.46", NumberMarker::None},
        {u"１２", QStringLiteral("0.00"), u"12.00", NumberMarker::None},
        {u"12.346", twoDecimals, u"12.35", NumberMarker::None},
        {u" 3.333 ", twoDecimals, u"3.33", NumberMarker::None},
        {u"１２．３４６", twoDecimals, u"12.35", NumberMarker::None},
        {u"−1.5", whole, u"-2", NumberMarker::None},
        {u"12.346", QString(), u"12.346", NumberMarker::None},
        // the markers stay the markers, in every width and case
        {u"NP", twoDecimals, u"NP", NumberMarker::Np},
        {u"np", twoDecimals, u"NP", NumberMarker::Np},
        {u"nP", whole, u"NP", NumberMarker::Np},
        {u"ＮＰ", twoDecimals, u"NP", NumberMarker::Np},
        {u"ｎｐ", QString(), u"NP", NumberMarker::Np},
        {u" Ｎp ", twoDecimals, u"NP", NumberMarker::Np},
        {u"－", twoDecimals, u"－", NumberMarker::Dash},
        {u"-", twoDecimals, u"－", NumberMarker::Dash},
        {u"−", whole, u"－", NumberMarker::Dash},
        {u" - ", QString(), u"－", NumberMarker::Dash},
        // a blank box gives no value and stays blank, as does a number beyond a double
        {u"", twoDecimals, u"", NumberMarker::Blank},
        {u"　", whole, u"", NumberMarker::Blank},
        {u"1E400", twoDecimals, u"", NumberMarker::Blank},
        {u"-1e999x", whole, u"", NumberMarker::Blank},
        // anything else shows its leading number through the pattern
        {u"12abc", twoDecimals, u"12.00", NumberMarker::None},
        {u"abc", twoDecimals, u"0.00", NumberMarker::None},
        {u"NaN", whole, u"0", NumberMarker::None},
        {u"N", twoDecimals, u"0.00", NumberMarker::None},
        {u"NPX", twoDecimals, u"0.00", NumberMarker::None},
        {u"--", twoDecimals, u"0.00", NumberMarker::None},
        {u"2,5", twoDecimals, u"2.00", NumberMarker::None},
        {u"７．５ｍ", whole, u"8", NumberMarker::None},
        {u"12E", QString(), u"12", NumberMarker::None},
        {u"inf", QString(), u"0", NumberMarker::None}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString() + " through " + c.pattern.toStdString());
        const QString shown = SettleForPattern(typed, c.pattern);
        EXPECT_EQ(shown, QString::fromUtf16(c.shown));
        EXPECT_EQ(SettleForPattern(shown, c.pattern), shown);  // left again, it stays
        EXPECT_EQ(ReadNumberMarker(shown), c.marker);
        if (c.marker == NumberMarker::None) {
            EXPECT_TRUE(IsNumberText(shown));
        }
    }
    // A number too wide for the box is shown whole, and reads back as itself.
    const QString huge = SettleForPattern(QStringLiteral("1E+300"), twoDecimals);
    EXPECT_TRUE(huge.endsWith(QStringLiteral(".00")));
    EXPECT_EQ(ReadLeadingNumber(huge), 1e300);
}

TEST(SettledNumberTest, ABoxTakesANumberOnItsWayAndTheMarkersWhereItReadsThem) {
    const struct {
        const char16_t* typed;
        bool number;   // a box without markers takes it
        bool marker;   // a box with markers takes it
    } cases[] = {
        {u"", true, true},          {u"  ", true, true},         {u"12", true, true},
        {u"-", true, true},         {u"+1", true, true},         {u"-12.", true, true},
        {u".5", true, true},        {u" 12.5 ", true, true},     {u"１２．５", true, true},
        {u"－３", true, true},      {u"−3", true, true},        {u"　１　", true, true},
        {u"N", false, true},        {u"NP", false, true},        {u"np", false, true},
        {u"ｎＰ", false, true},     {u"－", true, true},
        // letters, exponents, commas, inner blanks, a second point or sign: refused
        {u"2,5", false, false},     {u"1,250", false, false},    {u"１，２", false, false},
        {u",", false, false},       {u"12a", false, false},      {u"1e5", false, false},
        {u"1D5", false, false},     {u"NPX", false, false},      {u"NP1", false, false},
        {u"P", false, false},       {u"1 2", false, false},      {u"1.2.3", false, false},
        {u"--1", false, false},     {u"1-", false, false},       {u"ー3", false, false},
        {u"nan", false, false},     {u"inf", false, false}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(IsTypedNumberText(typed, false), c.number);
        EXPECT_EQ(IsTypedNumberText(typed, true), c.marker);
    }
}

TEST(SettledNumberTest, ABoxThatKeepsNoNegativeNumberTakesNoMinusSign) {
    const struct {
        const char16_t* typed;
        bool number;  // a box without markers takes it
        bool marker;  // a box with markers takes it (the dash alone)
    } cases[] = {{u"-", false, true},   {u"－", false, true},  {u"−", false, true},   {u" - ", false, true},
                 {u"-3", false, false}, {u"－３", false, false}, {u"-.5", false, false}, {u"3", true, true},
                 {u"+3", true, true},   {u".5", true, true},    {u"", true, true},     {u"NP", false, true}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(IsTypedNumberText(typed, false, false), c.number);
        EXPECT_EQ(IsTypedNumberText(typed, true, false), c.marker);
    }
}

TEST(SettledNumberTest, ACellWhoseReaderTakesNoMarkersShowsANumberOrNothing) {
    const QString rainfall = QStringLiteral("####0.0");
    const struct {
        const char16_t* typed;
        const char16_t* shown;
    } cases[] = {{u"", u""},          {u" 　", u""},        {u"-", u"0.0"},        {u"－", u"0.0"},
                 {u"12.45", u"12.5"}, {u"１２５０", u"1250.0"}, {u"-3", u"-3.0"},      {u"1E400", u""},
                 {u"NP", u"0.0"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const QString shown = SettleForPattern(typed, rainfall, false);
        EXPECT_EQ(shown, QString::fromUtf16(c.shown));
        EXPECT_EQ(SettleForPattern(shown, rainfall, false), shown);  // left again, it stays
        EXPECT_EQ(ReadNumberMarker(shown) == NumberMarker::None, !shown.isEmpty());
    }
}

TEST(SettledNumberTest, AWholeNumberBoxTakesOnlyWholeNumbersWithinItsRange) {
    const NumberRange widths{0, 32767, 0}, rows{10, 99, 0}, offsets{-50, 50, 0};
    const struct {
        const char16_t* typed;
        NumberRange range;
        bool taken;
    } cases[] = {
        // whole numbers on their way, up to the limit on their side
        {u"", widths, true},         {u"2", widths, true},         {u"32767", widths, true},
        {u"0", widths, true},        {u"+7", widths, true},        {u"３２", widths, true},
        {u" 12 ", widths, true},     {u"5", rows, true},           {u"-", offsets, true},
        {u"-50", offsets, true},     {u"－５", offsets, true},      {u"50", offsets, true},
        // a point, a sign where the range has no negatives, a number past its limit: refused
        {u"2.", widths, false},      {u"2.7", widths, false},      {u".", widths, false},
        {u"32768", widths, false},   {u"99999", widths, false},    {u"-", widths, false},
        {u"-3", widths, false},      {u"ー3", widths, false},      {u"1,5", widths, false},
        {u"100", rows, false},       {u"-51", offsets, false},     {u"51", offsets, false},
        {u"NP", widths, false},      {u"1e3", widths, false},      {u"9999999999999999999999", widths, false}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString() + " in " + std::to_string(c.range.low) + ".." + std::to_string(c.range.high));
        EXPECT_EQ(IsTypedWholeNumberText(typed, c.range), c.taken);
        if (c.taken) {
            // what a taken text settles to is a whole number the box takes again
            EXPECT_TRUE(IsTypedWholeNumberText(SettleInRange(typed, c.range).text, c.range));
        }
    }
}

}  // namespace

