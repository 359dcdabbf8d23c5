/*
 * Checks the recomputation of a whole survey against results worked out by hand. Readings become
 * measured values, these minus their reference values become changes, and the changes are summed
 * from the deepest row upward, so the top row's cumulative change gives the measurement's overall
 * 変動量. Small surveys are built, recomputed in place and compared row by row, with missing values
 * treated as a result of their own. Further tests cover the choice of the reference measurement,
 * rounding and values near the limit of a Double. Rows and measurements are counted from 1.
 */
#include "DateSerial.h"
#include "DigitSettingsGuard.h"
#include "OpenSurveyState.h"
#include "Recalculation.h"
#include "ReferenceChoice.h"
#include "SurveyBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Short form that keeps the tables of readings and expected rows in columns.
constexpr double M = MissingValue;
const double kDay1 = 38443.0;       // 2005/04/01
const double kDay2 = 38473.5;       // 2005/05/01 12:00
const double kDay3 = 38504.25;      // 2005/06/01 06:00
// Lies between the second and third measurement dates and equals none of them, so looking it up
// must take the fallback.
const double kUnmatchedDate = 38500.0;

// A missing expectation is checked through IsMissing. Other values are compared with the few-ulp
// tolerance of EXPECT_DOUBLE_EQ, which the square roots need. The field name appears in the
// failure message.
void ExpectValue(double actual, double expected, const char* field) {
    SCOPED_TRACE(field);
    if (IsMissing(expected))
        EXPECT_TRUE(IsMissing(actual)) << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected);
}

// The computed fields of one row, as worked out by hand.
struct Expected {
    // Tables fill this by position, so the order here must match the order of the numbers in each
    // test.
    double measuredX, measuredY, referenceX, referenceY, changeX, changeY, changeXY;
    double cumulativeX, cumulativeY, cumulativeXY;
};

// The row count is asserted first because the loop indexes by the expected rows. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectRows(const MeasurementRecord& measurement, std::initializer_list<Expected> rows) {
    ASSERT_EQ(measurement.Rows.UpperBound(), int(rows.size()));
    int j = 0;
    for (const Expected& e : rows) {
        ++j;
        SCOPED_TRACE(testing::Message() << "row " << j);
        const DepthRow& r = measurement.Rows[j];
        EXPECT_EQ(r.№, j);
        ExpectValue(r.測定値X, e.measuredX, "測定値X");
        ExpectValue(r.測定値Y, e.measuredY, "測定値Y");
        ExpectValue(r.初期値X, e.referenceX, "初期値X");
        ExpectValue(r.初期値Y, e.referenceY, "初期値Y");
        ExpectValue(r.変動量X, e.changeX, "変動量X");
        ExpectValue(r.変動量Y, e.changeY, "変動量Y");
        ExpectValue(r.変動量XY, e.changeXY, "変動量XY");
        ExpectValue(r.累計変動量X, e.cumulativeX, "累計変動量X");
        ExpectValue(r.累計変動量Y, e.cumulativeY, "累計変動量Y");
        ExpectValue(r.累計変動量XY, e.cumulativeXY, "累計変動量XY");
    }
}

// Three inclinometer measurements. Measurement 1 has a row without readings (row 3);
// measurement 2 has a row of four zero readings (row 2) and a missing second Y pass (row 3);
// measurement 3 has missing second passes in row 2.
SurveyRecord InclinometerSurvey(double thirdReference) {
    // Each row lists depth, X1, X2, Y1, Y2. The measured value is half the difference of the two
    // passes: 10 and -10 give 10, and 3 and -1 give 2. Where the second pass is missing, the first
    // counts alone, as in row 3 of measurement 2, where Y is 2. Only the third measurement's
    // reference code varies between tests.
    return MakeSurvey(InclinometerKind,
        {MakeMeasurement(kDay1, ReferenceTyped, {{0.5, 10, -10, 4, -4},
                                                 {1.0, 6, -6, 2, -2},
                                                 {1.5, M, M, M, M},
                                                 {2.0, 3, -1, 1, 1}}),
         MakeMeasurement(kDay2, ReferenceFirst, {{0.5, 13, -13, 8, -8},
                                                 {1.0, 0, 0, 0, 0},
                                                 {1.5, 4, -2, 2, M},
                                                 {2.0, 5, -1, 2, 0}}),
         MakeMeasurement(kDay3, thirdReference, {{0.5, 14, -12, 9, -9},
                                                 {1.0, 8, M, 3, M},
                                                 {1.5, 5, -3, 2, -2},
                                                 {2.0, 5, -1, 3, -1}})});
}

