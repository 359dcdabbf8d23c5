#pragma once
// One page of the pipe strain-gauge measurement table: header values, up to 40 rows of the X
// readings and results, and the cumulative change profile in a chart column centred on zero,
// drawn over the strain table's report form (sheet 23, A4 portrait) in millimetres from the top.

class ClassCrDraw;
struct PrintJob;

// Draws the page of the request's measurement (open survey) from its first depth row. A
// measurement number outside the survey or a first row below 1 raises an index failure before
// anything is drawn; drawing failures pass to the caller.
void PrintStrainCalcSheet(ClassCrDraw& draw, const PrintJob& printJob);

// The header of the page: survey and point names, date and weather on the first line, ground
// level, water level and observer on the second.
void PrintStrainCalcSheetHeader(ClassCrDraw& draw, const PrintJob& printJob);
