// The cell text fitting rule on its own: what a cell of a given width shows for a text in a font
// of a given size, measured here by a font whose every character is half as wide as it is high.

#include "CellTextFit.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

double halfWidth(const QString& text, int pixelSize) { return text.size() * pixelSize / 2.0; }

} // namespace

TEST(CellTextFitTest, ANumberIsShownWholeSmallerOrAsHashes)
{
    using Kind = CellTextFit::Kind;
    struct Case {
        const char16_t* text;
        double width;
        int size;
        Kind kind;
        const char16_t* shown;
        int shownSize;
    };
    const QString huge = QStringLiteral("1") + QString(300, u'0') + QStringLiteral(".00");
    const Case cases[] = {
        {u"12.5", 40, 12, Kind::Whole, u"12.5", 12},
        {u"  12.5", 30, 12, Kind::Whole, u"12.5", 12},             // the padding goes first
        {u"1234567.0", 54, 12, Kind::Whole, u"1234567.0", 12},     // exactly as wide as the cell
        {u"1234567.0", 47, 12, Kind::Smaller, u"1234567.0", 10},   // the largest size that fits
        {u"1234567.0", 36, 12, Kind::Smaller, u"1234567.0", 8},    // the smallest legible size
        {u"1234567.0", 35, 12, Kind::Hashes, u"#####", 12},        // "#" as far as the cell goes
        {u"-1,234,567", 45, 12, Kind::Smaller, u"-1,234,567", 9},  // grouped digits are a number
        {u"１２３４５６７", 30, 12, Kind::Smaller, u"１２３４５６７", 8},
        {u"1E400", 19, 12, Kind::Hashes, u"###", 12},              // beyond a double's range, still a number
        {u"12345", 10, 8, Kind::Hashes, u"##", 8},                 // never below the smallest size
        {u"12345", 3, 12, Kind::Hashes, u"#", 12},                 // at least one sign
        {u"NP", 12, 12, Kind::Whole, u"NP", 12},
        {u"赤谷観測所", 20, 12, Kind::TooWide, u"赤谷観測所", 12},  // names are left to the view
        {u"2005/03/12", 30, 12, Kind::TooWide, u"2005/03/12", 12},
        {u"12.5mm", 20, 12, Kind::TooWide, u"12.5mm", 12},
        {u"", 0, 12, Kind::Whole, u"", 12},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " in " + std::to_string(c.width) + " px");
        const CellTextFit fit = FitCellText(text, c.width, c.size, halfWidth);
        EXPECT_EQ(fit.kind, c.kind);
        EXPECT_EQ(fit.shown.toStdString(), QString::fromUtf16(c.shown).toStdString());
        EXPECT_EQ(fit.pixelSize, c.shownSize);
        EXPECT_EQ(fit.needsTip(), c.kind != Kind::Whole);
    }
    const CellTextFit wide = FitCellText(huge, 60, 12, halfWidth);
    EXPECT_EQ(wide.kind, Kind::Hashes);
    EXPECT_EQ(wide.shown, QStringLiteral("##########"));
}

TEST(CellTextFitTest, TheTipHoldsTheWholeValue)
{
    const struct {
        QString text;
        QString tip;
    } cases[] = {
        {QStringLiteral("  1234567.0"), QStringLiteral("1234567.0")},
        {QStringLiteral("1") + QString(300, u'0') + QStringLiteral(".00"), QStringLiteral("1E+300")},
        {QString(400, u'9'), QStringList(10, QString(40, u'9')).join(u'\n')},  // beyond a double: every digit
        {QStringLiteral("赤谷観測所"), QStringLiteral("赤谷観測所")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(WholeValueTip(c.text).toStdString(), c.tip.toStdString());
    }
}
