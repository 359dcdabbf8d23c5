#pragma once
// A chart drawn on a CAD job of the recording fakes (sheet millimetres with y upward), with the
// program-wide survey, planner and rainfall state saved before and restored after each test.

#include "ChartLogReader.h"
#include "DateSerial.h"
#include "DrawingFixture.h"
#include "OpenSurveyState.h"
#include "RainfallRecords.h"
#include "ThreeChartSheet.h"
#include "ValueMarkers.h"

class ChartFixture : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        m_survey = CurrentSurvey;
        m_sheets = PlannerSheets;
        m_kind = PlannerKind;
        m_station = CurrentRainfallStation;
        m_stationNo = CurrentRainfallStationNo;
        CurrentSurvey = SurveyRecord{};
        PlannerSheets.Reset();
        PlannerKind = 1;
        job.OutType = OutTypeCad;
        job.InstrumentKind = 1;
        job.SheetNo = 1;
        startPage(OutTypeCad);
    }
    void TearDown() override {
        CurrentSurvey = m_survey;
        PlannerSheets = m_sheets;
        PlannerKind = m_kind;
        CurrentRainfallStation = m_station;
        CurrentRainfallStationNo = m_stationNo;
        DrawingFixture::TearDown();
    }

    static double date(int y, int m, int d) { return Runtime::DateSerial(y, m, d); }
    // A sheet over 1 to 13 March 2021: 12 days, 10 mm a day on a plot area 120 mm wide.
    static GraphSheetRecord marchSheet() {
        GraphSheetRecord sheet;
        sheet.開始日時 = date(2021, 3, 1);
        sheet.終了日時 = date(2021, 3, 13);
        return sheet;
    }

public:
    // A chart of the kind at (10, 20), 150 mm wide, unframed, with a title of size 4 and a date axis.
    static GraphChartRecord titledChart(int32_t kind, double sizeY, const QString& title) {
        GraphChartRecord c = FramedChart(kind, 10, 20, 150, sizeY, title);
        c.FrameFlag = false;
        return c;
    }

protected:
    QStringList lines() const { return chartlog::Lines(cadLog->calls, QStringLiteral("line")); }
    QStringList texts() const { return chartlog::Lines(cadLog->calls, QStringLiteral("text")); }
    QStringList linesOfType(const QString& type) const { return lines().filter(QLatin1Char(' ') + type); }
    // The compact texts whose text is exactly one of the given ones.
    QStringList textsOf(const QStringList& wanted) const {
        QStringList out;
        for (const chartlog::Item& it : chartlog::Read(cadLog->calls))
            if (it.kind == QLatin1String("text") && wanted.contains(it.text)) out << it.line;
        return out;
    }
    bool anyText(const QString& text) const { return chartlog::Texts(cadLog->calls).contains(text); }

    PrintJob job;

private:
    SurveyRecord m_survey;
    EntryList<GraphSheetRecord> m_sheets;
    int32_t m_kind = 0;
    RainfallStation m_station;
    int32_t m_stationNo = 0;
};
