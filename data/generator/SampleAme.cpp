// The sample rainfall data file SampleAme.AME: two rain-gauge stations of one valley with the
// daily rainfall of 2006 to 2009 (rain days only, as the program stores them).

#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "DateSerial.h"
#include "Initialize02.h"
#include "ProgramSettings.h"
#include "RainfallTemplate.h"
#include "SampleData.h"
#include "TemplateKinds.h"

#include <QFile>

#include <cmath>

namespace {

// Chance of a rain day and mean rainfall of a rain day (mm), by month: snowy winters, the rainy
// season in June and July, typhoons in September.
constexpr double RainChance[13] = {0, 0.62, 0.55, 0.45, 0.38, 0.36, 0.48, 0.46, 0.35, 0.45, 0.42, 0.52, 0.63};
constexpr double MeanRain[13] = {0, 7.5, 6.5, 6.0, 7.0, 8.0, 12.5, 15.0, 11.0, 14.5, 9.5, 8.0, 8.5};

RainfallStation station(const QString& place, const QString& number, const QString& river, int16_t viewNo,
                        double scale, uint32_t seed) {
    RainfallStation s;
    InitRainfallStation(s);
    s.Head = {0, place, viewNo, number, QStringLiteral("信濃川"), river};
    SampleNumbers numbers(seed);
    for (double day = Runtime::DateSerial(2006, 1, 1); day <= Runtime::DateSerial(2009, 12, 31); day += 1) {
        const int month = Runtime::SplitDate(day).month;
        if (numbers.next() >= RainChance[month]) continue;
        // Mostly light rain, now and then a heavy day.
        double rain = -std::log(1.0 - numbers.next()) * MeanRain[month] * scale;
        rain = std::round(rain * 2) / 2;  // the gauge counts half millimetres
        if (rain < 0.5) continue;
        RainfallRow row;
        row.観測日時 = day;
        row.雨量 = rain;
        if (month == 9 && rain >= 60) row.備考 = QStringLiteral("台風");
        s.Rows.Append(row);
    }
    return s;
}

}  // namespace

bool WriteSampleAme(const QString& folder, QString* error) {
    const QString path = folder + QStringLiteral("/SampleAme.AME");
    const QString part = path + QStringLiteral(".sample");
    QFile::remove(part);
    if (!WriteRainfallFile(part, error)) return false;
    GeneratorUi ui;
    CloseAllDatabases();
    RainfallFilePath = part;
    bool stored = true;
    for (RainfallStation s : {station(QStringLiteral("赤谷観測所"), QStringLiteral("305011"), QStringLiteral("魚野川"), 1, 1.0, 2006),
                              station(QStringLiteral("清水観測所"), QStringLiteral("305014"), QStringLiteral("登川"), 2, 1.25, 2007)}) {
        int32_t number = 0;
        LoadSaveRainfallStation(SaveStationOp, number, s);
        stored = stored && number > 0;
    }
    CloseAllDatabases();
    RainfallFilePath.clear();
    QFile::remove(path);
    if (!stored || !QFile::rename(part, path)) {
        *error = QStringLiteral("the sample stations could not be stored");
        QFile::remove(part);
        return false;
    }
    return true;
}
