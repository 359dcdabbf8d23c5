#pragma once
// The program state the chart dialogs read, set up for one test: an open survey of the kind
// with measurements and depth rows, the planner's sheets with one chart, a planner window whose
// status bar names sheet 1, and a private settings store; everything is put back afterwards.

#include "GraphTypeNames.h"
#include "KeyedStatusBar.h"
#include "OpenSurveyState.h"
#include "OwnSettingsFolder.h"
#include "RainfallRecords.h"
#include "RecordingUi.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

struct ChartDialogWorld {
    explicit ChartDialogWorld(int32_t kind, int measurements = 3, int depthRows = 4)
    {
        InitGraphTypeNames();
        CurrentSurvey = SurveyRecord{};
        CurrentSurvey.Kind = kind;
        CurrentSurvey.Head.調査名称 = QStringLiteral("テスト調査");
        CurrentSurvey.Detail.削孔深度 = 23.5;
        for (int m = 1; m <= measurements; ++m) {
            MeasurementRecord record;
            record.測定日時 = 44287 + 7 * (m - 1);  // 2021/04/01, weekly
            record.変動量 = m;
            record.孔内水位 = -2.5;
            for (int k = 1; k <= depthRows; ++k) {
                DepthRow row;
                row.深度 = 0.5 * k;
                record.Rows.Append(row);
            }
            CurrentSurvey.MeasurementList.Append(record);
        }
        CurrentSurveyId = 7;
        PlannerKind = kind;
        PlannerMeasurementCount = static_cast<int16_t>(measurements);
        PlannerSheets.Reset();
        GraphSheetRecord sheet;
        sheet.Charts.Append(GraphChartRecord{});
        PlannerSheets.Append(sheet);

        planner = std::make_unique<QWidget>();
        auto* bar = new KeyedStatusBar(planner.get());
        bar->setObjectName(QStringLiteral("sbStatusBar"));
        bar->addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID: 7"));
        bar->addPanel(QStringLiteral("図面№"), QStringLiteral("図面№: 1"));
    }
    ~ChartDialogWorld()
    {
        CurrentSurvey = SurveyRecord{};
        CurrentSurveyId = 0;
        PlannerKind = 0;
        PlannerMeasurementCount = 0;
        PlannerSheets.Reset();
        CurrentRainfallStationNo = 0;
        CurrentRainfallStation = RainfallStation{};
    }

    // Gives measurement i (from 1) counts[i - 1] depth rows, keeping the list's length.
    void setDepthRows(std::initializer_list<int> counts)
    {
        int m = 1;
        for (const int n : counts) {
            EntryList<DepthRow>& rows = CurrentSurvey.MeasurementList[m++].Rows;
            rows.Reset();
            for (int k = 1; k <= n; ++k) {
                DepthRow row;
                row.深度 = 0.5 * k;
                rows.Append(row);
            }
        }
    }

    GraphChartRecord& chart() { return PlannerSheets[1].Charts[1]; }
    GraphSheetRecord& sheet() { return PlannerSheets[1]; }

    QTemporaryDir config;
    OwnSettingsFolder settings{config.path()};
    RecordingUi ui;
    std::unique_ptr<QWidget> planner;
};
