#pragma once
// Table pages on the recording fakes: a fixture that holds the open survey and the digit
// settings for one test, small survey builders and readers of the recorded text boxes and lines
// (hundredths of a millimetre, y downward from the top edge).

#include "DrawingFixture.h"
#include "InitializeKR.h"
#include "OpenSurveyState.h"
#include "ProgramSettings.h"
#include "ValueMarkers.h"

#include <QRegularExpression>

#include <cmath>

#include <vector>

struct TextBox {
    int left, top, width, height;
    QString text;
    bool operator==(const TextBox&) const = default;
};

inline void PrintTo(const TextBox& b, std::ostream* os) {
    *os << "box(" << b.left << "," << b.top << "," << b.width << "," << b.height << ",\""
        << b.text.toStdString() << "\")";
}

// The text boxes of the log, in order.
inline std::vector<TextBox> TextBoxesOf(const CallLog& log) {
    static const QRegularExpression re(QStringLiteral("^textBox\\((-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+),(.*)\\)$"));
    std::vector<TextBox> boxes;
    for (const QString& call : log.calls) {
        const auto m = re.match(call);
        if (m.hasMatch())
            boxes.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                             m.captured(4).toInt(), m.captured(5)});
    }
    return boxes;
}

// The recorded box of a text (blanks around it ignored: numbers centred on a point stand in a
// ten-character field); a failed expectation and an empty box when it is not there once.
inline TextBox BoxOf(const CallLog& log, const QString& text) {
    std::vector<TextBox> found;
    for (const TextBox& b : TextBoxesOf(log))
        if (b.text.trimmed() == text) found.push_back(b);
    EXPECT_EQ(found.size(), 1u) << text.toStdString();
    return found.size() == 1 ? found.front() : TextBox{};
}

// "line(x1,y1,x2,y2)" in hundredths, halves to even as the drawing class rounds.
inline QString LineCall(double x1, double y1, double x2, double y2) {
    auto h = [](double v) { return QString::number(std::lrint(v * 100)); };
    return QStringLiteral("line(%1,%2,%3,%4)").arg(h(x1), h(y1), h(x2), h(y2));
}

// The line calls drawn right after a line style of that type and width (hundredths).
inline QStringList LinesInStyle(const CallLog& log, int type, int width) {
    QStringList lines;
    bool inStyle = false;
    for (const QString& call : log.calls) {
        if (call.startsWith(QStringLiteral("setLineStyle("))) {
            const QStringList a = call.mid(13).chopped(1).split(QLatin1Char(','));
            inStyle = a.value(0).toInt() == type && a.value(1).toInt() == width;
        } else if (call.startsWith(QStringLiteral("line(")) && inStyle) {
            lines << call;
        }
    }
    return lines;
}

// A depth row whose every value is missing but its depth.
inline DepthRow EmptyDepthRow(double depth) {
    DepthRow row;
    InitDepthRow(row);
    row.深度 = depth;
    for (double* v : {&row.指示値X1, &row.指示値Y1, &row.指示値X2, &row.指示値Y2, &row.測定値X, &row.測定値Y,
                      &row.変動量X, &row.変動量Y, &row.変動量XY, &row.初期値X, &row.初期値Y, &row.累計変動量X,
                      &row.累計変動量Y, &row.累計変動量XY})
        *v = MissingValue;
    return row;
}

// A measurement on a date with rows at depths 0.5, 1.0, ... (count rows), all values missing.
inline MeasurementRecord BlankMeasurement(double date, int rows) {
    MeasurementRecord m;
    InitMeasurementRecord(m);
    m.測定日時 = date;
    m.孔内水位 = MissingValue;
    for (int r = 1; r <= rows; ++r) m.Rows.Append(EmptyDepthRow(0.5 * r));
    return m;
}

// Keeps the open survey and the digit settings of the program and gives them back afterwards.
class TableFixture : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        m_savedSurvey = CurrentSurvey;
        m_savedInput = InputDigits;
        m_savedComputed = ComputedDigits;
        for (const char* name : {"SheetA4Y_20.crf", "SheetA3T_22.crf", "SheetA4T_21.crf"}) writeFile(name);
        InitSurveyRecord(CurrentSurvey);
        CurrentSurvey.Detail.変動量最大値 = MissingValue;
        CurrentSurvey.Detail.地盤標高 = MissingValue;
        InputDigits = 2;
        ComputedDigits = 2;
    }
    void TearDown() override {
        CurrentSurvey = m_savedSurvey;
        InputDigits = m_savedInput;
        ComputedDigits = m_savedComputed;
        DrawingFixture::TearDown();
    }

    // Makes the open survey's only measurement a blank one of that many rows; answers it.
    static MeasurementRecord& OnlyMeasurement(double date, int rows) {
        CurrentSurvey.MeasurementList.Reset();
        CurrentSurvey.MeasurementList.Append(BlankMeasurement(date, rows));
        return CurrentSurvey.MeasurementList[1];
    }

private:
    SurveyRecord m_savedSurvey;
    int16_t m_savedInput = 0;
    int16_t m_savedComputed = 0;
};
