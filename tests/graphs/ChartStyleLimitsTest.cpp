// Line widths, mark sizes and title sizes that no sheet can draw (not finite, negative, beyond
// 32,767): a width or mark size draws at 1, the drawing layer's default, a title in font 6; the
// widths a sheet can draw keep their rule on the report control (tenths of a millimetre up to
// 1,000, then 1,000 + n hundredths).

#include "ChartFixture.h"
#include "PlotGraph01.h"
#include "PlotGraph06.h"

#include <cmath>
#include <limits>
#include <set>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

// The widths (hundredths of a millimetre) in force at the lines drawn in that type and colour.
std::set<int> lineWidths(const QStringList& calls, int type, int colour) {
    std::set<int> widths;
    QStringList style;  // type, width, colour in force
    for (const QString& c : calls) {
        if (c.startsWith("setLineStyle(")) style = c.mid(13).chopped(1).split(',');
        if (c.startsWith("line(") && style.size() == 3 && style[0].toInt() == type && style[2].toInt() == colour)
            widths.insert(style[1].toInt());
    }
    return widths;
}

// The font width (hundredths) in force at each text box holding the text.
QList<int> fontsOf(const QStringList& calls, const QString& text) {
    QList<int> fonts;
    int font = 0;
    for (const QString& c : calls) {
        if (c.startsWith("setFont(")) font = c.mid(8).section(',', 0, 0).toInt();
        if (c.startsWith("textBox(") && c.endsWith("," + text + ")")) fonts << font;
    }
    return fonts;
}

class ChartStyleLimits : public ChartFixture {
protected:
    // Draws the chart on a PDF page of its own and answers the report control's calls.
    QStringList plotOnReportControl(const GraphChartRecord& c) {
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf);
        pageControl.log->calls.clear();
        PlotProcedureOf(c.GraphType)(page, job, marchSheet(), c);
        return pageControl.log->calls;
    }
};

struct StyleCase {
    const char* name;
    double given;  // a width or a mark size
    int width;     // the width the control gets, hundredths
    int markFont;  // the mark's font width, hundredths
};

const StyleCase seriesCases[] = {
    {"1E+300", 1e300, 10, 100},
    {"-1E+300", -1e300, 10, 100},
    {"infinite", Inf, 10, 100},
    {"minus infinite", -Inf, 10, 100},
    {"NaN", NaN, 10, 100},
    {"just below 0", -0.4, 10, 100},
    {"just beyond 32767", 32767.6, 10, 100},
    {"32767: the last width, 1000 + n hundredths", 32767, 31767, 3276700},
    {"1001", 1001, 1, 100100},
    {"1000: the last in tenths", 1000, 10000, 100000},
    {"2.5 rounds to even", 2.5, 20, 250},
    {"0", 0, 0, 0},
};

TEST_F(ChartStyleLimits, SeriesLineWidthsAndMarkSizes) {
    // Water levels of 2 and 4 m on 2 and 4 March: one line and two marks.
    CurrentSurvey.MeasurementList.Reset();
    for (const auto& [day, value] : {std::pair{2, 2.0}, {4, 4.0}}) {
        MeasurementRecord m;
        m.測定日時 = date(2021, 3, day);
        m.孔内水位 = value;
        CurrentSurvey.MeasurementList.Append(m);
    }
    for (const StyleCase& k : seriesCases) {
        SCOPED_TRACE(k.name);
        GraphChartRecord c = titledChart(1, 110, QStringLiteral("題"));
        c.AxisY = AxisSetting{0, 10, 2, 0, 0, 0, 0};
        c.Series[1] = SeriesStyle{true, 4, k.given, 255, QStringLiteral("●"), k.given, 255};
        const QStringList calls = plotOnReportControl(c);
        EXPECT_EQ(lineWidths(calls, 4, 255), std::set<int>{k.width});
        EXPECT_EQ(fontsOf(calls, "●"), k.markFont == 0 ? QList<int>{} : (QList<int>{k.markFont, k.markFont}));
    }
}

TEST_F(ChartStyleLimits, LineRecordWidthsAndMarkSizes) {
    // The direction overlay of 3 and 6 March: the 6 March trace and legend in its line record.
    CurrentSurvey.MeasurementList.Reset();
    for (int day : {3, 6}) {
        MeasurementRecord m;
        m.測定日時 = date(2021, 3, day);
        for (double cx : {1.0, 2.0}) {
            DepthRow r;
            r.深度 = cx * 5;
            r.累計変動量X = cx;
            r.累計変動量Y = 0;
            m.Rows.Append(r);
        }
        CurrentSurvey.MeasurementList.Append(m);
    }
    struct RecordCase {
        const char* name;
        int16_t width, markSize;
        int sentWidth, markFont;
    };
    const RecordCase cases[] = {
        {"-5", -5, -5, 10, 100},
        {"-1 (which would keep the width in force)", -1, -1, 10, 100},
        {"-32768", -32768, -32768, 10, 100},
        {"32767", 32767, 32767, 31767, 3276700},
        {"3", 3, 3, 30, 300},
        {"width 0 with a mark", 0, 3, 0, 300},
    };
    for (const RecordCase& k : cases) {
        SCOPED_TRACE(k.name);
        GraphChartRecord c = titledChart(6, 120, QStringLiteral("題"));
        c.Overwrite = true;
        c.AxisX = AxisSetting{0, 10, 5, 0, 5, 0, 0};
        c.Series[1] = SeriesStyle{true, 1, 1, 0, QString(), 0, 0};
        GraphSheetRecord sheet = marchSheet();
        sheet.MeasurementLines.Resize(2);
        sheet.MeasurementLines[2].Line = LineStyle{4, k.width, 0xFF};
        sheet.MeasurementLines[2].Mark = MarkStyle{QStringLiteral("■"), k.markSize, 0xFF};
        ClassCrDraw page;
        RecordingReportControl pageControl;
        openPage(page, pageControl, OutTypePdf);
        pageControl.log->calls.clear();
        PlotDirectionChart(page, job, sheet, c);
        const QStringList calls = pageControl.log->calls;
        EXPECT_EQ(lineWidths(calls, 4, 255), std::set<int>{k.sentWidth});
        // the legend sample's mark and one mark per depth row
        EXPECT_EQ(fontsOf(calls, "■"), k.markFont == 0 ? QList<int>{} : QList<int>(3, k.markFont));
    }
}

TEST_F(ChartStyleLimits, TitleSizesThatAreNotFiniteDrawInFontSix) {
    const std::pair<double, QString> cases[] = {
        {Inf, "6"}, {-Inf, "6"}, {NaN, "6"}, {0.5, "6"}, {1, "1"}, {4, "4"},
    };
    for (const auto& [size, font] : cases) {
        SCOPED_TRACE(size);
        GraphChartRecord c = titledChart(1, 110, QStringLiteral("題"));
        c.TitleSize = size;
        // the first chart leaves font 2 (its ticks), the second draws its title first
        PlotWaterLevelChart(draw, job, marchSheet(), c);
        cadLog->calls.clear();
        PlotWaterLevelChart(draw, job, marchSheet(), c);
        EXPECT_EQ(textsOf({"題"}), QStringList{"text 85,130 '題' CU " + font});
    }
}

}  // namespace
