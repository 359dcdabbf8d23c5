// The reference columns for each reference choice, typed values included, and a reference
// measurement shorter than measurement 1.

#include "EntryGridRules.h"
#include "MatrixTexts.h"
#include "ReferenceChoice.h"
#include "SurveyBuilder.h"
#include "ValueMarkers.h"

namespace {

// Serial day numbers with the time of day as the fraction: .5 is 12:00 and .25 is 06:00. kDay2
// also serves as a reference code below, so a date code has to match with its time included.
const double kDay1 = 38443.0;   // 2005/04/01
const double kDay2 = 38473.5;   // 2005/05/01 12:00
const double kDay3 = 38504.25;  // 2005/06/01 06:00

// Rows counts from 1, hence the increment before the first use. The rows must exist already; a row
// beyond the end of the list keeps its values.
void SetMeasured(MeasurementRecord& m, std::initializer_list<std::pair<double, double>> values)
{
    int i = 0;
    for (const auto& [x, y] : values) {
        ++i;
        m.Rows[i].測定値X = x;
        m.Rows[i].測定値Y = y;
    }
}

// Measurement 1 and 2 with three rows, measurement 3 with two; measured values set by hand.
SurveyRecord ThreeMeasurements()
{
    // The four readings of each row are missing, so the values expected below can come only from
    // SetMeasured.
    constexpr double M = MissingValue;
    SurveyRecord s = MakeSurvey(
        InclinometerKind,
        {MakeMeasurement(kDay1, ReferenceFirst, {{0.5, M, M, M, M}, {1.0, M, M, M, M}, {1.5, M, M, M, M}}),
         MakeMeasurement(kDay2, ReferenceFirst, {{0.5, M, M, M, M}, {1.0, M, M, M, M}, {1.5, M, M, M, M}}),
         MakeMeasurement(kDay3, ReferencePrevious, {{0.5, M, M, M, M}, {1.0, M, M, M, M}})});
    SetMeasured(s.MeasurementList[1], {{1, 2}, {3, 4}, {5, 6}});
    SetMeasured(s.MeasurementList[2], {{10, 20}, {30, 40}, {50, 60}});
    SetMeasured(s.MeasurementList[3], {{100, 200}, {300, 400}});
    return s;
}

// The code is either one of the Reference constants or the date of a measurement, and
// measurementNo is -1 for one not stored yet.
struct ReferenceCase {
    const char* name;
    int measurementNo;
    double code;
    // The number the code resolves to, or a marker when the reference is typed or absent.
    int16_t referenceNo;
    QStringList row1, row2, row3;  // columns 8 and 9
    int color;
};

TEST(EntryReference, EachChoiceFillsTheReferenceColumns)
{
    const SurveyRecord survey = ThreeMeasurements();
    const int locked = LockedCellColor;
    const ReferenceCase cases[] = {
        {"初回測定日", -1, ReferenceFirst, 1, {"1.000", "2.000"}, {"3.000", "4.000"}, {"5.000", "6.000"}, locked},
        {"前回測定日 of a new one: the short last measurement", -1, ReferencePrevious, 3,
         {"100.000", "200.000"}, {"300.000", "400.000"}, {"", ""}, locked},
        {"前回測定日 of measurement 3", 3, ReferencePrevious, 2,
         {"10.000", "20.000"}, {"30.000", "40.000"}, {"50.000", "60.000"}, locked},
        {"a date", -1, kDay2, 2, {"10.000", "20.000"}, {"30.000", "40.000"}, {"50.000", "60.000"}, locked},
        {"入力 rereads and reformats the typed values", -1, ReferenceTyped, TypedReference,
         {"1.235", "-0.500"}, {"", "7.000"}, {"0.000", "0.001"}, 0xFFFFFF},
        {"measurement 1 has none", 1, ReferenceFirst, NoReference, {"", ""}, {"", ""}, {"", ""}, locked},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case because the call writes into it. Columns 8 and 9 begin with
        // typed texts, so a case that should replace or blank them shows it. In the typed case
        // halves round up, 1.2345 to 1.235 and 0.0005 to 0.001, while an empty cell stays empty
        // rather than becoming 0.000.
        TextMatrix m = MatrixOf(15, {{"", "0.50", "", "", "", "", "", "", "1.2345", "-.5"},
                                     {"", "1.00", "", "", "", "", "", "", "", "7"},
                                     {"", "1.50", "", "", "", "", "", "", "0", "0.0005"}});
        EntryGridState state;
        ApplyTiltReference(m, state, survey, c.measurementNo, c.code);
        EXPECT_EQ(state.referenceNo, c.referenceNo);
        EXPECT_EQ(Cells(m, 1, 8, 9), c.row1);
        EXPECT_EQ(Cells(m, 2, 8, 9), c.row2);
        EXPECT_EQ(Cells(m, 3, 8, 9), c.row3);
        // Row 3 is the one that measurement 3 lacks: its cells are blank there and must still
        // carry the locked colour.
        EXPECT_EQ(m.backColor(3, 8), c.color);
        EXPECT_EQ(m.backColor(3, 9), c.color);
    }
}

TEST(EntryReference, OnlyRowsOfMeasurementOneThatTheGridHasAreWritten)
{
    const SurveyRecord survey = ThreeMeasurements();
    TextMatrix m = MatrixOf(15, {{"", "0.50"}});  // one row while measurement 1 has three
    EntryGridState state;
    ApplyTiltReference(m, state, survey, -1, ReferenceFirst);
    // Two rows are the header and the single depth row; measurement 1 must not lengthen the grid.
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(Cells(m, 1, 8, 9), (QStringList{"1.000", "2.000"}));
}

TEST(EntryReference, StrainTwinWritesColumnFive)
{
    SurveyRecord survey = ThreeMeasurements();
    survey.Kind = StrainGaugeKind;
    TextMatrix m = MatrixOf(8, {{"", "0.50"}, {"", "1.00"}, {"", "1.50"}});
    EntryGridState state;
    ApplyStrainReference(m, state, survey, 3, kDay2);
    EXPECT_EQ(state.referenceNo, 2);
    // These are the X values of measurement 2; its Y values 20, 40 and 60 have no column here.
    EXPECT_EQ((QStringList{m.text(1, 5), m.text(2, 5), m.text(3, 5)}), (QStringList{"10.000", "30.000", "50.000"}));
    EXPECT_EQ(m.backColor(2, 5), LockedCellColor);
}

TEST(EntryReference, ComboChoicesBecomeCodes)
{
    EXPECT_EQ(ReferenceCodeOfChoice(0, "初回測定日"), ReferenceFirst);
    EXPECT_EQ(ReferenceCodeOfChoice(1, "前回測定日"), ReferencePrevious);
    EXPECT_EQ(ReferenceCodeOfChoice(2, "入力"), ReferenceTyped);
    // From the fourth entry on the text decides, not the index: noon gives the half day in
    // 38473.5. No selection, index -1, gives the missing value.
    EXPECT_DOUBLE_EQ(ReferenceCodeOfChoice(4, "2005/05/01 12:00"), kDay2);
    EXPECT_TRUE(IsMissing(ReferenceCodeOfChoice(-1, "")));
}

} // namespace
