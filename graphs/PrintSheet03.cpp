// The graph-sheet printer.

#include "PrintSheet03.h"

#include "ChartPlotProcedure.h"
#include "ClassCrDraw.h"
#include "OpenSurveyState.h"

void PrintGraphSheet(ClassCrDraw& draw, const PrintJob& printJob) {
    // Copies the request, so the loop below works on values that stay fixed for the whole page.
    const PrintJob job = printJob;
    if (!PlannerSheets.HasEntry(job.SheetNo))
        throw GraphSheetFailure(QStringLiteral("図面№%1 がありません。").arg(job.SheetNo));
    draw.Initialize();
    draw.Origin = 6;
    const GraphSheetRecord sheet = PlannerSheets[job.SheetNo];
    // The i > 0 test ends the loop if the 16-bit counter wraps to a negative value after 32767.
    for (int16_t i = 1; i <= sheet.Charts.UpperBound() && i > 0; ++i) {
        const GraphChartRecord chart = sheet.Charts[i];
        if (chart.GraphType >= 1 && chart.GraphType <= 6) {
            draw.SetGroup(1);
            // A kind for which no plot procedure is found leaves its group empty.
            if (ChartPlotProcedure plot = PlotProcedureOf(chart.GraphType)) plot(draw, job, sheet, chart);
            draw.SetGroup(2);
        }
        draw.Redraw();
    }
}
