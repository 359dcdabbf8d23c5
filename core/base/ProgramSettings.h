#pragma once
// Program-wide values of the "Settings" section: loaded at start-up, written at start-up,
// at shut-down and by the digit settings dialog.

#include <QString>
#include <cstdint>

inline QString MasterFilePath;       // "マスタートデータファイル"
inline QString RainfallFilePath;     // "雨量データファイル"
inline QString CurrentDataFilePath;  // "カレントデータファイル"

inline int16_t InputDigits = 2;      // "小数桁数_入力": decimals of typed readings
inline int16_t ComputedDigits = 3;   // "小数桁数_計算": decimals of computed values
inline bool RoundComputedValues = false;  // "計算方法": round every computed value

// Digit settings are only meaningful from 0 to 4; anything else is clamped where it is used.
inline int16_t ClampDigits(int digits) { return int16_t(digits < 0 ? 0 : digits > 4 ? 4 : digits); }
