// Decoding a sheet's selection strings into its selection flags.

#include "SheetSelection.h"

#include "SelectionCodes.h"

void DecodeSheetSelection(GraphSheetRecord& sheet, const EntryList<MeasurementRecord>& measurements) {
    const int a = measurements.UpperBound();
    const int b = a >= 1 ? measurements[1].Rows.UpperBound() : 0;
    sheet.SelectedMeasurements = DecodeStoredSelection(sheet.描画測定日, a);
    // Without a measurement there is no row count to decode against, so the flags shrink to the
    // unused element 0.
    sheet.SelectedDepths = a >= 1 ? DecodeStoredSelection(sheet.描画深度, b) : std::vector<bool>(1, false);
}
