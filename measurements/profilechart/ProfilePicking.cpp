/*
 * Decides which profile point the mouse means and what the value label beside it says. The search
 * turns a pointer position into a point number with its distance, and the reach and press rules
 * then judge that result. The functions keep no state, so the caller remembers which point is
 * picked.
 */
#include "ProfilePicking.h"

#include "PatternFormatter.h"
#include "ViewGraphTypes.h"

#include <cmath>
#include <limits>

NearestPoint FindNearestPoint(const QList<QPointF>& pixelPoints, QPointF position) {
    NearestPoint nearest;
    // Starting at infinity with a strict comparison drops points at NaN or infinite positions and
    // keeps the first of equally near ones.
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < pixelPoints.size(); ++i) {
        const double d = std::hypot(pixelPoints[i].x() - position.x(), pixelPoints[i].y() - position.y());
        if (d < best) {
            best = d;
            nearest = {int(i + 1), d};
        }
    }
    return nearest;
}

bool WithinReach(const NearestPoint& nearest) {
    // The index has to be tested too: an empty chart gives distance 0, which alone would pass as a
    // hit.
    return nearest.index >= 1 && nearest.distance < PickRadiusPixels;
}

bool PressPicksPoint(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const NearestPoint& nearest) {
    // Only these three keys block a pick; other modifier flags, such as the keypad's, are masked
    // out.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return button == Qt::LeftButton && held == Qt::NoModifier && WithinReach(nearest);
}

namespace {

// A number of the label in its pattern, or in the pattern's exponent form when it is so large
// that its digits would run far beyond the chart.
QString LabelNumber(double x, const QString& pattern, const QString& exponentPattern) {
    return Runtime::FormatWithPattern(x, std::fabs(x) >= LabelExponentFrom ? exponentPattern : pattern);
}

}  // namespace

QString ChartLabelText(int16_t graphType, double depth, double h, double v) {
    const auto value = [](double x) {
        return LabelNumber(x, QStringLiteral("###0.000"), QStringLiteral("0.000E+00"));
    };
    const QString head = u'(' + LabelNumber(depth, QStringLiteral("###0.0"), QStringLiteral("0.0E+00")) +
                         QStringLiteral("m , ");
    switch (graphType) {
    case YProfileGraph: return head + QStringLiteral("Y=") + value(h) + u')';
    case ResultantGraph: return head + QStringLiteral("XY=") + value(h) + u')';
    // The horizontal axis carries Y in this type, so v is written as X and h as Y.
    case DirectionGraph: return head + QStringLiteral("X=") + value(v) + QStringLiteral(" , Y=") + value(h) + u')';
    default: return head + QStringLiteral("X=") + value(h) + u')';
    }
}

LabelSide ChartLabelSide(double h) {
    return h < 0 ? LabelSide::West : LabelSide::East;
}