const double r2 = std::sqrt(2.0);
const double r5 = std::sqrt(5.0);

// Shared by tests that differ in measurement 3's reference code, which must leave the first two
// measurements unaffected.
void ExpectFirstTwoMeasurements(const SurveyRecord& survey) {
    const auto& list = survey.MeasurementList;
    {
        SCOPED_TRACE("measurement 1");
        // The first measurement gets measured values but no reference, so its changes, cumulative
        // changes and overall value are all missing.
        ExpectRows(list[1], {{10, 4, M, M, M, M, M, M, M, M},
                             {6, 2, M, M, M, M, M, M, M, M},
                             {M, M, M, M, M, M, M, M, M, M},
                             {2, 0, M, M, M, M, M, M, M, M}});
        ExpectValue(list[1].変動量, M, "変動量 1");
    }
    {
        SCOPED_TRACE("measurement 2");
        // Row 4 changes by 3 - 2 = 1 in X and 1 - 0 = 1 in Y. Rows 3 and 2 have no change of their
        // own and carry 1 and 1 upward. Row 1 adds 3 and 4, giving 4 and 5 with the resultant
        // sqrt(16 + 25) = sqrt(41).
        ExpectRows(list[2], {{13, 8, 10, 4, 3, 4, 5, 4, 5, std::sqrt(41.0)},
                             {M, M, 6, 2, M, M, M, 1, 1, r2},
                             {3, 2, M, M, M, M, M, 1, 1, r2},
                             {3, 1, 2, 0, 1, 1, r2, 1, 1, r2}});
        ExpectValue(list[2].変動量, std::sqrt(41.0), "変動量 2");
        // Four zeros count as a row that was not read, and the stored readings themselves are
        // replaced by missing values.
        const DepthRow& zeros = list[2].Rows[2];
        for (double reading : {zeros.指示値X1, zeros.指示値X2, zeros.指示値Y1, zeros.指示値Y2})
            EXPECT_TRUE(IsMissing(reading));
    }
}

TEST(RecalcAllMeasurements, InclinometerSurveyReferringToFirstAndPrevious) {
    SurveyRecord survey = InclinometerSurvey(ReferencePrevious);
    RecalcAllMeasurements(survey);

    ExpectFirstTwoMeasurements(survey);
    SCOPED_TRACE("measurement 3");
    // The references are measurement 2's measured values. Row 2 finds none there because that row
    // was all zeros, so it has measured values but no change and carries row 3's sum of 1 and 1.
    ExpectRows(survey.MeasurementList[3], {{13, 9, 13, 8, 0, 1, 1, 1, 2, r5},
                                           {8, 3, M, M, M, M, M, 1, 1, r2},
                                           {4, 2, 3, 2, 1, 0, 1, 1, 1, r2},
                                           {3, 2, 3, 1, 0, 1, 1, 0, 1, 1}});
    ExpectValue(survey.MeasurementList[3].変動量, r5, "変動量 3");
}

TEST(RecalcAllMeasurements, ReferenceDateMatchingNoMeasurementFallsBackToTheFirst) {
    SurveyRecord survey = InclinometerSurvey(kUnmatchedDate);
    RecalcAllMeasurements(survey);

    ExpectFirstTwoMeasurements(survey);
    SCOPED_TRACE("measurement 3");
    // Now measurement 1 is the reference, so row 3 is the one without a change. From the bottom, X
    // sums to 1, 1, 3, 6 and Y to 2, 2, 3, 8, and the top resultant is sqrt(36 + 64) = 10.
    ExpectRows(survey.MeasurementList[3], {{13, 9, 10, 4, 3, 5, std::sqrt(34.0), 6, 8, 10},
                                           {8, 3, 6, 2, 2, 1, r5, 3, 3, std::sqrt(18.0)},
                                           {4, 2, M, M, M, M, M, 1, 2, r5},
                                           {3, 2, 2, 0, 1, 2, r5, 1, 2, r5}});
    ExpectValue(survey.MeasurementList[3].変動量, 10, "変動量 3");
}

