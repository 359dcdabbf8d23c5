#pragma once
// The control's title and file version, shown by its About box.

#include <QString>

namespace fadeveil {
inline const QString ControlTitle = QStringLiteral("FadeVeil");
inline constexpr int VersionMajor = 1;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 0;
}  // namespace fadeveil
