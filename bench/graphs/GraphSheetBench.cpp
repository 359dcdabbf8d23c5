// An A3 graph sheet over ten years: the water level of 200 measurements, 3,652 days of rainfall
// with the effective rainfall over 30 days and the cumulative curve, and the profiles of the 200
// measurements of 100 depth rows each. The rainfall station is read from a rainfall file on
// every print, as the chart does. Drawn to the recording report control and to a PDF file.

#include "ClassCrDraw.h"
#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "DateSerial.h"
#include "DocumentOpener.h"
#include "OpenSurveyState.h"
#include "PdfBenchSupport.h"
#include "PrintSheet03.h"
#include "ProgramSettings.h"
#include "ProgramFolders.h"
#include "RecordingReportControl.h"
#include "ReportControlStandIn.h"
#include "ThreeChartSheet.h"
#include "ValueMarkers.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using Runtime::DateSerial;

const double First = DateSerial(2010, 1, 1);
const double Last = DateSerial(2019, 12, 31);
int RainyDays = 0;  // the rows the file keeps: days with rain

// The three-chart A3 sheet over the ten years; the effective rainfall looks back 30 days and the
// profiles reach 50 m.
GraphSheetRecord tenYearSheet() {
    GraphSheetRecord sheet = ThreeChartA3Sheet(First, Last);
    sheet.Charts[1].逓減係数 = 0.9;
    sheet.Charts[1].影響日数 = 30;
    sheet.Charts[3].AxisY = AxisSetting{0, 50, 5, 2, 0, 0, 0};
    sheet.Charts[3].AxisX.Len = 3;
    return sheet;
}

SurveyRecord tenYearSurvey(int32_t station) {
    SurveyRecord survey;
    survey.Kind = InclinometerKind;
    survey.Detail.雨量観測所№ = station;
    for (int m = 0; m < 200; ++m) {
        MeasurementRecord record;
        record.測定日時 = First + 4 + m * 18.2 + 10.0 / 24;
        record.孔内水位 = 3 + std::sin(m / 7.0);
        for (int r = 1; r <= 100; ++r) {
            DepthRow row;
            row.深度 = 0.5 * r;
            const double slip = r >= 40 ? m * 0.05 : 0;
            row.累計変動量X = slip + 0.3 * std::sin(r + m);
            row.累計変動量Y = -0.4 * slip + 0.2 * std::cos(r - m);
            row.累計変動量XY = std::hypot(row.累計変動量X, row.累計変動量Y);
            record.Rows.Append(row);
        }
        survey.MeasurementList.Append(record);
    }
    return survey;
}

// A station of ten years of daily rainfall stored in the rainfall file; answers its key.
int32_t storeTenYearStation() {
    RainfallStation station;
    station.Head.観測場所名 = QStringLiteral("十年観測所");
    uint32_t seed = 12345;
    for (double day = First; day <= Last; day += 1) {
        seed = seed * 1664525u + 1013904223u;
        const double u = double(seed >> 8) / double(1u << 24);
        RainfallRow row;
        row.観測日時 = day;
        row.雨量 = u < 0.6 ? 0 : std::round((u - 0.6) * 150) / 2;
        station.Rows.Append(row);
        RainyDays += row.雨量 > MissingValue;
    }
    int32_t key = -1;
    LoadSaveRainfallStation(SaveStationOp, key, station);
    return key;
}

template <class Control>
void printSheet(benchmark::State& state, Control& control, int32_t outType) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    PrintJob job;
    job.OutType = outType;
    job.InstrumentKind = InclinometerKind;
    job.SheetNo = 1;
    for (auto _ : state) {
        ClassCrDraw draw;
        if (draw.OutStart(control, outType) != 0 || draw.OutOpenForm(1) != 0) {
            state.SkipWithError("the job did not start");
            break;
        }
        PrintGraphSheet(draw, job);
        if (draw.PrintOut() != 0 || draw.OutEnd() != 0) {
            state.SkipWithError("the page did not go out");
            break;
        }
        if (CurrentRainfallStation.Rows.UpperBound() != RainyDays) {
            state.SkipWithError("the station was not read back whole");
            break;
        }
    }
    SetDocumentOpener(nullptr);
}

void TenYearSheetToRecordingControl(benchmark::State& state) {
    RecordingReportControl control;
    printSheet(state, control, OutTypePdf);
    state.counters["calls"] = double(control.log->calls.size()) / double(state.iterations());
}
BENCHMARK(TenYearSheetToRecordingControl)->Unit(benchmark::kMillisecond);

// The charts alone (the page recorded by our report control), without writing the PDF file.
void TenYearSheetDrawingOnly(benchmark::State& state) {
    NoOpener opener;
    SetDocumentOpener(&opener);
    PrintJob job;
    job.OutType = OutTypePdf;
    job.InstrumentKind = InclinometerKind;
    job.SheetNo = 1;
    TimeRecordedDrawing(state, [&](ClassCrDraw& draw) { PrintGraphSheet(draw, job); });
    SetDocumentOpener(nullptr);
}
BENCHMARK(TenYearSheetDrawingOnly)->Unit(benchmark::kMillisecond);

void TenYearSheetToPdf(benchmark::State& state) {
    ReportControlStandIn control;
    printSheet(state, control, OutTypePdf);
}
BENCHMARK(TenYearSheetToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    UseFolderWithReportForms(folder);
    const QString program = qEnvironmentVariable("KES_PROGRAM_DIR");
    RainfallFilePath = folder.filePath(QStringLiteral("Bench.AME"));
    if (!QFile::copy(program + QStringLiteral("/RainfallData.DB0"), RainfallFilePath)) {
        std::fprintf(stderr, "no rainfall template in KES_PROGRAM_DIR\n");
        return 1;
    }
    QFile::setPermissions(RainfallFilePath, QFile::ReadOwner | QFile::WriteOwner);
    const int32_t station = storeTenYearStation();
    if (station <= 0) {
        std::fprintf(stderr, "the station was not stored\n");
        return 1;
    }
    CurrentSurvey = tenYearSurvey(station);
    PlannerSheets.Reset();
    PlannerSheets.Append(tenYearSheet());
    PlannerKind = InclinometerKind;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseAllDatabases();
    return 0;
}
