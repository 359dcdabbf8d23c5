/*
 * Checks which fields the Init functions of the survey records reset and which they leave alone,
 * and the list types the records are built on. The Init tests first put other values and entries
 * into a record, then call the function, so that a reset field can be told from a kept one. Lists
 * hold their real entries from index 1, while element 0 carries the defaults. A value not yet
 * measured is marked as missing, which is different from zero.
 */
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryList, ElementZeroIsNeverAnEntry) {
    // The argument becomes element 0, not a first entry, so the upper bound stays 0.
    EntryList<int> list(7);
    EXPECT_EQ(list.UpperBound(), 0);
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_EQ(list.Append(10), 1);
    EXPECT_EQ(list.Append(20), 2);
    EXPECT_EQ(list.Element0(), 7);
    // 10 + 20 gives 30; a sum of 37 would mean that element 0 had slipped into the entries.
    int sum = 0;
    for (int v : list.Entries()) sum += v;
    EXPECT_EQ(sum, 30);

    list.Resize(4);  // new entries start all-zero, old ones keep their place
    EXPECT_EQ(list.UpperBound(), 4);
    EXPECT_EQ(list[2], 20);
    EXPECT_EQ(list[4], 0);
    // Shrinking cuts from the end, so entry 1 keeps its 10.
    list.Resize(1);
    EXPECT_EQ(list.UpperBound(), 1);
    EXPECT_EQ(list[1], 10);
    list.Remove(1);
    EXPECT_TRUE(list.IsEmpty());
    // Element 0 can still be read, but it does not count as an entry.
    EXPECT_FALSE(list.HasEntry(0));
}

// Release builds too: an index past either end raises instead of touching other memory.
TEST(EntryList, AnIndexOutsideTheListRaises) {
    EntryList<int> list;
    list.Append(5);
    const EntryList<int>& constList = list;
    EXPECT_THROW(list[2], std::out_of_range);
    // The const access is a separate overload and needs its own check, here with a negative index.
    EXPECT_THROW(constList[-1], std::out_of_range);
    EXPECT_THROW(list.Remove(0), std::out_of_range);
    // The refused calls must leave the list as it was.
    EXPECT_EQ(list.UpperBound(), 1);

    DepthLineGrid lines;
    lines.Resize(3);
    EXPECT_NO_THROW(lines(3, 3));
    // Each index is checked against its own bound; a check of a combined position could let (1, 4)
    // reach into another row.
    EXPECT_THROW(lines(1, 4), std::out_of_range);
    EXPECT_THROW(lines(4, 1), std::out_of_range);
}

TEST(InitSurveyRecord, NewSurveyHasNoEntriesAndDefaultElementsZero) {
    SurveyRecord survey;
    survey.Kind = 2;
    survey.Modified = -1;
    survey.MeasurementList.Append(MeasurementRecord{});
    survey.SheetList.Append(GraphSheetRecord{});
    InitSurveyRecord(survey);

    EXPECT_EQ(survey.Kind, 2);  // the kind is not a default
    EXPECT_EQ(survey.Modified, 0);
    EXPECT_EQ(survey.MeasurementList.UpperBound(), 0);
    EXPECT_EQ(survey.SheetList.UpperBound(), 0);
    // Defaults reach down through the nesting: element 0 of the measurements holds a row list
    // whose own element 0 is missing too.
    EXPECT_TRUE(IsMissing(survey.MeasurementList.Element0().測定日時));
    EXPECT_TRUE(IsMissing(survey.MeasurementList.Element0().Rows.Element0().深度));
    EXPECT_EQ(survey.SheetList.Element0().SheetType, 1);
    EXPECT_EQ(survey.SheetList.Element0().Charts.Element0().SizeX, 200);

    const SurveyDetail& detail = survey.Detail;
    EXPECT_EQ(detail.測定表_LineN, 30);
    EXPECT_EQ(detail.測定表_FontSize, 3.5);
    EXPECT_TRUE(detail.測定表_方向図描画Fiag);
    for (double v : {detail.地盤標高, detail.孔口標高, detail.孔口高さ, detail.削孔深度,
                     detail.測定開始日, detail.測定終了日, detail.変動量最大値})
        EXPECT_TRUE(IsMissing(v));
    // Zero here, unlike the missing values above.
    EXPECT_EQ(detail.雨量観測所№, 0);
}