TEST(RecalcAllMeasurements, ReferenceDateBuiltAnotherWayStillFindsItsMeasurement) {
    // 2005/05/01 13:31 stored from calendar fields, the code built from hours and minutes:
    // the two doubles differ in their last bit but name the same moment.
    const double stored =
        Runtime::CombineDateTime(Runtime::DateSerial(2005, 5, 1), Runtime::TimeSerial(13, 31, 0));
    const double code = 38473.0 + 13 / 24.0 + 31 / 1440.0;
    // The test shows something only if the two doubles really differ; if they were equal, an exact
    // comparison would find the measurement too.
    ASSERT_FALSE(SameBits(stored, code));
    SurveyRecord byDate = InclinometerSurvey(code);
    byDate.MeasurementList[2].測定日時 = stored;
    SurveyRecord byPrevious = InclinometerSurvey(ReferencePrevious);
    RecalcAllMeasurements(byDate);
    RecalcAllMeasurements(byPrevious);
    EXPECT_EQ(FindReferenceMeasurement(byDate, 3, code), 2);
    // Finding measurement 2 by its date must give the same references as the code for the previous
    // measurement, which also leads to measurement 2. Falling back to the first would give 10
    // instead of 13 in row 1.
    for (int j = 1; j <= 4; ++j)
        ExpectValue(byDate.MeasurementList[3].Rows[j].初期値X,
                    byPrevious.MeasurementList[3].Rows[j].初期値X, "初期値X");
}

TEST(RecalcAllMeasurements, TypedReferenceValuesSurviveAndGiveTheChanges) {
    SurveyRecord survey = InclinometerSurvey(ReferenceTyped);
    // Measurement 1 gets typed values too, to show that they are cleared there while those of
    // measurement 3 are kept.
    for (int i : {1, 3})
        for (DepthRow& row : survey.MeasurementList[i].Rows.Entries()) {
            row.初期値X = 12;
            row.初期値Y = M;
        }
    RecalcAllMeasurements(survey);
    // Measurement 1 has no reference, whatever its code says.
    const DepthRow& first = survey.MeasurementList[1].Rows[1];
    EXPECT_TRUE(IsMissing(first.初期値X));
    EXPECT_TRUE(IsMissing(first.変動量X));
    const DepthRow& top = survey.MeasurementList[3].Rows[1];
    EXPECT_EQ(top.初期値X, 12);
    EXPECT_TRUE(IsMissing(top.初期値Y));
    // The measured 13 minus the typed 12 gives 1. With no Y reference there is no Y change.
    EXPECT_EQ(top.変動量X, 1);
    EXPECT_TRUE(IsMissing(top.変動量Y));
    EXPECT_EQ(top.変動量XY, 1);  // the resultant skips the missing component
}

TEST(RecalcAllMeasurements, StrainGaugeComputesTheXAxisOnly) {
    // The Y readings are filled in on purpose: they must not enter the result and must be gone
    // afterwards.
    SurveyRecord survey = MakeSurvey(StrainGaugeKind,
        {MakeMeasurement(kDay1, ReferenceFirst, {{1.0, 100, -100, 7, 3}, {2.0, 50, -50, M, M}}),
         MakeMeasurement(kDay2, ReferenceFirst, {{1.0, 110, -104, 1, 1}, {2.0, 52, -50, M, M}})});
    RecalcAllMeasurements(survey);

    // Row 1 measures (110 + 104) / 2 = 107 against 100, a change of 7. Row 2 measures 51 against
    // 50, a change of 1, so the top sum is 8. Resultants stay missing for this kind, even though X
    // has a value.
    ExpectRows(survey.MeasurementList[2], {{107, M, 100, M, 7, M, M, 8, M, M},
                                           {51, M, 50, M, 1, M, M, 1, M, M}});
    EXPECT_EQ(survey.MeasurementList[2].変動量, 8);  // the top cumulative X
    for (const auto& measurement : survey.MeasurementList.Entries())
        for (const DepthRow& row : measurement.Rows.Entries()) {
            EXPECT_TRUE(IsMissing(row.指示値Y1));
            EXPECT_TRUE(IsMissing(row.指示値Y2));
        }
}

