#pragma once
// The names of the graph types 0 to 6, as the graph-type combos and the planner show them.
// Filled at start-up by InitGraphTypeNames (empty before).

#include <QString>
#include <array>

inline std::array<QString, 7> GraphTypeNames;

inline void InitGraphTypeNames() {
    GraphTypeNames = {QStringLiteral(" ------ "), QStringLiteral("孔内水位"),   QStringLiteral("雨量"),
                      QStringLiteral("累計変動図"), QStringLiteral("深度別変動図"), QStringLiteral("深度別方向図"),
                      QStringLiteral("変動方向図")};
}
