// The sample observation data file SampleHizumi.DKR: an inclinometer survey over a landslide
// whose slip surface lies near 12.5 m, and a pipe strain-gauge survey beside it. Only the
// readings are stored; the program computes the rest when it opens a survey.

#include "DataBase01.h"
#include "DateSerial.h"
#include "InitializeKR.h"
#include "MeasureTemplate.h"
#include "ProgramSettings.h"
#include "SampleData.h"
#include "SurveyDataAccess.h"
#include "TemplateKinds.h"
#include "ValueMarkers.h"

#include <QFile>

#include <cmath>

namespace {

using Runtime::DateSerial;

// Line colours of successive measurements (RGB as red + 256 green + 65536 blue).
constexpr int32_t MeasurementColors[] = {0x000000, 0xFF0000, 0x0000FF, 0x008000, 0xFF00FF, 0x008080,
                                         0x000080, 0x800080, 0x808000, 0x0080FF, 0x800000, 0x00C000};
// newMeasurement() takes these in turn with k % 6, so a change in their number must be made there
// too. The texts are narrow UTF-8 strings and need fromUtf8().
const char* const Weathers[] = {"晴れ", "曇り", "晴れ", "雨", "曇り", "晴れ"};

// Makes a measurement without depth rows; the caller appends them. k counts from 0 and picks
// weather and colour: k = 7 gives the weather at index 1 and the colour at index 7.
MeasurementRecord newMeasurement(int k, double date, double waterLevel) {
    MeasurementRecord m = DefaultRecord<MeasurementRecord>(InitMeasurementRecord);
    // Dates are counted in days, so ten hours are 10/24 of one.
    m.測定日時 = date + 10.0 / 24.0;  // 10:00
    m.測定者 = QStringLiteral("山田 太郎");
    m.天候 = QString::fromUtf8(Weathers[k % 6]);
    m.孔内水位 = waterLevel;
    m.初期値測定日時 = 0;  // against the first measurement
    m.Line = {1, 1, MeasurementColors[k % 12]};
    m.Mark = {QStringLiteral("○"), 2, MeasurementColors[k % 12]};
    return m;
}

// A chart's axes, series and layout, so that the printed sheet shows the data as it comes.
struct ChartSetup {
    // 1 is the water level, 2 the daily rainfall, 3 the profile and 4 the depth history;
    // newChart() chooses the series by it.
    int32_t graphType;
    QString title;
    AxisSetting axisY;  // depth, level or daily rainfall
    AxisSetting axisX;  // change scale of the profile and depth charts
    bool overwrite = false;
};

// Starts from the default setting and then sets all five values; a caller passes MissingValue for
// a limit, step or length it doesn't fix.
AxisSetting axis(double min, double max, double step, int32_t grid, double len) {
    AxisSetting a;
    InitAxisSetting(a);
    a.Min = min;
    a.Max = max;
    a.Step = step;
    a.Grid = grid;
    a.Len = len;
    return a;
}

// Switches a series on and gives line and mark the same colour. Without the last two arguments the
// series has no mark.
void setSeries(SeriesStyle& series, int32_t color, const QString& mark = QString(), double markSize = 0) {
    series.Flag = true;
    series.LineType = 1;
    series.LineWidth = 1;
    series.LineColor = color;
    series.Mark = mark;
    series.MarkSize = markSize;
    series.MarkColor = color;
}

constexpr int32_t Red = 0x0000FF, Blue = 0xFF0000;  // RGB as red + 256 green + 65536 blue

// Fills a chart from its setup. The series are numbered from 1, and those not touched here keep
// their defaults. The kind matters only for types 3 and 4, where the inclinometer has a second
// direction to draw.
GraphChartRecord newChart(const ChartSetup& setup, int32_t kind) {
    GraphChartRecord chart = DefaultRecord<GraphChartRecord>(InitGraphChartRecord);
    chart.GraphType = setup.graphType;
    chart.Title = setup.title;
    chart.TitleSize = 4;
    chart.TitleFlag = true;
    chart.FrameFlag = true;
    chart.DateType = 1;
    chart.AxisY = setup.axisY;
    chart.AxisX = setup.axisX;
    chart.Overwrite = setup.overwrite;
    // True for the profile and the depth history, whose values can lie on both sides of zero.
    chart.ZeroLine = setup.graphType >= 3;
    switch (setup.graphType) {
    case 1:  // water level: one line with marks
        setSeries(chart.Series[1], Blue, QStringLiteral("●"), 2);
        break;
    case 2:  // daily bars and the effective rainfall of the last week
        // Only the colour of series 1 is set here, its flag stays at the default; series 3 carries
        // the effective rainfall line.
        chart.Series[1].LineColor = Blue;
        setSeries(chart.Series[3], Red);
        chart.逓減係数 = 0.8;
        chart.影響日数 = 7;
        break;
    default:  // profiles and depth histories: X, and Y for the inclinometer
        setSeries(chart.Series[1], Red);
        if (kind == InclinometerKind) setSeries(chart.Series[2], Blue);
        break;
    }
    return chart;
}

// Builds a sheet with its charts side by side and one line style for each measurement. The number
// of measurements must match the survey's list, as the styles belong to the measurements by
// position.
GraphSheetRecord newSheet(const QString& title, double first, double last, int measurements, int32_t kind,
                          std::initializer_list<ChartSetup> charts) {
    GraphSheetRecord sheet = DefaultRecord<GraphSheetRecord>(InitGraphSheetRecord);
    sheet.Title = title;
    sheet.SheetType = 0;  // A4 landscape
    sheet.開始日時 = first;
    sheet.終了日時 = last;
    // Each chart is 115 wide and the next starts 135 further on: two charts span 20 to 135 and 155
    // to 270, and a third would begin at 290.
    double offsetX = 20;
    for (const ChartSetup& setup : charts) {
        GraphChartRecord chart = newChart(setup, kind);
        chart.OffsetX = offsetX;
        chart.OffsetY = 20;
        chart.SizeX = 115;
        chart.SizeY = 165;
        offsetX += 135;
        sheet.Charts.Append(chart);
    }
    for (int k = 1; k <= measurements; ++k) {
        GraphLineRecord line = DefaultRecord<GraphLineRecord>(InitGraphLineRecord);
        // k counts from 1 here and from 0 in newMeasurement(); the k - 1 gives a measurement the
        // same colour in both places.
        line.Line = {1, 1, MeasurementColors[(k - 1) % 12]};
        line.Mark = {QStringLiteral("○"), 2, MeasurementColors[(k - 1) % 12]};
        sheet.MeasurementLines.Append(line);
    }
    return sheet;
}

// The depth rows that a sheet's depth-history chart draws, each in a colour of its own.
void chooseDepths(GraphSheetRecord& sheet, int depthRows, std::initializer_list<int> rows) {
    // Makes room for every depth row first, since the styles are stored by row number; the chosen
    // rows must lie between 1 and depthRows.
    sheet.DepthLines.Resize(depthRows);
    int k = 0;
    for (int row : rows) {
        // The same two-digit codes as EncodeSelection() writes: rows 16, 24, 25, 26 and 36 give
        // "1018191A24". This form is enough for rows up to 255, and the rows must be passed in
        // ascending order.
        sheet.描画深度 += QStringLiteral("%1").arg(row, 2, 16, QLatin1Char('0')).toUpper();
        // The remainder is taken before the 1 is added, so the index runs from 1 to 11 and black,
        // at index 0, is left out.
        const int32_t color = MeasurementColors[1 + k++ % 11];
        for (int m = DepthLineX; m <= DepthLineResultant; ++m) {
            GraphLineRecord& line = sheet.DepthLines(m, row);
            line.Line = {int16_t(m == DepthLineY ? 2 : 1), 1, color};
            line.Mark = {QString::fromUtf8(m == DepthLineY ? "△" : "○"), 2, color};
        }
    }
}

// Displacement (in reading units) that the slip zone has taken up by a date: slow creep with
// a faster stretch after the rainy season.
double slipAt(double days) { return 0.035 * days + 6.0 / (1.0 + std::exp(-(days - 100.0) / 12.0)); }

// Builds the whole inclinometer survey in memory: head data, ten measurements of 48 depth rows,
// then two sheets. The order counts, because the sheets use the end date, which is taken from the
// finished list of measurements.
SurveyRecord inclinometerSurvey() {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    // The ID -1 marks a survey not stored yet; storeSurvey() starts from the same value.
    survey.Head = {-1, QStringLiteral("赤谷地区地すべり観測"), QStringLiteral("BV-1"), 1};
    SurveyDetail& d = survey.Detail;
    d.調査場所 = QStringLiteral("新潟県南魚沼市 赤谷地区 B測線");
    d.地盤標高 = 412.35;
    d.孔口標高 = 412.85;
    d.孔口高さ = 0.5;
    d.削孔深度 = 25.0;
    d.雨量観測所№ = 1;
    d.担当者 = QStringLiteral("山田 太郎");
    d.変動量最大値 = 30;
    d.備考 = QStringLiteral("すべり面はGL-12.0m～13.0m付近");

    // All noise comes from this one sequence. Adding, removing or moving a draw changes every
    // later reading of the sample.
    SampleNumbers numbers(20080415);
    const double start = DateSerial(2008, 4, 15);
    // Days since the start, one for each of the ten measurements; the loop below counts on exactly
    // ten.
    const int offsets[] = {0, 30, 61, 91, 119, 148, 176, 209, 238, 266};
    const int rows = 48;  // 0.5 m to 24.0 m
    for (int k = 0; k < 10; ++k) {
        const double day = offsets[k];
        // The sine takes about 364 days for a full turn, so the level follows the year. It stays
        // between 2.55 and 4.65, noise included.
        const double water = 3.6 - 0.9 * std::sin((day + 40) / 58.0) + numbers.jitter(0.15);
        MeasurementRecord m = newMeasurement(k, start + day, std::round(water * 100) / 100);
        for (int j = 1; j <= rows; ++j) {
            const double depth = 0.5 * j;
            DepthRow row = DefaultRecord<DepthRow>(InitDepthRow);
            row.№ = int16_t(j);
            row.深度 = depth;
            // The probe's tilt profile of the hole, and the slip taken up in the shear zone.
            const double tiltX = 38 * std::sin(depth / 2.7) + 14 * std::cos(depth / 5.3) + 0.8 * depth;
            const double tiltY = -22 * std::sin(depth / 3.9) + 9 * std::cos(depth / 1.7) - 0.3 * depth;
            // The rows at 12.0, 12.5 and 13.0 m each take a third, so the hole as a whole moves by
            // slipAt(day): about 15.3 on day 266, or 5.1 for each row. Multiples of 0.5 are exact
            // in a double, so the comparison catches both ends.
            const double shear = (depth >= 12.0 && depth <= 13.0) ? slipAt(day) / 3.0 : 0.0;
            const double measuredX = tiltX + shear + numbers.jitter(0.08);
            // The slip shows in Y with 35 percent of its size and the opposite sign.
            const double measuredY = tiltY - 0.35 * shear + numbers.jitter(0.08);
            // The second reading is that of the probe turned round: the tilt changes its sign, the
            // probe's own offset of 1.2 doesn't. A tilt of 10 gives 11.2 and -8.8, and half their
            // difference is 10 again. Y works alike with an offset of -0.8.
            row.指示値X1 = std::round((measuredX + 1.2) * 100) / 100;
            row.指示値X2 = std::round((-measuredX + 1.2 + numbers.jitter(0.05)) * 100) / 100;
            row.指示値Y1 = std::round((measuredY - 0.8) * 100) / 100;
            row.指示値Y2 = std::round((-measuredY - 0.8 + numbers.jitter(0.05)) * 100) / 100;
            m.Rows.Append(row);
        }
        survey.MeasurementList.Append(m);
    }
    // The list counts from 1, so 1 and 10 are the first and last measurement. d refers to the
    // detail inside survey, so this needs no copying back.
    d.測定開始日 = survey.MeasurementList[1].測定日時;
    d.測定終了日 = survey.MeasurementList[10].測定日時;
    const AxisSetting depthAxis = axis(0, 25, 5, 2, MissingValue);
    const AxisSetting noAxis = axis(MissingValue, MissingValue, MissingValue, 0, MissingValue);
    // The period starts at midnight of the first day and ends at the time of the last measurement,
    // so it takes in all ten.
    survey.SheetList.Append(newSheet(QStringLiteral("BV-1 累計変動図・孔内水位"), start, d.測定終了日, 10, InclinometerKind,
                                     {{3, QStringLiteral("累計変動図"), depthAxis, axis(MissingValue, 20, 5, 2, 45), true},
                                      {1, QStringLiteral("孔内水位"), axis(0, 10, 2, 2, MissingValue), noAxis}}));
    survey.SheetList.Append(newSheet(QStringLiteral("BV-1 深度別変動図・雨量"), start, d.測定終了日, 10, InclinometerKind,
                                     {{4, QStringLiteral("深度別変動図"), depthAxis, axis(MissingValue, 10, 2, 2, 60), true},
                                      {2, QStringLiteral("日雨量"), axis(0, 150, 25, 2, MissingValue), noAxis}}));
    // The rows above, inside and below the slip zone.
    chooseDepths(survey.SheetList[2], rows, {16, 24, 25, 26, 36});
    return survey;
}

// Builds the strain-gauge survey in the same steps, with six measurements of 20 gauges and one
// sheet. A gauge has a single reading, so only 指示値X1 is set and the other readings keep their
// defaults.
SurveyRecord strainSurvey() {
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Head = {-1, QStringLiteral("赤谷地区地すべり観測"), QStringLiteral("BP-2"), 1};
    SurveyDetail& d = survey.Detail;
    d.調査場所 = QStringLiteral("新潟県南魚沼市 赤谷地区 B測線");
    d.地盤標高 = 405.10;
    d.孔口標高 = 405.40;
    d.孔口高さ = 0.3;
    d.削孔深度 = 20.0;
    d.雨量観測所№ = 1;
    d.担当者 = QStringLiteral("佐藤 花子");
    d.変動量最大値 = 1000;
    d.備考 = QStringLiteral("歪計 1.0m間隔 20深度");

    SampleNumbers numbers(20080420);
    const double start = DateSerial(2008, 4, 20);
    const int offsets[] = {0, 35, 70, 98, 133, 161};
    // Each gauge gets its own zero offset, up to 180 either way, before the measurements begin, so
    // that it stays the same through all of them and drops out of the changes. Element 0 is not
    // used.
    double offsetsOfGauges[21];
    for (int j = 1; j <= 20; ++j) offsetsOfGauges[j] = std::round(numbers.jitter(180));
    for (int k = 0; k < 6; ++k) {
        const double day = offsets[k];
        // The water level passed here is only a placeholder; the next line sets the real one.
        MeasurementRecord m = newMeasurement(k, start + day, MissingValue);
        m.孔内水位 = std::round((4.1 - 0.8 * std::sin((day + 40) / 58.0)) * 100) / 100;
        for (int j = 1; j <= 20; ++j) {
            const double depth = j;
            DepthRow row = DefaultRecord<DepthRow>(InitDepthRow);
            row.№ = int16_t(j);
            row.深度 = depth;
            // Bending strain (micro-strain) concentrated at the gauges across the slip surface.
            const double bending = std::exp(-std::pow((depth - 12.5) / 0.9, 2)) * 28.0 * slipAt(day);
            // On day 161 the bending adds about 239 at 12 and 13 m but only about 0.1 at 10 m,
            // well below the noise of up to 4.
            row.指示値X1 = std::round(offsetsOfGauges[j] + bending + numbers.jitter(4));
            m.Rows.Append(row);
        }
        survey.MeasurementList.Append(m);
    }
    d.測定開始日 = survey.MeasurementList[1].測定日時;
    d.測定終了日 = survey.MeasurementList[6].測定日時;
    survey.SheetList.Append(
        newSheet(QStringLiteral("BP-2 深度別変動図"), start, d.測定終了日, 6, StrainGaugeKind,
                 {{4, QStringLiteral("深度別変動図"), axis(0, 20, 5, 4, MissingValue), axis(MissingValue, 500, 100, 2, 60), true},
                  {1, QStringLiteral("孔内水位"), axis(0, 10, 2, 2, MissingValue),
                   axis(MissingValue, MissingValue, MissingValue, 0, MissingValue)}}));
    // With a gauge at every metre, the row numbers are also the depths: two gauges beside the slip
    // surface, one above and one below. The codes are "0A0C0D0F".
    chooseDepths(survey.SheetList[1], 20, {10, 12, 13, 15});
    return survey;
}

// A survey counts as stored only when SaveSurvey() succeeds and the ID has changed from -1 to a
// positive number.
bool storeSurvey(int32_t kind, SurveyRecord survey) {
    int32_t id = -1;
    return SaveSurvey(kind, id, survey) && id > 0;
}

}  // namespace