TEST(RecalcAllMeasurements, EveryMeasurementTakesTheRowsOfTheFirst) {
    // The second measurement is shorter than the first and has other depths, while the third is
    // longer. Both must end with five rows.
    SurveyRecord survey = MakeSurvey(InclinometerKind,
        {MakeMeasurement(kDay1, ReferenceFirst,
                         {{1, 2, -2, 1, -1}, {2, 2, -2, 1, -1}, {3, 2, -2, 1, -1},
                          {4, 2, -2, 1, -1}, {5, 2, -2, 1, -1}}),
         MakeMeasurement(kDay2, ReferenceFirst, {{9, 4, -4, 1, -1}, {9, 4, -4, 1, -1}, {9, 4, -4, 1, -1}}),
         MakeMeasurement(kDay3, ReferenceFirst,
                         {{1, 3, -3, 1, -1}, {2, 3, -3, 1, -1}, {3, 3, -3, 1, -1}, {4, 3, -3, 1, -1},
                          {5, 3, -3, 1, -1}, {6, 3, -3, 1, -1}, {7, 3, -3, 1, -1}})});
    // Marks an existing row, so the test can tell a row that was kept and given a new depth from
    // one that was built anew.
    survey.MeasurementList[2].Rows[1].Lines[1].LineColor = 255;
    RecalcAllMeasurements(survey);

    const auto& shorter = survey.MeasurementList[2].Rows;
    ASSERT_EQ(shorter.UpperBound(), 5);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(shorter[j].深度, j);  // the first measurement's depths
    for (int j = 4; j <= 5; ++j) {
        EXPECT_EQ(shorter[j].№, j);
        for (double v : {shorter[j].指示値X1, shorter[j].指示値X2, shorter[j].指示値Y1,
                         shorter[j].指示値Y2, shorter[j].測定値X, shorter[j].変動量X})
            EXPECT_TRUE(IsMissing(v));
    }
    EXPECT_EQ(shorter[1].Lines[1].LineColor, 255);  // styles of existing rows stay
    // Rows 4 and 5 were added without readings and contribute nothing. Rows 3, 2 and 1 each change
    // by 4 - 2 = 2, which makes 6 at the top.
    EXPECT_EQ(shorter[1].累計変動量X, 6);            // changes of 2 in rows 1 to 3
    EXPECT_EQ(survey.MeasurementList[3].Rows.UpperBound(), 5);
}

TEST(RecalcAllMeasurements, LaterReferenceWithFewerRowsGivesMissingReferenceValues) {
    // Measurement 2 names the date of measurement 3 as its reference, so it refers forward to one
    // that comes after it in the list and has a single row.
    SurveyRecord survey = MakeSurvey(InclinometerKind,
        {MakeMeasurement(kDay1, ReferenceFirst, {{1, 2, -2, 1, -1}, {2, 2, -2, 1, -1}, {3, 2, -2, 1, -1}}),
         MakeMeasurement(kDay2, kDay3, {{1, 4, -4, 1, -1}, {2, 4, -4, 1, -1}, {3, 4, -4, 1, -1}}),
         MakeMeasurement(kDay3, ReferenceFirst, {{1, 3, -3, 1, -1}})});
    // Measurement 3 is read as loaded, before its own recomputation: its stored values count.
    survey.MeasurementList[3].Rows[1].測定値X = 3;
    survey.MeasurementList[3].Rows[1].測定値Y = 1;
    RecalcAllMeasurements(survey);

    const auto& rows = survey.MeasurementList[2].Rows;
    EXPECT_EQ(rows[1].初期値X, 3);  // measurement 3 as loaded
    // Rows 2 and 3 have no counterpart in the one-row reference, so only row 1 contributes, with 4
    // - 3 = 1.
    EXPECT_TRUE(IsMissing(rows[2].初期値X));
    EXPECT_TRUE(IsMissing(rows[3].初期値Y));
    EXPECT_EQ(rows[1].累計変動量X, 1);
}

