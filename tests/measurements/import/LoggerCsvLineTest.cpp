// The logger CSV line reader: lines and line ends, fields, dates and readings, the hour that
// selects a line, and the judgement of a line against the survey.
#include "LoggerCsvLine.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

// A line of `fields` fields: the date, then readings 1.5, 2.5, ... and empty unused fields.
QString Line(const QString& date, int fields = LoggerFieldCount) {
    // The fields are joined bare, so a date with quotes or blanks reaches the reader exactly as
    // the test wrote it.
    QStringList parts{date};
    // With the default of 31 fields, k = 1..27 gives "1.5" to "27.5" and k = 28..30 gives the
    // empty fields. A count such as 30 or 32 changes only the empty tail.
    for (int k = 1; k < fields; ++k) parts << (k <= LoggerGaugeCount ? QString::number(k + 0.5) : QString());
    return parts.join(u',');
}

double Date(int y, int mo, int d, int h, int mi, int s = 0) {
    // The parts are not padded, so noon on 1 May 2024 becomes "2024/5/1 12:0:0", while the lines
    // under test write "2024/05/01 12:00". Both spellings have to give the same moment.
    return TextToDate(QStringLiteral("%1/%2/%3 %4:%5:%6").arg(y).arg(mo).arg(d).arg(h).arg(mi).arg(s));
}

