/*
 * Checks the text of a status panel, a label, a colon and a number, both when it is composed and
 * when the number is read back. The last check feeds composed text to the parser, so the two have
 * to agree on the format.
 */
#include <gtest/gtest.h>

#include "StatusPanelText.h"

namespace {

struct Compose {
    const char16_t* current;
    const char16_t* key;
    int32_t value;
    const char16_t* expected;
};

TEST(StatusPanelText, KeepsTheLabelAndWritesTheNumber)
{
    // The label is what stands before the first colon, so "a:b:c" keeps "a"; without a colon the
    // key is used. A number that is not negative has a space before it, whose place the minus sign
    // takes.
    const Compose cases[] = {
        {u"測定No:3", u"測定No", -1, u"測定No:-1"},
        {u"調査ID:", u"調査ID", 12, u"調査ID: 12"},
        {u"", u"図面№", 2, u"図面№: 2"},
        {u"ｽﾃｰﾀｽ", u"図面№", 0, u"図面№: 0"},
        {u"調査ID:9999", u"調査ID", 40000, u"調査ID: 40000"},          // keys above 32767 stay whole
        {u"a:b:c", u"k", 2147483647, u"a: 2147483647"},
    };
    for (const Compose& c : cases)
        EXPECT_EQ(ComposePanelText(QString::fromUtf16(c.current), QString::fromUtf16(c.key), c.value),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.current).toStdString();
}

TEST(StatusPanelText, ReadsTheNumberBack)
{
    EXPECT_EQ(ParsePanelValue(QStringLiteral("調査ID: 12")), 12);
    EXPECT_EQ(ParsePanelValue(QStringLiteral("測定No:-1")), -1);
    EXPECT_EQ(ParsePanelValue(QStringLiteral("調査ID: 40000")), 40000);
    // Text that is not a number reads as 0, the same as a real zero.
    EXPECT_EQ(ParsePanelValue(QStringLiteral("測定No:New")), 0);
    EXPECT_EQ(ParsePanelValue(QStringLiteral("New")), 0);
    EXPECT_EQ(ParsePanelValue(QStringLiteral("17")), 17);   // no colon: the whole text
    EXPECT_EQ(ParsePanelValue(QStringLiteral("x: 2.5")), 2); // halves to even
    EXPECT_EQ(ParsePanelValue(ComposePanelText(QStringLiteral("調査ID:"), QStringLiteral("調査ID"), 2000000000)),
              2000000000);
}

} // namespace