TEST(RecalcAllMeasurements, DrilledDepthIsRaisedToTheDeepestDepthOnly) {
    struct Case {
        double drilled;
        double expected;
    } cases[] = {{10, 12}, {15, 15}, {M, 12}};
    // The deepest row is at 12. A drilled depth of 10 is raised to it, 15 is already deeper and
    // stays, and a missing one is filled in.
    for (const Case& c : cases) {
        SurveyRecord survey = MakeSurvey(InclinometerKind,
            {MakeMeasurement(kDay1, ReferenceFirst, {{6, 1, -1, 1, -1}, {12, 1, -1, 1, -1}})});
        survey.Detail.削孔深度 = c.drilled;
        RecalcAllMeasurements(survey);
        EXPECT_EQ(survey.Detail.削孔深度, c.expected);
        // Raising the depth must not mark the survey as modified.
        EXPECT_EQ(survey.Modified, 0);
    }
    // Without any measurement there is no depth to take over, and the recomputation has to cope
    // with the empty list.
    SurveyRecord empty = MakeSurvey(InclinometerKind, {});
    RecalcAllMeasurements(empty);
    EXPECT_TRUE(IsMissing(empty.Detail.削孔深度));
    // A first measurement without rows has no deepest depth: the drilled depth stays.
    SurveyRecord noRows = MakeSurvey(InclinometerKind, {MakeMeasurement(kDay1, ReferenceFirst, {})});
    RecalcAllMeasurements(noRows);
    EXPECT_TRUE(IsMissing(noRows.Detail.削孔深度));
}

TEST(RecalcAllMeasurements, RoundingAppliesAtEveryStep) {
    // The digit settings are global. The guard's destructor restores them when the test ends, so
    // later tests see the values they expect.
    DigitSettingsGuard settings(true, 3);
    // The other three readings are zero, but a single nonzero one is enough for the row not to be
    // treated as unread.
    SurveyRecord survey = MakeSurvey(InclinometerKind,
        {MakeMeasurement(kDay1, ReferenceFirst, {{1, 0.0004, 0, 0, 0}, {2, 0.0004, 0, 0, 0}}),
         MakeMeasurement(kDay2, ReferenceFirst, {{1, 0.0014, 0, 0, 0}, {2, 0.0014, 0, 0, 0}})});
    RecalcAllMeasurements(survey);
    // Measured values 0.0002 -> 0.000 and 0.0007 -> 0.001, so each change is 0.001 and the
    // top cumulative change the rounded sum 0.002 (unrounded it would be 0.001).
    const auto& rows = survey.MeasurementList[2].Rows;
    EXPECT_DOUBLE_EQ(rows[1].測定値X, 0.001);
    EXPECT_DOUBLE_EQ(rows[1].変動量X, 0.001);
    EXPECT_DOUBLE_EQ(rows[1].累計変動量X, 0.002);
    EXPECT_DOUBLE_EQ(survey.MeasurementList[2].変動量, 0.002);
}

// A case gives the position of the asking measurement, its code and the expected answer. The first
// measurement has no previous one; an unstored one counts as coming after the last, so its
// previous is 3. A date may point forward, as from 2 to 3, and an unmatched date or a missing code
// falls back to 1.
TEST(FindReferenceMeasurement, ResolvesTheCodesInOrder) {
    const SurveyRecord survey = InclinometerSurvey(ReferencePrevious);
    struct Case {
        int index;
        double code;
        int expected;
    } cases[] = {
        {1, ReferencePrevious, NoReference},
        {3, ReferenceFirst, 1},
        {3, ReferencePrevious, 2},
        {UnstoredMeasurement, ReferencePrevious, 3},
        {2, ReferenceTyped, TypedReference},
        {2, kDay3, 3},
        {3, kUnmatchedDate, 1},
        {3, M, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.code);
        EXPECT_EQ(FindReferenceMeasurement(survey, c.index, c.code), c.expected);
    }
    // A new measurement of a survey with nothing stored: "前回測定日" names none, while the
    // first-measurement code and an unmatched date still answer 1 (callers check the list).
    const SurveyRecord empty = MakeSurvey(InclinometerKind, {});
    // An answer of 1 does not prove that a first measurement exists, so it must not be used as an
    // index before the list has been checked.
    EXPECT_EQ(FindReferenceMeasurement(empty, UnstoredMeasurement, ReferencePrevious), NoReference);
    EXPECT_EQ(FindReferenceMeasurement(empty, UnstoredMeasurement, ReferenceFirst), 1);
    EXPECT_EQ(FindReferenceMeasurement(empty, UnstoredMeasurement, kDay1), 1);
}

// Covers the overload without an argument, which works on the global CurrentSurvey.
TEST(RecalcAllMeasurements, WorksOnTheOpenSurvey) {
    CurrentSurvey = InclinometerSurvey(ReferencePrevious);
    RecalcAllMeasurements();
    EXPECT_DOUBLE_EQ(CurrentSurvey.MeasurementList[2].変動量, std::sqrt(41.0));
    // Resets the global so that the sample data does not reach later tests. The check above is an
    // EXPECT, so this line runs even when it fails.
    InitSurveyRecord(CurrentSurvey);
}

}  // namespace

