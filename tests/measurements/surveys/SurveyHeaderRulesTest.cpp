// The rules of the survey windows that need no window: the elevation tie of the header dialog,
// the station items, a measurement deleted from the list and what the list does with the survey
// window's answer.

#include "SiteListWindow.h"
#include "SurveyHeaderRules.h"
#include "SurveyModule.h"
#include "InitializeKR.h"

#include <gtest/gtest.h>

namespace {

// One row of the rule table: the field the user has just left, the three texts at that moment and
// the three texts expected afterwards. The name is shown with a failure, so it should say which
// tie the row tests.
struct ElevationCase {
    const char* name;
    ElevationField left;
    ElevationTexts before;
    ElevationTexts after;
};

// Prints the texts as [ground|mouth|height], so that an empty field or a stray blank can be seen.
[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const ElevationTexts& t)
{
    return out << '[' << t.ground.toStdString() << '|' << t.mouth.toStdString() << '|' << t.height.toStdString()
               << ']';
}

using E = ElevationField;
QString q(const char* text) { return QString::fromUtf8(text); }
ElevationTexts texts(const char* g, const char* m, const char* h) { return {q(g), q(m), q(h)}; }

} // namespace

TEST(ElevationRule, TiesGroundMouthAndHeight)
{
    // The rows keep height = mouth - ground. Leaving ground or mouth recomputes the height when
    // both are filled: 11.50 - 9.00 gives 2.50. Leaving the height moves the mouth: 10.00 + 2.00
    // gives 12.00. The field left and the computed one get two decimals, while the third keeps its
    // text, as "12.004" does. Rounding comes first: 12.004 - 10.01 gives 1.99, where the unrounded
    // 10.006 would give 2.00.
    const ElevationCase cases[] = {
        {"ground left, mouth empty: mouth from ground and height", E::Ground, texts("12.346", "", "1.50"),
         texts("12.35", "13.85", "1.50")},
        {"all filled, height changed: the mouth follows", E::Height, texts("10.00", "11.50", "2"),
         texts("10.00", "12.00", "2.00")},
        {"all filled, ground changed: the height follows, not the mouth", E::Ground, texts("9", "11.50", "1.50"),
         texts("9.00", "11.50", "2.50")},
        {"all filled, mouth changed: the height follows", E::Mouth, texts("10.00", "10.7", "1.50"),
         texts("10.00", "10.70", "0.70")},
        {"mouth left, ground empty: ground from mouth and height", E::Mouth, texts("", "20", "1.25"),
         texts("18.75", "20.00", "1.25")},
        {"height left, ground empty: ground from mouth", E::Height, texts("", "20.00", "0.5"),
         texts("19.50", "20.00", "0.50")},
        {"a negative height lowers the mouth", E::Height, texts("100", "", "-0.5"), texts("100", "99.50", "-0.50")},
        {"an empty field left changes nothing", E::Ground, texts("", "5", ""), texts("", "5", "")},
        {"blanks count as empty", E::Height, texts("3", "", "  "), texts("3", "", "")},
        {"only one filled: it is only reformatted", E::Mouth, texts("", " 7.1", ""), texts("", "7.10", "")},
        {"the rounded text is what is computed with", E::Ground, texts("10.006", "12.004", ""),
         texts("10.01", "12.004", "1.99")},
        {"a text that is no number reads as 0", E::Ground, texts("abc", "4.5", ""), texts("0.00", "4.5", "4.50")},
        {"a leading number is read", E::Height, texts("10", "", "1.5m"), texts("10", "11.50", "1.50")},
    };
    for (const ElevationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyElevationRule(c.before, c.left), c.after);
    }
}

TEST(StationItems, CarryTheirKeyInFrontOfTheColon)
{
    // The key is right-aligned in four characters and followed by a full-width colon, so 7 gets
    // three blanks and 9999 none.
    EXPECT_EQ(StationItemText(7, q("赤谷観測所")), q("   7：赤谷観測所"));
    EXPECT_EQ(StationItemPrefix(12), q("  12："));
    EXPECT_EQ(StationItemPrefix(9999), q("9999："));
    // A key of five digits is shown whole and never read as its first four.
    EXPECT_EQ(StationItemText(12345, q("x")), q("12345：x"));
    // Reading back takes the leading number, whatever its width, and does not depend on the colon:
    // "  12abc" still gives 12. A text without a leading number gives 0.
    const struct {
        const char* text;
        int32_t key;
    } readings[] = {{"   7：赤谷観測所", 7}, {"  12：清水", 12}, {"9999：a", 9999}, {"12345：x", 12345},
                    {"", 0}, {"：名前", 0}, {"  12abc", 12}};
    for (const auto& r : readings) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(StationKeyOfItem(q(r.text)), r.key);
    }
}

TEST(MeasurementDeletion, MovesTheLaterOnesDownAndMarksTheSurvey)
{
    SurveyRecord survey;
    InitSurveyRecord(survey);
    for (int i = 1; i <= 4; ++i) {
        MeasurementRecord m;
        InitMeasurementRecord(m);
        // The observer's name records the original position, so the checks below can tell which
        // measurement was removed and how the others moved.
        m.測定者 = QString::number(i);
        survey.MeasurementList.Append(m);
    }
    // The list counts from 1, so 0, -1 and 5 lie just outside its four entries. A refused number
    // must leave both the list and the Modified mark as they were.
    for (int32_t k : {0, -1, 5}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(DeleteMeasurement(survey, k));
        EXPECT_EQ(survey.MeasurementList.UpperBound(), 4);
        EXPECT_EQ(survey.Modified, 0);
    }
    // Asserted, not merely expected, because the index checks below make sense only after a
    // deletion that left three entries.
    ASSERT_TRUE(DeleteMeasurement(survey, 2));
    ASSERT_EQ(survey.MeasurementList.UpperBound(), 3);
    EXPECT_EQ(survey.MeasurementList[1].測定者, q("1"));
    EXPECT_EQ(survey.MeasurementList[2].測定者, q("3"));
    EXPECT_EQ(survey.MeasurementList[3].測定者, q("4"));
    EXPECT_EQ(survey.Modified, -1);
}

TEST(SurveyWindowOutcome, SavesOrAsksAsTheAnswerSays)
{
    // Answers 1 and 2 save without regard to Modified being set. Answer 0 depends on it: -1 leads
    // to the question, 0 discards. The unknown answer 3 is discarded like an unchanged survey.
    const struct {
        int32_t answer;
        int16_t modified;
        SurveyWindowOutcome outcome;
    } cases[] = {
        {1, 0, SurveyWindowOutcome::Save},        {1, -1, SurveyWindowOutcome::Save},
        {2, 0, SurveyWindowOutcome::SaveAsNew},   {0, -1, SurveyWindowOutcome::AskToSave},
        {0, 0, SurveyWindowOutcome::Discard},     {3, 0, SurveyWindowOutcome::Discard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << ", " << c.modified);
        EXPECT_EQ(OutcomeOfSurveyWindow(c.answer, c.modified), c.outcome);
    }
}
