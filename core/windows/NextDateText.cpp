/*
 * Works out a date cell's text from its own content or from the rows above it.
 */
#include "NextDateText.h"

#include <cmath>

#include "PatternFormatter.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

QString NextDateText(const QString& current, const QString& above, const QString& twoAbove, int row, bool daily)
{
    double date = row >= 1 ? TextToDate(current) : MissingValue;
    if (IsMissing(date) && row >= 2) {
        const double previous = TextToDate(above);
        if (previous > MissingValue) {
            double step = 1;
            if (!daily && row >= 3) {
                const double earlier = TextToDate(twoAbove);
                // Dates 7 days apart above give the day 7 after the nearer one; when the earlier
                // one is missing, the step stays 1.
                if (earlier > MissingValue)
                    step = previous - earlier;
            }
            date = previous + step;
        }
    }
    if (date > MissingValue)
        return Runtime::FormatWithPattern(std::floor(date), QStringLiteral("yyyy/mm/dd"));
    return QString();
}
