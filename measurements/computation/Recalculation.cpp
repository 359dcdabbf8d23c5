/*
 * Rebuilds the computed fields of depth rows from their readings, and works back from cumulative
 * changes to readings. Going forward, a first pass turns a row's readings into a measured value
 * and its change against a reference, and a second pass sums the changes from the bottom row up.
 * Measurement 1 sets the row count and depths for the others. A reference's measured values are
 * read as stored, so it has to be recomputed before the measurements that use it.
 */
#include "Recalculation.h"

#include "OpenSurveyState.h"
#include "ReferenceChoice.h"
#include "ValueHelpers.h"
#include "ValueMarkers.h"

namespace {

bool AllFourZero(const DepthRow& row) {
    return row.指示値X1 == 0 && row.指示値Y1 == 0 && row.指示値X2 == 0 && row.指示値Y2 == 0;
}

// Row j of a reference measurement, or nothing when the reference has no such row.
const DepthRow* ReferenceRow(const MeasurementRecord* reference, int j) {
    if (reference == nullptr || !reference->Rows.HasEntry(j)) return nullptr;
    return &reference->Rows[j];
}

// A non-finite number that a file holds in place of a reading or a typed reference value reads
// as missing, so that nothing non-finite is computed from it or stored again.
void DropNonFinite(DepthRow& row) {
    for (double* value : {&row.指示値X1, &row.指示値Y1, &row.指示値X2, &row.指示値Y2, &row.初期値X, &row.初期値Y})
        *value = Representable(*value);
}

// The steps build on each other: cleaned readings give the measured value, which less the
// reference value gives the change. Readings 12 and -8 give 6 + 4 = 10, and a reference of 7 then
// gives a change of 3.
void ComputeRowDownward(DepthRow& row, const DepthRow* referenceRow, bool firstMeasurement,
                        bool typedReference, bool bothAxes) {
    DropNonFinite(row);
    // Four zeros stand for a row without readings; kept as numbers they would measure 0 and show a
    // change of minus the reference value.
    if (AllFourZero(row)) {
        row.指示値X1 = row.指示値Y1 = row.指示値X2 = row.指示値Y2 = MissingValue;
    }
    row.測定値X = CalcMeasuredValue(row.指示値X1, row.指示値X2);
    if (bothAxes) {
        row.測定値Y = CalcMeasuredValue(row.指示値Y1, row.指示値Y2);
    } else {
        row.測定値Y = row.指示値Y1 = row.指示値Y2 = MissingValue;
    }

    if (firstMeasurement) {
        row.初期値X = row.初期値Y = MissingValue;
    } else if (!typedReference) {
        // Typed reference values skip this branch and stay as entered; the others are copied
        // afresh at each run.
        row.初期値X = referenceRow ? Representable(referenceRow->測定値X) : MissingValue;
        row.初期値Y = (bothAxes && referenceRow) ? Representable(referenceRow->測定値Y) : MissingValue;
    }

    row.変動量X = CalcDifference(row.測定値X, row.初期値X);
    if (bothAxes) {
        row.変動量Y = CalcDifference(row.測定値Y, row.初期値Y);
        // Changes of 3 and 4 give 5; with one axis missing, the other axis's change comes back
        // with its sign.
        row.変動量XY = CalcResultant(row.変動量X, row.変動量Y);
    } else {
        row.変動量Y = row.変動量XY = MissingValue;
    }
}

// Changes of 1, 2 and 3 from the top down give 6, 5 and 3. A missing change passes on the sum from
// below.
void AccumulateUpward(EntryList<DepthRow>& rows, bool bothAxes) {
    double belowX = MissingValue;
    double belowY = MissingValue;
    for (int j = rows.UpperBound(); j >= 1; --j) {
        DepthRow& row = rows[j];
        row.累計変動量X = CalcSumSkipMissing(row.変動量X, belowX);
        if (bothAxes) {
            row.累計変動量Y = CalcSumSkipMissing(row.変動量Y, belowY);
            row.累計変動量XY = CalcResultant(row.累計変動量X, row.累計変動量Y);
        } else {
            row.累計変動量Y = row.累計変動量XY = MissingValue;
        }
        belowX = row.累計変動量X;
        belowY = row.累計変動量Y;
    }
}

}  // namespace