// Every Double a depth row carries, for the "nothing non-finite" checks.
std::vector<double> RowValues(const DepthRow& r) {
    // The list is written out by hand, so a new Double in DepthRow has to be added here to be
    // covered by the finiteness checks.
    return {r.深度,   r.指示値X1, r.指示値Y1, r.指示値X2, r.指示値Y2, r.測定値X,     r.測定値Y,    r.変動量X,
            r.変動量Y, r.変動量XY, r.初期値X,  r.初期値Y,  r.累計変動量X, r.累計変動量Y, r.累計変動量XY};
}

// The inputs aim at steps where plain arithmetic overflows although the result fits: 1e308 -
// (-1e308) is out of range while half of it is 1e308, and the square of 1e160 is out of range
// while the resultant is about 1.4e160.
TEST(RecalcAllMeasurements, HugeReadingsGiveTheValuesThatFitAndMissingForTheRestNeverInfinity) {
    // Row 1: passes of opposite sign near the largest Double; row 2: both first passes 1e160 and
    // no second pass; row 3: +infinity in place of a reading, as a damaged file may hold it.
    SurveyRecord survey = MakeSurvey(
        InclinometerKind, {MakeMeasurement(kDay1, ReferenceFirst, {{0.5, 1, -1, 1, -1}, {1.0, 1, -1, 1, -1},
                                                                    {1.5, 1, -1, 1, -1}}),
                           MakeMeasurement(kDay2, ReferenceFirst, {{0.5, 1e308, -1e308, 1, -1},
                                                                   {1.0, 1e160, M, 1e160, M},
                                                                   {1.5, HUGE_VAL, -1, 1, -1}})});
    RecalcAllMeasurements(survey);
    const auto& rows = survey.MeasurementList[2].Rows;
    // Missing values pass this check as well, since MissingValue is itself a finite number. The
    // exact expectations below tell which fields are missing.
    for (int j = 1; j <= rows.UpperBound(); ++j)
        for (double v : RowValues(rows[j])) EXPECT_TRUE(std::isfinite(v)) << "row " << j << ": " << v;

    // Subtracting the reference of 1 does not alter 1e308 at this precision, and the Y change is
    // 0, so the measured value, the change and the resultant are all 1e308.
    ExpectValue(rows[1].測定値X, 1e308, "測定値X 1");
    ExpectValue(rows[1].変動量XY, 1e308, "変動量XY 1");
    ExpectValue(rows[2].変動量XY, std::hypot(1e160 - 1, 1e160 - 1), "変動量XY 2");
    ExpectValue(rows[2].累計変動量XY, std::hypot(1e160 - 1, 1e160 - 1), "累計変動量XY 2");
    ExpectValue(rows[1].累計変動量X, 1e308, "累計変動量X 1");  // 1e308 + 1e160 is 1e308
    // Infinity is replaced by a missing value in the reading itself. The second pass of -1 does
    // not stand in for it, so the measured value is missing too.
    ExpectValue(rows[3].指示値X1, M, "指示値X1 3");
    ExpectValue(rows[3].測定値X, M, "測定値X 3");
    // The top X sum is 1e308 and the top Y sum about 1e160, which comes from row 2 alone.
    ExpectValue(survey.MeasurementList[2].変動量, std::hypot(1e308, 1e160), "変動量");

    // Two rows of 1e308 add up beyond the range: the sum is missing, and the rows above carry
    // the cumulative change of the row below it.
    survey.MeasurementList[2].Rows[2] = survey.MeasurementList[2].Rows[1];
    // rows refers to the survey's own list, so the checks below see the results of this second
    // run.
    RecalcAllMeasurements(survey);
    ExpectValue(rows[2].累計変動量X, 1e308, "累計変動量X 2 of two huge rows");
    // 1e308 + 1e308 exceeds the largest Double of about 1.8e308, so the top sum becomes missing
    // rather than infinite, while row 2 keeps its valid sum.
    ExpectValue(rows[1].累計変動量X, M, "累計変動量X 1 of two huge rows");
    for (int j = 1; j <= rows.UpperBound(); ++j)
        for (double v : RowValues(rows[j])) EXPECT_TRUE(std::isfinite(v)) << "row " << j << ": " << v;
}
