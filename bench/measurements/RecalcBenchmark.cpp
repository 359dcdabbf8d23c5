// Whole-survey recalculation of 200 measurements x 100 depth rows, as run after every load.

#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProgramSettings.h"
#include "Recalculation.h"
#include "ReferenceChoice.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Readings of the given decimals (-1: as computed, with many digits).
double reading(double value, int decimals) {
    if (decimals < 0) return value;
    const double scale = decimals == 1 ? 10 : 100;
    return std::round(value * scale) / scale;
}

SurveyRecord MakeLargeSurvey(int measurements, int depthRows, int decimals = -1) {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Kind = InclinometerKind;
    for (int i = 1; i <= measurements; ++i) {
        MeasurementRecord measurement;
        InitMeasurementRecord(measurement);
        measurement.測定日時 = 38443.0 + 7 * i + 0.375;
        // A mix of reference codes, dates included, so the lookup is part of the cost.
        measurement.初期値測定日時 = i % 3 == 0 ? ReferencePrevious
                                   : i % 3 == 1 ? ReferenceFirst
                                                : 38443.0 + 7 * (i / 2 + 1) + 0.375;
        for (int j = 1; j <= depthRows; ++j) {
            DepthRow row;
            InitDepthRow(row);
            row.№ = int16_t(j);
            row.深度 = 0.5 * j;
            row.指示値X1 = reading(100 + 0.01 * i + 0.37 * j, decimals);
            row.指示値X2 = reading(-100 + 0.02 * i - 0.11 * j + 0.013 * (j % 3), decimals);
            row.指示値Y1 = reading(50 + 0.03 * i - 0.07 * j, decimals);
            row.指示値Y2 = reading(-50 + 0.01 * i + 0.05 * j + 0.017 * (i % 5), decimals);
            measurement.Rows.Append(row);
        }
        survey.MeasurementList.Append(measurement);
    }
    return survey;
}

// decimals: of the readings and of the computed values (-1: readings of many digits, the
// program's digits as they stand).
void RecalcSurvey(benchmark::State& state, bool rounding, int decimals = -1) {
    const bool savedRounding = RoundComputedValues;
    const int16_t savedDigits = ComputedDigits;
    RoundComputedValues = rounding;
    if (decimals >= 0) ComputedDigits = int16_t(decimals);
    CurrentSurvey = MakeLargeSurvey(200, 100, decimals);
    for (auto _ : state) {
        RecalcAllMeasurements();
        benchmark::DoNotOptimize(CurrentSurvey.MeasurementList[200].変動量);
    }
    state.counters["rows"] = 200 * 100;
    RoundComputedValues = savedRounding;
    ComputedDigits = savedDigits;
}

void BM_RecalcAllMeasurements(benchmark::State& state) { RecalcSurvey(state, false); }
void BM_RecalcAllMeasurementsRounded(benchmark::State& state) { RecalcSurvey(state, true); }
// Half of the values computed from readings of two decimals end in an exact half.
void BM_RecalcTwoDecimalsRoundedToTwo(benchmark::State& state) { RecalcSurvey(state, true, 2); }
void BM_RecalcOneDecimalRoundedToOne(benchmark::State& state) { RecalcSurvey(state, true, 1); }

}  // namespace

BENCHMARK(BM_RecalcAllMeasurements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcAllMeasurementsRounded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcTwoDecimalsRoundedToTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcOneDecimalRoundedToOne)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
