// Whole-survey recalculation of 200 measurements x 100 depth rows, as run after every load.

#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProgramSettings.h"
#include "Recalculation.h"
#include "ReferenceChoice.h"

#include <benchmark/benchmark.h>

namespace {

SurveyRecord MakeLargeSurvey(int measurements, int depthRows) {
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
            row.指示値X1 = 100 + 0.01 * i + 0.37 * j;
            row.指示値X2 = -100 + 0.02 * i - 0.11 * j;
            row.指示値Y1 = 50 + 0.03 * i - 0.07 * j;
            row.指示値Y2 = -50 + 0.01 * i + 0.05 * j;
            measurement.Rows.Append(row);
        }
        survey.MeasurementList.Append(measurement);
    }
    return survey;
}

void RecalcSurvey(benchmark::State& state, bool rounding) {
    const bool savedRounding = RoundComputedValues;
    RoundComputedValues = rounding;
    CurrentSurvey = MakeLargeSurvey(200, 100);
    for (auto _ : state) {
        RecalcAllMeasurements();
        benchmark::DoNotOptimize(CurrentSurvey.MeasurementList[200].変動量);
    }
    state.counters["rows"] = 200 * 100;
    RoundComputedValues = savedRounding;
}

void BM_RecalcAllMeasurements(benchmark::State& state) { RecalcSurvey(state, false); }
void BM_RecalcAllMeasurementsRounded(benchmark::State& state) { RecalcSurvey(state, true); }

}  // namespace

BENCHMARK(BM_RecalcAllMeasurements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcAllMeasurementsRounded)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
