#pragma once
// The logger CSV file: its lines, the reading of one line into a date and 27 gauge readings,
// the hour that selects a line, and the new strain measurement made from it.

#include "SurveyRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int LoggerFieldCount = 31;
inline constexpr int LoggerGaugeCount = 27;

struct LoggerLine {
    double date = 0;                                  // field 1, a Date
    std::array<double, LoggerGaugeCount> readings{};  // fields 2 to 28, gauges 1 to 27
};

// The file's lines: each ends in CR LF or a lone LF, a last line without an end counts, and an
// end at the very end of the file opens no further line. Bytes are read as UTF-8, bad bytes
// replaced (only the ASCII dates and numbers matter).
QStringList SplitLoggerLines(const QByteArray& content);

// A line of exactly 31 fields (split at every comma, blanks trimmed at both ends) whose first
// field, double quotes removed, TextToDate reads as a date (whatever its value: a time alone is
// on 1899/12/30, earlier days are negative); readings as TextToValue reads them. Any other line
// (an empty one, a title line) is refused.
std::optional<LoggerLine> ReadLoggerLine(const QString& line);

// The hour 0..23 of a date, from its time of day rounded to whole seconds.
int HourOfDate(double date);

// The hours of the day whose lines are taken.
using HourFilter = std::array<bool, 24>;

// The new measurement of a line: the defaults of a measurement, its date, and rows 0..27 all
// zero but rows 1..27 with 指示値X1 the gauge's reading and 指示値X2 missing.
MeasurementRecord MakeImportedMeasurement(const LoggerLine& line);

// What becomes of one line of the file.
enum class LoggerLineVerdict {
    Refused,       // not a logger line: beep and go on
    HourNotTaken,  // its hour is not ticked: skipped silently
    Duplicate,     // a measurement of the survey has its date and time: skipped silently
    Take,          // becomes a new measurement
};

// Judges a line against the hour filter and the measurements 1..n of the survey; `read`
// receives the line's values when it is readable.
LoggerLineVerdict JudgeLoggerLine(const QString& line, const HourFilter& hours, const SurveyRecord& survey,
                                  LoggerLine& read);
