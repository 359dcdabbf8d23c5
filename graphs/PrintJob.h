#pragma once
// The print request that the print dialogs and the graph-sheet planner fill and the sheet
// printers read, and the output types of a print job.

#include <cstdint>

// Output types: the value of PrintJob::OutType and of ClassCrDraw::OutStart's second argument.
inline constexpr int32_t OutTypePrinter = 1;   // pages printed on the default printer
inline constexpr int32_t OutTypeDocument = 2;  // "PrintTemp.Cid", shown in the report viewer
inline constexpr int32_t OutTypeCad = 4;       // each page a new drawing of the CAD program
inline constexpr int32_t OutTypePdf = 5;       // "PrintTemp.PDF", opened with the PDF reader

// Every writer zeroes the whole record first (PrintJob{}) and fills the fields of its kind of
// output; readers copy it on entry.
struct PrintJob {
    int32_t OutType = 0;         // one of the output types above
    int32_t SheetCode = 0;       // paper-sheet slot of a table (21 to 24); graph sheets leave 0
    int32_t InstrumentKind = 0;  // of the graph sheet: 1 inclinometer, 2 strain gauge
    int16_t SheetNo = 0;         // graph sheet to draw, from 1
    double StartDate = 0;        // annual rainfall table: 1 January of its year
    int16_t MeasurementNo = 0;   // measurement whose table is printed, from 1
    int16_t FirstDepthRow = 0;   // first depth row of the current page, from 1
    int16_t DirectionDiagram = 0;  // True (-1) draws the direction diagram, False 0
    int16_t RowsPerPage = 0;     // depth rows per page of the inclinometer table
    double RowHeight = 0;        // row height of the inclinometer table, mm
    double FontSize = 0;         // font size of the inclinometer table
};
