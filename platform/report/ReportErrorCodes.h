/*
 * Gives names to the negative codes for failures of the document, the printer, a page and the job;
 * the numbering has gaps (-5, -6, -8, -14), so a constant's place in the list does not give its
 * value.
 */
#pragma once
// Result codes of the report control (0 is success).

#include <cstdint>

namespace ReportCode {
inline constexpr int32_t DocumentNotOpen = -1;
inline constexpr int32_t DocumentAlreadyOpen = -2;
inline constexpr int32_t DocumentOpen = -3;
inline constexpr int32_t DocumentWrite = -4;
inline constexpr int32_t PrinterAlreadyStarted = -7;
inline constexpr int32_t NoPrinter = -9;
inline constexpr int32_t PrinterNotFound = -10;
inline constexpr int32_t PrinterContext = -11;
inline constexpr int32_t PrinterNotStarted = -12;
inline constexpr int32_t PageStart = -13;
inline constexpr int32_t JobEnd = -15;
inline constexpr int32_t DocumentCreate = -16;
}
