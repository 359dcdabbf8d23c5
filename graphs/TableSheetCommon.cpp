/*
 * Gives the table pages their shared font, date text, request check and point test, and splits a
 * string around a two-character mark. TablePageMeasurement belongs before the first drawing call,
 * since it raises the failure for a bad request.
 */
#include "TableSheetCommon.h"

#include "ClassCrDraw.h"
#include "DateSerial.h"
#include "OpenSurveyState.h"
#include "PrintJob.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <cmath>

void SetTableFont(ClassCrDraw& draw, double size) {
    draw.SetFont(size, 0, 0, QStringLiteral("ＭＳ 明朝"), false, false, 0, 0);
}

QString MeasurementDateText(double date) {
    const Runtime::DateParts parts = Runtime::SplitDate(date);
    // Seconds count too: 00:00:30 is not midnight and prints with the time 0:00.
    const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
    return FormatFixedWidth(FormatValue::date(date),
                            midnight ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("yyyy/mm/dd h:mm"));
}

const MeasurementRecord& TablePageMeasurement(const PrintJob& job) {
    if (!CurrentSurvey.MeasurementList.HasEntry(job.MeasurementNo) || job.FirstDepthRow < 1)
        ThrowIndexOutOfRange();
    return CurrentSurvey.MeasurementList[job.MeasurementNo];
}

bool IsPlottableChange(double value) { return !IsMissing(value) && std::isfinite(value); }

QString TextBeforeMark(const QString& text, int16_t position) { return text.left(position - 1); }

// With the mark at position 3 of "ab--cd", the text before is "ab" and the text after starts at
// index 4, "cd".
QString TextAfterMark(const QString& text, int16_t position) { return text.mid(position + 1); }
