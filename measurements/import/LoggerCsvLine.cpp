/*
 * Splits a logger file into lines, judges each line against the ticked hours and the survey, and
 * builds a measurement from an accepted one. JudgeLoggerLine reads a line through ReadLoggerLine
 * and fills the LoggerLine that MakeImportedMeasurement then takes. Nothing here changes the
 * survey.
 */
#include "LoggerCsvLine.h"

#include "InitializeKR.h"
#include "ReferenceChoice.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <QStringDecoder>
#include <cmath>

QStringList SplitLoggerLines(const QByteArray& content) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(content);
    QStringList lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty text, which is dropped; an empty file likewise
    // gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the end of the last line
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

std::optional<LoggerLine> ReadLoggerLine(const QString& line) {
    QStringList fields;
    if (SplitText(line, QStringLiteral(","), fields) != LoggerFieldCount) return std::nullopt;
    LoggerLine read;
    read.date = TextToDate(fields[1].trimmed().remove(u'"'));
    // TextToDate answers the marker itself exactly when it cannot read the text; any date it reads,
    // 1899/12/30 00:00 and the days before it included, is taken.
    if (IsMissing(read.date) || !std::isfinite(read.date)) return std::nullopt;
    // Gauge 1 is fields[2] and gauge 27 is fields[28]; fields 0, 29 and 30 matter only for the
    // count.
    for (int k = 0; k < LoggerGaugeCount; ++k) read.readings[k] = TextToValue(fields[k + 2].trimmed());
    return read;
}

int HourOfDate(double date) {
    if (!std::isfinite(date)) return 0;
    // The absolute value keeps the time of day positive before 1899/12/30: -1.25 gives 0.25, which
    // is hour 6.
    const double fraction = std::fabs(date - std::trunc(date));
    const long long seconds = std::llround(fraction * 86400.0);
    // A fraction just under 1 can round to 86400 seconds, hour 24, which the remainder turns into
    // 0.
    return int((seconds / 3600) % 24);
}

MeasurementRecord MakeImportedMeasurement(const LoggerLine& line) {
    MeasurementRecord measurement;
    InitMeasurementRecord(measurement);
    measurement.測定日時 = line.date;
    measurement.Rows.Reset(DepthRow{});
    for (int k = 1; k <= LoggerGaugeCount; ++k) {
        DepthRow row{};
        row.指示値X1 = line.readings[k - 1];
        row.指示値X2 = MissingValue;
        measurement.Rows.Append(row);
    }
    return measurement;
}

LoggerLineVerdict JudgeLoggerLine(const QString& line, const HourFilter& hours, const SurveyRecord& survey,
                                  LoggerLine& read) {
    const std::optional<LoggerLine> parsed = ReadLoggerLine(line);
    if (!parsed) return LoggerLineVerdict::Refused;
    read = *parsed;
    // `read` is already filled here, so the caller has the values for a skipped line too.
    if (!hours[std::size_t(HourOfDate(read.date))]) return LoggerLineVerdict::HourNotTaken;
    for (const MeasurementRecord& m : survey.MeasurementList.Entries())
        if (SameDateTime(m.測定日時, read.date)) return LoggerLineVerdict::Duplicate;
    return LoggerLineVerdict::Take;
}
