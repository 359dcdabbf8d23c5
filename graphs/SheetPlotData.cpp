// Preparing a sheet for its plot procedures.

#include "SheetPlotData.h"

#include "OpenSurveyState.h"
#include "SheetSelection.h"

int PrepareSheetPlotData(const SurveyRecord& survey, GraphSheetRecord& sheet, EntryList<MeasurementRecord>& measurements,
                         PlotDateList& dates) {
    const EntryList<MeasurementRecord>& source = survey.MeasurementList;
    // Must come before the date loop, which reads the flags decoded here.
    DecodeSheetSelection(sheet, source);
    const int n = source.UpperBound();
    measurements = source;
    // Emptied before resizing so that no date from an earlier call stays behind for a measurement
    // that is not selected now.
    dates.Reset();
    dates.Resize(n);
    for (int i = 1; i <= n; ++i)
        if (sheet.SelectedMeasurements[std::size_t(i)]) dates[i] = source[i].測定日時;
    const int depthRows = n >= 1 ? source[1].Rows.UpperBound() : 0;
    // Tables only grow: with 5 measurements, a line table reaching to 12 stays at 12, so settings
    // beyond the survey are kept.
    if (sheet.MeasurementLines.UpperBound() < n) sheet.MeasurementLines.Resize(n);
    if (sheet.DepthLines.DepthUpperBound() < depthRows) sheet.DepthLines.Resize(depthRows);
    return n;
}

int PrepareSheetPlotData(GraphSheetRecord& sheet, EntryList<MeasurementRecord>& measurements, PlotDateList& dates) {
    return PrepareSheetPlotData(CurrentSurvey, sheet, measurements, dates);
}
