#pragma once
// The four settings of one translucency control, their defaults, and how they are kept in
// the property bag of the window that holds the control.

#include "VeilSystem.h"

#include <QString>
#include <QVariantMap>
#include <cstdint>

namespace fadeveil {

// Ways of veiling a window (the values of VeilMethod).
enum vlVeilMethod : std::int32_t { vlNone = 0, vlColorKey = 1, vlAlpha = 2, vlBoth = 3 };

struct VeilSettings {
    std::int32_t VeilMethod = vlNone;
    std::int32_t OpaqueRate = 75;         // percent, 0 to 100
    std::int32_t ColorKey = 0xFFFFFF;     // RGB when >= 0; negative: system colour (low byte)
    WindowHandle TargetWindow = 0;        // 0: the window that holds the control
};

// Names of the settings in the property bag.
inline const QString VeilMethodKey = QStringLiteral("VeilMethod");
inline const QString OpaqueRateKey = QStringLiteral("OpaqueRate");
inline const QString ColorKeyKey = QStringLiteral("ColorKey");
inline const QString TargetWindowKey = QStringLiteral("TargetWindow");

// Reads the settings, a missing name giving its default. Values are taken as they stand
// (an OpaqueRate outside 0 to 100 included); a value that is no number gives the default.
VeilSettings ReadVeilSettings(const QVariantMap& bag);

// Stores the settings; a value equal to its default is left out.
void WriteVeilSettings(const VeilSettings& settings, QVariantMap& bag);

}  // namespace fadeveil