// Writes the sample under a temporary name and renames it once both surveys are stored, so a
// half-filled file never carries the final name.
bool WriteSampleHizumi(const QString& folder, QString* error) {
    const QString path = folder + QStringLiteral("/SampleHizumi.DKR");
    const QString part = path + QStringLiteral(".sample");
    QFile::remove(part);
    if (!WriteMeasureFile(part, MeasureTemplateVersion, QStringLiteral("KestruneDataFile"), error)) return false;
    // Must exist before the first database call, so that messages go to the error output; it takes
    // itself off again on return.
    GeneratorUi ui;
    CloseAllDatabases();
    // SaveSurvey() gets no path, so the target is set through this shared variable. Open databases
    // are closed before it changes and again before the file is renamed.
    CurrentDataFilePath = part;
    // The second survey is neither built nor stored when the first one fails.
    const bool stored = storeSurvey(InclinometerKind, inclinometerSurvey()) && storeSurvey(StrainGaugeKind, strainSurvey());
    CloseAllDatabases();
    CurrentDataFilePath.clear();
    // QFile::rename() doesn't overwrite, so an earlier sample has to go first.
    QFile::remove(path);
    if (!stored || !QFile::rename(part, path)) {
        *error = QStringLiteral("the sample surveys could not be stored");
        QFile::remove(part);
        return false;
    }
    return true;
}