void RecalcMeasurement(SurveyRecord& survey, int index, int32_t kind) {
    auto& list = survey.MeasurementList;
    if (!list.HasEntry(index)) return;
    const int depthCount = list[1].Rows.UpperBound();
    MeasurementRecord& measurement = list[index];
    const int reference = FindReferenceMeasurement(survey, index, measurement.初期値測定日時);
    const bool bothAxes = kind == InclinometerKind;
    const bool firstMeasurement = index == 1;
    const bool typedReference = reference == TypedReference;
    // A reference that names no stored measurement gives missing reference values.
    const MeasurementRecord* referenceMeasurement =
        (!firstMeasurement && list.HasEntry(reference)) ? &list[reference] : nullptr;

    auto& rows = measurement.Rows;
    rows.Resize(depthCount);  // rows added at the end are all zero: rows without readings
    for (int j = 1; j <= depthCount; ++j) {
        DepthRow& row = rows[j];
        row.№ = int16_t(j);
        row.深度 = Representable(list[1].Rows[j].深度);
        ComputeRowDownward(row, ReferenceRow(referenceMeasurement, j), firstMeasurement,
                           typedReference, bothAxes);
    }
    AccumulateUpward(rows, bothAxes);

    // Row 1 holds the sum over the whole depth, so it stands for the measurement; without rows
    // there is no rows[1] to read.
    if (index < 2 || depthCount < 1)
        measurement.変動量 = MissingValue;
    else
        measurement.変動量 = bothAxes ? rows[1].累計変動量XY : rows[1].累計変動量X;
}

void RecalcAllMeasurements(SurveyRecord& survey) {
    const int count = survey.MeasurementList.UpperBound();
    for (int i = 1; i <= count; ++i) RecalcMeasurement(survey, i, survey.Kind);

    if (count < 1) return;
    const auto& firstRows = survey.MeasurementList[1].Rows;
    if (firstRows.IsEmpty()) return;
    const double deepest = firstRows[firstRows.UpperBound()].深度;
    double& drilled = survey.Detail.削孔深度;
    if (IsMissing(deepest)) return;  // no depth to raise it to
    // The negated test also catches a drilled depth that is not a number. With a deepest row at
    // 12.5, 10 becomes 12.5 and 15 stays.
    if (IsMissing(drilled) || !(drilled > deepest)) drilled = deepest;
}

void RecalcMeasurement(int index, int32_t kind) { RecalcMeasurement(CurrentSurvey, index, kind); }
void RecalcAllMeasurements() { RecalcAllMeasurements(CurrentSurvey); }

namespace {

// One axis of one row: the change from the cumulative changes, then the measured value and
// the readings that give it.
void BackCalcAxis(double cumulative, double cumulativeBelow, double reference, double& change,
                  double& measured, double& pass1, double& pass2) {
    // A cumulative change of 8 above one of 5 gives a change of 3, and with reference 10 a
    // measured value of 13; a first reading of 20 stays and the second becomes 20 - 26 = -6.
    const double newChange = CalcDifferenceKeepFirst(cumulative, cumulativeBelow);
    const double newMeasured = CalcSum(newChange, reference);
    if (IsMissing(change) || IsMissing(newMeasured)) return;  // nothing to rebuild from
    change = newChange;
    measured = newMeasured;
    SplitMeasuredValue(measured, pass1, pass2);
}

}  // namespace

// The cumulative changes are only read here, so the order of the rows does not affect the result.
// The resultants are left as they were.
void BackCalcFromCumulative(EntryList<DepthRow>& rows) {
    const int depthCount = rows.UpperBound();
    for (int j = depthCount; j >= 1; --j) {
        DepthRow& row = rows[j];
        const double belowX = j == depthCount ? MissingValue : rows[j + 1].累計変動量X;
        const double belowY = j == depthCount ? MissingValue : rows[j + 1].累計変動量Y;
        BackCalcAxis(row.累計変動量X, belowX, row.初期値X, row.変動量X, row.測定値X, row.指示値X1,
                     row.指示値X2);
        BackCalcAxis(row.累計変動量Y, belowY, row.初期値Y, row.変動量Y, row.測定値Y, row.指示値Y1,
                     row.指示値Y2);
    }
}
