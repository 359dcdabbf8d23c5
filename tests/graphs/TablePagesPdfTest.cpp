// The measurement tables through the real program path, as the print dialogs send them: the
// main window on copies of the samples, a sample survey loaded and recalculated, PDF jobs through
// the main window's report control with the dialogs' scale 97 % and offsets 6 and 9 mm. The
// PDF is read back with pdftotext (word boxes) and pdftocairo (pixels at 254 dpi).

#include "PrintSheet02.h"
#include "PrintSheet04.h"
#include "ProgramPathFixture.h"
#include "TablePdfReading.h"

namespace {

using TablePagesPdf = ProgramPathFixture;

PrintJob TiltPage(int32_t sheetCode, int16_t measurement, int16_t firstRow, int16_t rows) {
    PrintJob job;
    job.OutType = OutTypePdf;
    job.SheetCode = sheetCode;
    job.MeasurementNo = measurement;
    job.FirstDepthRow = firstRow;
    job.DirectionDiagram = -1;
    job.RowsPerPage = rows;
    job.RowHeight = (sheetCode == 22 ? 156.0 : 364.0) / rows;
    job.FontSize = 3;
    return job;
}

TEST_F(TablePagesPdf, InclinometerTablesOnA4AndA3) {
    loadSample(InclinometerKind);
    const int16_t last = int16_t(CurrentSurvey.MeasurementList.UpperBound());
    const int rows = CurrentSurvey.MeasurementList[last].Rows.UpperBound();
    for (const int32_t sheet : {22, 24}) {
        SCOPED_TRACE(sheet);
        const int16_t perPage = sheet == 22 ? 30 : 70;
        std::vector<PrintJob> pages;
        for (int16_t first = 1; first <= rows; first = int16_t(first + perPage))
            pages.push_back(TiltPage(sheet, last, first, perPage));
        const QString pdf = printPdf(sheet, pages, PrintTiltCalcSheet);
        const QString kept = KeepForLooking(pdf, sheet == 22 ? "tilt-a4" : "tilt-a3");
        const PdfPages words = ReadPdfWords(kept);
        ASSERT_EQ(words.size(), pages.size());
        const PageWords& page1 = words.front();
        // the form's captions and headings, and the values in their places
        for (const char* text : {"孔内傾斜計測定表", "調査名称", "測点名", "地盤標高", "測定日時", "孔内水位", "天候", "測定者",
                                 "指示値", "X1", "Y1", "X2", "Y2", "累計変動量", "XY"})
            EXPECT_TRUE(page1.has(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(page1.has(CurrentSurvey.Head.測点名));
        // every value stands clear of the form's rules: numbers inside their columns
        for (const PageWords& page : words)
            ExpectWordsClearOfRules(page, ReadFormRules(formPath(sheet == 22 ? "SheetA4Y_20.crf" : "SheetA3T_22.crf")),
                                    {});
        // the scale verticals 234 + 7 i and the row separators at 45 + h i are drawn
        const PageImage image = RenderPage(kept, 1);
        ASSERT_FALSE(image.isNull());
        const double h = pages.front().RowHeight;
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(image.hasInkNear(234 + 7 * i, 100)) << "scale " << i;
        EXPECT_TRUE(image.hasInkNear(12, 45 + h * 5, true)) << "separator 5";
        EXPECT_FALSE(image.hasInkNear(12, 45 + h * 5.5, true)) << "between separators";
        // the direction diagram: outer circle and cross
        const double cy = sheet == 22 ? 185 : 393;
        EXPECT_TRUE(image.hasInkNear(258, cy - 15, true));
        EXPECT_TRUE(image.hasInkNear(243, cy));
    }
}

TEST_F(TablePagesPdf, StrainTableOnItsForm) {
    loadSample(StrainGaugeKind);
    const int16_t last = int16_t(CurrentSurvey.MeasurementList.UpperBound());
    const int rows = CurrentSurvey.MeasurementList[last].Rows.UpperBound();
    std::vector<PrintJob> pages;
    for (int16_t first = 1; first <= rows; first = int16_t(first + 40)) {
        PrintJob job;
        job.OutType = OutTypePdf;
        job.SheetCode = 23;
        job.MeasurementNo = last;
        job.FirstDepthRow = first;
        pages.push_back(job);
    }
    const QString kept = KeepForLooking(printPdf(23, pages, PrintStrainCalcSheet), "strain");
    const PdfPages words = ReadPdfWords(kept);
    ASSERT_EQ(words.size(), pages.size());
    const PageWords& page1 = words.front();
    for (const char* text : {"パイプ歪計測定表", "調査名称", "測点名", "測定日時", "天候", "地盤標高", "孔内水位", "測定者", "R1",
                             "R2", "M0", "ΔM", "ΣΔM"})
        EXPECT_TRUE(page1.has(QString::fromUtf8(text))) << text;
    for (const PageWords& page : words) ExpectWordsClearOfRules(page, ReadFormRules(formPath("SheetA4T_21.crf")), {});
    const PageImage image = RenderPage(kept, 1);
    ASSERT_FALSE(image.isNull());
    for (int k = -4; k <= 4; ++k) EXPECT_TRUE(image.hasInkNear(160 + 4.375 * k, 200)) << "scale " << k;
}

}  // namespace
