// The grid filled for a new or stored measurement, and the depth rows read back from it.

#include "DigitSettingsGuard.h"
#include "EntryGridExchange.h"
#include "MatrixTexts.h"
#include "ReferenceChoice.h"
#include "SurveyBuilder.h"
#include "ValueMarkers.h"

namespace {

// Checks the exchange between measurement records and the inclinometer grid in both directions. A
// built survey of three measurements is put into a grid by FillTiltGrid, which takes a
// measurement's number, or -1 for a new one. BindTiltDepthGrid reads the grid into depth rows when
// given 0 and writes them back when given 1. The depths shown belong to measurement 1; writing
// back leaves the depth column alone and passes over records without a depth.
constexpr double M = MissingValue;

SurveyRecord Survey(int firstRows, int thirdRows)
{
    MeasurementRecord first = MakeMeasurement(38443.0, ReferenceFirst, {});
    MeasurementRecord second = MakeMeasurement(38473.0, ReferenceFirst, {{0.5, 1, 1, 1, 1}});
    MeasurementRecord third = MakeMeasurement(38503.0, ReferencePrevious, {});
    for (int i = 1; i <= firstRows; ++i) {
        DepthRow row;
        row.深度 = 0.5 * i;
        // Measurement 1's measured values become the references in columns 8 and 9 of a new later
        // measurement: row 20 holds 20.12345 and is shown as 20.123.
        row.測定値X = i + 0.12345;
        row.測定値Y = -i;
        first.Rows.Append(row);
    }
    for (int i = 1; i <= thirdRows; ++i) {
        DepthRow row;
        row.深度 = 99;  // never shown: depths come from measurement 1
        row.指示値X1 = 1.234;
        // A missing reading must appear as a blank cell, unlike the 0 below, which is shown with
        // its decimals.
        row.指示値Y1 = M;
        row.指示値X2 = -i;
        row.指示値Y2 = 0;
        row.測定値X = 0.5;
        row.変動量X = 0.25;
        row.累計変動量XY = 2;
        third.Rows.Append(row);
    }
    return MakeSurvey(InclinometerKind, {first, second, third});
}

TEST(EntryExchange, NewLaterMeasurementTakesDepthsAndReferencesOfMeasurementOne)
{
    DigitSettingsGuard digits(false, 3);
    TextMatrix m(1, 15);
    FillTiltGrid(m, Survey(20, 0), -1);
    EXPECT_EQ(m.rows(), 22) << "20 depths and one empty row";
    EXPECT_EQ(Cells(m, 20, 1, 9), (QStringList{"10.00", "", "", "", "", "", "", "20.123", "-20.000"}));
    EXPECT_EQ(m.text(21, 1), "");
}

TEST(EntryExchange, NewMeasurementOfAnEmptySurveyHasOneEmptyRow)
{
    TextMatrix m(7, 15);
    // A leftover from an earlier fill, in a row that must be gone once the grid shrinks to the
    // title and one empty row.
    m.setText(3, 3, "old");
    FillTiltGrid(m, MakeSurvey(InclinometerKind, {}), -1);
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.text(1, 1), "");
}

