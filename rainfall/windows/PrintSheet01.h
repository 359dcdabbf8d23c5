#pragma once
// The annual rainfall sheet: the texts and numbers of one station's year drawn over the fixed
// form of the paper-sheet slot 21 (the form holds every rule and caption).

#include <cstdint>

class ClassCrDraw;
struct PrintJob;
struct RainfallStation;

// The paper-sheet slot of the annual rainfall sheet.
inline constexpr int32_t RainfallSheetSlot = 21;

// Draws the current station's sheet for the year of job.StartDate onto draw's open page
// (origin 0, millimetres down from the top edge): the header texts, every day's rainfall, the
// day totals, the month totals and the grand total, right-aligned on their places. Only the
// rows the file keeps are counted: a date in the valid range and a rainfall above MissingValue.
void PrintRainfallYearSheet(ClassCrDraw& draw, const PrintJob& job);
void PrintRainfallYearSheet(ClassCrDraw& draw, const PrintJob& job, const RainfallStation& station);