TEST(InitGraphChartRecord, NewChartDefaultsAndKeepsItsSheetKey) {
    GraphChartRecord chart;
    chart.SheetID = 42;
    // Together with the sheet key this must survive; AxisX and AxisY below are reset to missing.
    chart.DateAxis.Min = 5;
    InitGraphChartRecord(chart);

    EXPECT_EQ(chart.SheetID, 42);
    EXPECT_EQ(chart.DateAxis.Min, 5);
    EXPECT_EQ(chart.SizeX, 200);
    EXPECT_EQ(chart.SizeY, 150);
    EXPECT_EQ(chart.OffsetX, 0);
    EXPECT_EQ(chart.OffsetY, 0);
    EXPECT_EQ(chart.TitleSize, 5);
    EXPECT_EQ(chart.GraphType, 0);
    EXPECT_EQ(chart.累積雨量軸, 3);
    EXPECT_TRUE(IsMissing(chart.逓減係数));
    for (const AxisSetting* axis : {&chart.AxisX, &chart.AxisY}) {
        EXPECT_TRUE(IsMissing(axis->Min));
        EXPECT_TRUE(IsMissing(axis->Max));
        EXPECT_TRUE(IsMissing(axis->Step));
        EXPECT_TRUE(IsMissing(axis->Len));
        // The grid setting is zero, not missing.
        EXPECT_EQ(axis->Grid, 0);
    }
    for (const SeriesStyle& series : chart.Series) {
        EXPECT_FALSE(series.Flag);
        EXPECT_EQ(series.LineType, 1);
        EXPECT_EQ(series.LineWidth, 1.0);
        EXPECT_EQ(series.Mark, QStringLiteral("●"));
        EXPECT_EQ(series.MarkSize, 0.2);
    }
}

TEST(InitGraphSheetRecord, ReplacesListsAndKeepsSelectionStrings) {
    GraphSheetRecord sheet;
    // The selection strings are set to values that would differ from a default, so that a reset
    // would show.
    sheet.描画測定日 = QStringLiteral("1,3");
    sheet.描画深度 = QStringLiteral("2");
    sheet.Charts.Append(GraphChartRecord{});
    sheet.MeasurementLines.Append(GraphLineRecord{});
    sheet.DepthLines.Resize(5);
    InitGraphSheetRecord(sheet);

    EXPECT_EQ(sheet.描画測定日, QStringLiteral("1,3"));
    EXPECT_EQ(sheet.描画深度, QStringLiteral("2"));
    EXPECT_EQ(sheet.Charts.UpperBound(), 0);
    EXPECT_EQ(sheet.Charts.Element0().TitleSize, 5);
    EXPECT_EQ(sheet.MeasurementLines.UpperBound(), 0);
    EXPECT_EQ(sheet.DepthLines.DepthUpperBound(), 0);
    EXPECT_EQ(sheet.SheetType, 1);
    EXPECT_TRUE(IsMissing(sheet.開始日時));
    EXPECT_TRUE(IsMissing(sheet.終了日時));
}

TEST(InitMeasurementRecord, KeepsStylesAndStartsWithoutRows) {
    MeasurementRecord measurement;
    measurement.Line.LineType = 2;
    measurement.Mark.MarkChar = QStringLiteral("△");
    measurement.Rows.Append(DepthRow{});
    // A real-looking value, which has to become missing.
    measurement.初期値測定日時 = 1;
    InitMeasurementRecord(measurement);

    EXPECT_EQ(measurement.Line.LineType, 2);
    EXPECT_EQ(measurement.Mark.MarkChar, QStringLiteral("△"));
    EXPECT_EQ(measurement.Rows.UpperBound(), 0);
    EXPECT_TRUE(IsMissing(measurement.初期値測定日時));
    EXPECT_TRUE(IsMissing(measurement.孔内水位));
    EXPECT_TRUE(IsMissing(measurement.変動量));
}

TEST(InitDepthRow, AllValuesMissingNotZeroAndStylesKept) {
    DepthRow row;
    // Line and mark styles sit in the same row as the values but are not part of the reset.
    row.Lines[1].LineColor = 255;
    row.Marks[3].MarkSize = 4;
    InitDepthRow(row);
    for (double v : {row.深度, row.指示値X1, row.指示値Y1, row.指示値X2, row.指示値Y2, row.測定値X,
                     row.測定値Y, row.変動量X, row.変動量Y, row.変動量XY, row.初期値X, row.初期値Y,
                     row.累計変動量X, row.累計変動量Y, row.累計変動量XY})
        EXPECT_TRUE(IsMissing(v));
    EXPECT_EQ(row.Lines[1].LineColor, 255);
    EXPECT_EQ(row.Marks[3].MarkSize, 4);
}

TEST(SurveyRecord, CopyingCopiesListsEntryByEntry) {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    MeasurementRecord measurement;
    InitMeasurementRecord(measurement);
    // This row has not been through InitDepthRow, so its depth is plain zero and not missing.
    measurement.Rows.Append(DepthRow{});
    survey.MeasurementList.Append(measurement);

    SurveyRecord copy = survey;
    // The change is made two lists deep. If copies shared their storage, the original would show
    // 2.5 instead of 0.
    copy.MeasurementList[1].Rows[1].深度 = 2.5;
    EXPECT_EQ(survey.MeasurementList[1].Rows[1].深度, 0);
    EXPECT_NE(copy, survey);
}

}  // namespace