TEST(EntryExchange, StoredMeasurementShowsItsRowsBesideTheDepthsOfMeasurementOne)
{
    struct Case {
        const char* name;
        int firstRows, thirdRows, inputDigits;
        QString reading;
    };
    const Case cases[] = {
        {"fewer rows than measurement 1", 20, 18, 2, "1.23"},
        {"more rows than measurement 1", 20, 22, 2, "1.23"},
        {"input digits 3 keep a typed 1.234", 20, 18, 3, "1.234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DigitSettingsGuard digits(false, 3, c.inputDigits);
        TextMatrix m(1, 15);
        FillTiltGrid(m, Survey(c.firstRows, c.thirdRows), 3);
        // The longer of the two measurements sets the grid's length; the title row and a spare row
        // come on top.
        const int count = std::max(c.firstRows, c.thirdRows);
        EXPECT_EQ(m.rows(), count + 2);
        // The input digits apply to the readings alone: 1.234 becomes 1.23 at two digits, while
        // the measured value keeps three decimals in every case.
        EXPECT_EQ(Cells(m, 1, 0, 6), (QStringList{"1", "0.50", c.reading, "", "-1." + QString(c.inputDigits, '0'), "0." + QString(c.inputDigits, '0'), "0.500"}));
        EXPECT_EQ(Cells(m, 1, 10, 14), (QStringList{"0.250", "0.000", "0.000", "0.000", "2.000"}));
        EXPECT_EQ(m.text(count, 0), QString::number(count));
        // With 20 and 22 rows, row 22 has a reading but no depth; with 20 and 18, row 20 has a
        // depth but no reading.
        EXPECT_EQ(m.text(count, 1), c.firstRows >= count ? "10.00" : "");
        EXPECT_EQ(m.text(count, 2), c.thirdRows >= count ? c.reading : "");
    }
}

TEST(EntryExchange, MeasurementOneShowsNoChanges)
{
    SurveyRecord survey = Survey(2, 0);
    // A change stored in measurement 1 must still not reach columns 10 to 14.
    survey.MeasurementList[1].Rows[1].変動量X = 5;
    TextMatrix m(1, 15);
    FillTiltGrid(m, survey, 1);
    EXPECT_EQ(Cells(m, 1, 10, 14), (QStringList{"", "", "", "", ""}));
}

TEST(EntryExchange, RowsReadBackFromEveryGridRow)
{
    TextMatrix m = MatrixOf(15, {{"", "0.50", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
                                 {"", "", "NP", "", "-", "x"}});
    EntryList<DepthRow> rows;
    BindTiltDepthGrid(0, rows, m);
    // A grid row without a depth also gives a record, so record numbers match grid rows.
    ASSERT_EQ(rows.UpperBound(), 2);
    const DepthRow& r = rows[1];
    EXPECT_EQ(r.№, 1);
    // Each column holds a different number, so two swapped columns would show.
    EXPECT_EQ((std::array{r.深度, r.指示値X1, r.指示値Y1, r.指示値X2, r.指示値Y2, r.測定値X, r.測定値Y, r.初期値X,
                          r.初期値Y, r.変動量X, r.変動量Y, r.累計変動量X, r.累計変動量Y, r.累計変動量XY}),
              (std::array<double, 14>{0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // No grid column supplies this field, so it stays 0.
    EXPECT_EQ(r.変動量XY, 0);
    EXPECT_TRUE(IsMissing(rows[2].深度));
    EXPECT_TRUE(SameBits(rows[2].指示値X1, NpValue));
    EXPECT_TRUE(SameBits(rows[2].指示値X2, DashValue));
    // The text "x" is neither a number nor a marker and reads as 0, whereas an empty cell reads as
    // missing.
    EXPECT_EQ(rows[2].指示値Y2, 0);

    // And back: columns 2 to 14 of the rows with a depth written, the depth left alone.
    rows[2].深度 = 1;
    // One row meets two records, so writing must add a row; "keep" shows that the record's depth
    // 0.5 is not written over it.
    TextMatrix back = MatrixOf(15, {{"", "keep"}});
    BindTiltDepthGrid(1, rows, back);
    EXPECT_EQ(back.rows(), 3);
    EXPECT_EQ(Cells(back, 1, 1, 3), (QStringList{"keep", "1.00", "2.00"}));
    EXPECT_EQ(Cells(back, 1, 13, 14), (QStringList{"12.000", "13.000"}));
    // The half-width dash read earlier comes back in its full-width form.
    EXPECT_EQ(Cells(back, 2, 2, 4), (QStringList{"NP", "", "－"}));
}

TEST(EntryExchange, RowsWithoutADepthAreNotWrittenBack)
{
    // A first measurement's depths, a blank row among them, its spare row with a text typed in.
    TextMatrix m = MatrixOf(15, {{"", "0.50", "1", "2"}, {"", "", "x", "", "3"}, {"", "1.50", "4"}, {"", "", "y"}});
    EntryList<DepthRow> rows;
    BindTiltDepthGrid(0, rows, m);
    ASSERT_EQ(rows.UpperBound(), 4);
    // The 7 is put into the records without a depth too, so a row wrongly written back would show
    // 7.00.
    for (DepthRow& r : rows.Entries()) r.指示値X1 = 7;
    BindTiltDepthGrid(1, rows, m);
    EXPECT_EQ(m.rows(), 5);
    EXPECT_EQ(Cells(m, 1, 1, 3), (QStringList{"0.50", "7.00", "2.00"}));
    // The skipped row keeps its texts exactly, even "x", which a round trip through the record
    // would have replaced.
    EXPECT_EQ(Cells(m, 2, 1, 5), (QStringList{"", "x", "", "3", ""}));
    EXPECT_EQ(Cells(m, 3, 1, 2), (QStringList{"1.50", "7.00"}));
    EXPECT_EQ(Cells(m, 4, 1, 14), (QStringList{"", "y", "", "", "", "", "", "", "", "", "", "", "", ""}));
}

} // namespace