TEST(LoggerCsvFile, LinesEndInCrLfOrLfAndALastLineWithoutAnEndCounts) {
    struct Case {
        const char* name;
        QByteArray content;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a,1\r\nb,2\r\n", {"a,1", "b,2"}},
        {"lone LF", "a,1\nb,2\n", {"a,1", "b,2"}},
        {"mixed, last without an end", "a,1\r\nb,2\nc,3", {"a,1", "b,2", "c,3"}},
        {"empty line in between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty file", "", {}},
        {"bad bytes replaced", "2024/1/1 \xff\xfe,1\r\n", {QStringLiteral("2024/1/1 \uFFFD\uFFFD,1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty line in the middle stays in the list as an empty text, and the end after the
        // last line adds none. Each undecodable byte becomes one replacement character, and the
        // rest of its line is kept.
        EXPECT_EQ(SplitLoggerLines(c.content), c.lines);
    }
}

TEST(LoggerCsvLine, OnlyLinesOfThirtyOneFieldsWithADateAreRead) {
    struct Case {
        const char* name;
        QString line;
        bool read;
        double date;
    } cases[] = {
        {"31 fields", Line("2024/05/01 12:00"), true, Date(2024, 5, 1, 12, 0)},
        {"30 fields", Line("2024/05/01 12:00", 30), false, 0},
        {"32 fields", Line("2024/05/01 12:00", 32), false, 0},
        {"empty line", "", false, 0},
        {"quoted date", Line("\"2024/05/01 12:00\""), true, Date(2024, 5, 1, 12, 0)},
        {"quote inside", Line("2024/05/01 \"12:00\""), true, Date(2024, 5, 1, 12, 0)},
        {"blanks around", Line("  2024/05/01 12:00:30  "), true, Date(2024, 5, 1, 12, 0, 30)},
        {"with seconds", Line("2024/05/01 23:59:59"), true, Date(2024, 5, 1, 23, 59, 59)},
        {"title line", Line("日時"), false, 0},
        {"empty date", Line(""), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadLoggerLine(c.line);
        ASSERT_EQ(read.has_value(), c.read);
        // The 0 in the date column of the refused cases is only a filler, so it is compared only
        // where a line was read.
        if (read) { EXPECT_DOUBLE_EQ(read->date, c.date); }
    }
}

TEST(LoggerCsvLine, ReadingsAreReadAsCellTexts) {
    QStringList fields{"2024/05/01 12:00"};
    // A blank inside a number is skipped, so "1 2.5" gives 12.5, and a number ends at the first
    // foreign character, so "7mm" gives 7. A text that begins with no number, such as "abc" or a
    // quoted 4, gives 0, while an empty field is missing.
    const QString readings[] = {"12.5", "", "NP", "-", "abc", " -3.25 ", "7mm", "1 2.5", "\"4\"",
                                "1e400", QString(400, u'9'), QStringLiteral("１２．５"), "1e-400"};
    constexpr int count = int(std::size(readings));
    // The gauges after the listed texts get "0", so with the three closing fields the line keeps
    // its 31 fields. Any other count would have the whole line refused before a reading is looked
    // at.
    for (int k = 0; k < LoggerGaugeCount; ++k) fields << (k < count ? readings[k] : "0");
    fields << "x" << "y" << "z";
    const auto read = ReadLoggerLine(fields.join(u','));
    ASSERT_TRUE(read);
    // A number beyond the range of a double is no reading, never the reading 0.
    const double expected[] = {12.5, MissingValue, NpValue, DashValue, 0, -3.25, 7, 12.5, 0,
                               MissingValue, MissingValue, 12.5, 0};
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(k);
        // The comparison is by bits, so each marker has to come back as itself and not merely as
        // some value that counts as equal. Index 0 here is gauge 1.
        EXPECT_TRUE(SameBits(read->readings[k], expected[k])) << read->readings[k];
    }
}

TEST(LoggerCsvLine, HourOfEveryWholeHourAndTheSecondsAroundIt) {
    for (int h = 0; h < 24; ++h) {
        SCOPED_TRACE(h);
        // Built from a text and from arithmetic: the sum h / 24 lies a hair below the hour.
        EXPECT_EQ(HourOfDate(Date(2024, 5, 1, h, 0)), h);
        EXPECT_EQ(HourOfDate(45413.0 + h / 24.0), h);
        // A double near 45413 has steps of about 7e-12, so 1e-11 of a day puts the value about one
        // step below the hour. That is under a microsecond and must not drop the hour to h - 1.
        EXPECT_EQ(HourOfDate(45413.0 + h / 24.0 - 1e-11), h);
        // The last second of an hour still belongs to that hour, so the tolerance has to stay well
        // below one second.
        EXPECT_EQ(HourOfDate(Date(2024, 5, 1, h, 59, 59)), h);
    }
    EXPECT_EQ(HourOfDate(45413.0 + 13.0 / 24.0), 13);  // a plain floor reads 12 here
    // 86399.6 seconds is 23:59:59.6, nearer to 24:00:00 than to 23:59:59, so the hour is 0. The
    // loop's 23:59:59 stays at 23.
    EXPECT_EQ(HourOfDate(45413.0 + 86399.6 / 86400.0), 0);  // rounds up to the next midnight
}

TEST(LoggerCsvLine, TheNewMeasurementHasTheReadingsInTheFirstPass) {
    const auto read = ReadLoggerLine(Line("2024/05/01 12:00"));
    ASSERT_TRUE(read);
    const MeasurementRecord m = MakeImportedMeasurement(*read);
    EXPECT_DOUBLE_EQ(m.測定日時, Date(2024, 5, 1, 12, 0));
    ASSERT_EQ(m.Rows.UpperBound(), 27);
    // Row 0 lies outside the gauges 1..27 and keeps its default content.
    EXPECT_EQ(m.Rows.Element0(), DepthRow{});
    for (int k = 1; k <= 27; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.Rows[k].指示値X1, k + 0.5);
        // The second pass is marked missing, not 0, because 0 would count as a real reading. The
        // other direction and the depth do start at 0.
        EXPECT_TRUE(IsMissing(m.Rows[k].指示値X2));
        EXPECT_EQ(m.Rows[k].指示値Y1, 0);
        EXPECT_EQ(m.Rows[k].深度, 0);
        EXPECT_EQ(m.Rows[k].№, 0);
    }
}

TEST(LoggerCsvLine, JudgementAgainstHoursAndTheSurvey) {
    SurveyRecord survey;
    MeasurementRecord existing;
    existing.測定日時 = Date(2024, 5, 2, 12, 0);
    survey.MeasurementList.Append(existing);
    HourFilter hours{};
    // The braces clear all 24 hours, so only the two set below are taken.
    hours[12] = true;
    // Hour 0 has to be ticked for the refused cases to mean something: an unreadable date taken as
    // 0 would be midnight of day 0 and would pass the hour filter.
    hours[0] = true;
    struct Case {
        const char* name;
        QString line;
        LoggerLineVerdict verdict;
    } cases[] = {
        {"12 o'clock", Line("2024/05/01 12:00"), LoggerLineVerdict::Take},
        {"13 o'clock", Line("2024/05/01 13:00"), LoggerLineVerdict::HourNotTaken},
        {"midnight", Line("2024/05/01 0:00"), LoggerLineVerdict::Take},
        {"same moment as a measurement", Line("2024/05/02 12:00:00"), LoggerLineVerdict::Duplicate},
        {"a second later", Line("2024/05/02 12:00:01"), LoggerLineVerdict::Take},
        {"title line, hour 0 ticked", Line("Date"), LoggerLineVerdict::Refused},
        {"empty date, hour 0 ticked", Line(""), LoggerLineVerdict::Refused},
        // Any date the reader reads is a date, whatever its value.
        {"a time alone: 1899/12/30 00:00", Line("0:00"), LoggerLineVerdict::Take},
        {"day 0 written out", Line("1899/12/30 00:00"), LoggerLineVerdict::Take},
        {"the day before day 0", Line("1899/12/29 12:00"), LoggerLineVerdict::Take},
        {"a century earlier", Line("1800/01/01 00:30"), LoggerLineVerdict::Take},
        {"the day before day 0, hour not ticked", Line("1899/12/29 06:00"), LoggerLineVerdict::HourNotTaken},
        {"29 fields", Line("2024/05/01 12:00", 29), LoggerLineVerdict::Refused},
    };
    // Before day 0 the fraction counts away from zero: 1899/12/29 06:00 is -1.25. The case
    // 1800/01/01 00:30 depends on this, since flooring its negative value would leave a fraction
    // of 23:30, an hour that is not ticked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggerLine read;
        EXPECT_EQ(JudgeLoggerLine(c.line, hours, survey, read), c.verdict);
    }
}

}  // namespace
