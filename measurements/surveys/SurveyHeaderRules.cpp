/*
 * Holds the text rules behind the header dialog: completing the third elevation from two others,
 * and building and reading station items. The functions work on the texts passed in and keep no
 * state, so each result depends only on its arguments.
 */
#include "SurveyHeaderRules.h"

#include "Compute00.h"
#include "LeadingNumber.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <cmath>

namespace {

constexpr int32_t TwoDecimals = -8;

// Returns a reference, so the caller rewrites the chosen text in place.
QString& textOf(ElevationTexts& texts, ElevationField field)
{
    switch (field) {
    case ElevationField::Ground:
        return texts.ground;
    case ElevationField::Mouth:
        return texts.mouth;
    case ElevationField::Height:
        break;
    }
    return texts.height;
}

QString twoDecimals(double value) { return FormatByCode(value, TwoDecimals); }

} // namespace

ElevationTexts ApplyElevationRule(ElevationTexts texts, ElevationField left)
{
    QString& own = textOf(texts, left);
    // Rounding comes first so that the results agree with the texts shown. Leaving ground "10"
    // with mouth "12.50" gives ground 10.00 and height 2.50.
    own = twoDecimals(TextToValue(own));
    if (IsMissing(TextToValue(own)))
        return texts;
    const double g = TextToValue(texts.ground);
    const double m = TextToValue(texts.mouth);
    const double h = TextToValue(texts.height);
    const auto present = [](double v) { return !IsMissing(v); };
    switch (left) {
    case ElevationField::Ground:
        // When both other fields hold values, the mouth wins and the height is overwritten. If
        // neither does, nothing is derived.
        if (present(m))
            texts.height = twoDecimals(SubtractSkipMissing(m, g));
        else if (present(h))
            texts.mouth = twoDecimals(AddSkipMissing(g, h));
        break;
    case ElevationField::Mouth:
        if (present(g))
            texts.height = twoDecimals(SubtractSkipMissing(m, g));
        else if (present(h))
            texts.ground = twoDecimals(SubtractSkipMissing(m, h));
        break;
    case ElevationField::Height:
        // Here the ground wins: ground 10.00 and height 2.50 give mouth 12.50, replacing any
        // earlier mouth.
        if (present(g))
            texts.mouth = twoDecimals(AddSkipMissing(g, h));
        else if (present(m))
            texts.ground = twoDecimals(SubtractSkipMissing(m, h));
        break;
    }
    return texts;
}

QString StationItemPrefix(int32_t key)
{
    return FormatFixedWidth(key, QStringLiteral("###0")) + QStringLiteral("：");
}

QString StationItemText(int32_t key, const QString& placeName) { return StationItemPrefix(key) + placeName; }

int32_t StationKeyOfItem(const QString& itemText)
{
    const qsizetype colon = itemText.indexOf(QStringLiteral("："));
    // "   7：赤谷" is cut before the colon and gives 7; a text without a colon is read from its first
    // four characters.
    const double key = Runtime::ReadLeadingNumber(colon < 0 ? itemText.left(4) : itemText.left(colon));
    // A number outside the 32-bit range gives 0, the same as no key.
    return std::fabs(key) < 2147483647.0 ? int32_t(std::lround(key)) : 0;
}
