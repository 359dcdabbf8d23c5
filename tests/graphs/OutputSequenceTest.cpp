// The print job's output sequence: every back-end's calls, every failure path with its one
// box and code, and what OutAbort leaves behind.

#include "DrawingFixture.h"
#include "PrintTempFiles.h"

#include <functional>

namespace {

const QString kFont = QStringLiteral("setFont(300,300,0,ＭＳ 明朝,false,false,0,0)");

// The calls of a freshly opened report page (form offsets 6 and 9 mm).
QStringList reportPage(const QString& formPath) {
    // The control receives hundredths of a millimetre: 6 mm becomes setOffsetX(600) and 9 mm
    // setOffsetY(900). The list is compared in order and with repeats, so both
    // setLineStyle(1,10,0) entries have to stay.
    return {"openForm(" + formPath + ")", "attachForm()", "setPrintScale(100)",
            "setOffsetX(600)", "setOffsetY(900)", "setTextDirection(0)", "setProperty8(1)",
            kFont, "setLineStyle(0,10,0)", "setLineStyle(1,10,0)", "setColor(0,0,0)",
            "setLineStyle(1,10,0)"};
}

}  // namespace

using OutputSequence = DrawingFixture;

TEST_F(OutputSequence, EachControlBackEndRunsItsJobAndShowsItsResult) {
    struct Case {
        int32_t outType;
        QStringList start;
        QString end;
    };
    const QString doc = PrintTempDocumentPath();
    const QString pdf = PrintTempPdfPath();
    const Case cases[] = {
        {OutTypePrinter, {"initialize()", "printerCount()", "startPrinter(,Kestrune Document)"},
         "endPrinter()"},
        {OutTypeDocument, {"initialize()", "startDocument(" + doc + ",Kestrune Document)"},
         "endDocument()"},
        {OutTypePdf, {"initialize()", "startOption(1," + pdf + ")"}, "endOption()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outType);
        RecordingReportControl control;
        ClassCrDraw draw;
        // viewed and opener outlive a round. Without these clears, the document path left by the
        // second round would still be in viewed when the PDF round expects it to be empty.
        viewed.clear();
        opener.opened.clear();
        EXPECT_EQ(draw.OutStart(control, c.outType), 0);
        // Sheet type 0 with an empty file name takes SheetA4.crf, whose slot is 297 by 210, so
        // landscape. The last two arguments are the offsets that reportPage expects.
        EXPECT_EQ(draw.OutOpenForm(0, QString(), 1, 100, 6, 9), 0);
        EXPECT_EQ(draw.PrintOut(), 0);
        EXPECT_EQ(draw.OutEnd(), 0);
        QStringList expected = c.start + reportPage(path("SheetA4.crf"));
        expected << "printPage()" << "close()" << c.end;
        EXPECT_EQ(control.log->calls, expected);
        EXPECT_EQ(draw.SheetWidth(), 297);
        EXPECT_EQ(draw.SheetHeight(), 210);
        EXPECT_EQ(viewed, c.outType == OutTypeDocument ? QStringList{doc} : QStringList{});
        EXPECT_EQ(opener.opened, c.outType == OutTypePdf ? QStringList{pdf} : QStringList{});
    }
    EXPECT_EQ(wait.shown, QList<bool>{false});  // hidden before the viewer came up
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(hourglass.isEmpty());
}

// The other tests take these paths from the same functions, so a changed name or folder would show
// up only here.
TEST_F(OutputSequence, TemporaryOutputsLieInTheWritableFolder) {
    EXPECT_EQ(PrintTempDocumentPath(), QDir(WritableFilesFolder()).filePath("PrintTemp.Cid"));
    EXPECT_EQ(PrintTempPdfPath(), QDir(WritableFilesFolder()).filePath("PrintTemp.PDF"));
}

// Every failing step: one box, the pointer off, the code back; then the caller's OutAbort
// leaves no job open on the control. A box about a file names it on its next line.
TEST_F(OutputSequence, EveryFailurePathShowsOneBoxAndReturnsItsCode) {
    // One row breaks one step of the job. Rows whose job never started expect no call from
    // OutAbort; later ones expect the abort call of their own back-end.
    struct Case {
        const char* name;
        int32_t outType;
        std::function<void(RecordingReportControl&)> script;
        int32_t expectedCode;
        QString expectedBox;
        QStringList afterAbort;  // calls of the control made by OutAbort
        // False just for the failing PrintOut, which returns its code without a box and without
        // resetting the pointer; the box there comes from the caller's ErrorMessage.
        bool hourglassOff = true;
    };
    using C = RecordingReportControl;
    const QString document = u'\n' + PrintTempDocumentPath();
    const QString pdf = u'\n' + PrintTempPdfPath();
    // Negative codes of the control come back unchanged, while a printer count of 0 becomes -9 and
    // an exception becomes CaughtFailureCode with its text as the box. openForm differs: when it
    // raises, the result is -98 and the box names the form file. After a failing printPage() the
    // form is still open, so OutAbort also sends close(); after a failing end call it is already
    // closed and only the job is aborted.
    const Case cases[] = {
        {"initialise", OutTypeDocument, [](C& c) { c.initializeResult = -8; }, -8,
         "Err:Initialize(デバイスコンテキストが有効でない)", {}},
        {"no printer", OutTypePrinter, [](C& c) { c.printers = 0; }, -9,
         "プリンタがインストールされていません ", {}},
        {"start printer", OutTypePrinter, [](C& c) { c.startPrinterResult = -10; }, -10,
         "Err:StartPrinter(指定されたプリンタがない)", {}},
        {"start document", OutTypeDocument, [](C& c) { c.startDocumentResult = -3; }, -3,
         "Err:StartDocument(シーオーリポーツドキュメントファイルオープンエラー)" + document, {}},
        {"start option", OutTypePdf, [](C& c) { c.startOptionResult = -16; }, -16,
         "Err:StartOption(シーオーリポーツドキュメントファイル作成エラー)" + pdf, {}},
        {"open form raises", OutTypeDocument, [](C& c) { c.log->failOn << "openForm"; }, -98,
         "フォームファイルがありません！\n" + path("SheetA4.crf"), {"abortDocument()"}},
        {"offset raises after attach", OutTypePdf, [](C& c) { c.log->failOn << "setOffsetX"; },
         ClassCrDraw::CaughtFailureCode, "setOffsetX failed", {"abortOption()"}},
        {"page output", OutTypePrinter, [](C& c) { c.printPageResult = -14; }, -14,
         "Err:PrintOut(ページ終了処理エラー)", {"abortPrinter()", "close()"}, false},
        {"end printer", OutTypePrinter, [](C& c) { c.endPrinterResult = -15; }, -15,
         "Err:EndPrinter(印刷JOB終了処理エラー)", {"abortPrinter()"}},
        {"end document", OutTypeDocument, [](C& c) { c.endDocumentResult = -4; }, -4,
         "Err:EndDocument(シーオーリポーツドキュメントファイルライトエラー)" + document, {"abortDocument()"}},
        {"end option", OutTypePdf, [](C& c) { c.endOptionResult = -4; }, -4,
         "Err:EndOption(シーオーリポーツドキュメントファイルライトエラー)" + pdf, {"abortOption()"}},
        {"end raises", OutTypeDocument, [](C& c) { c.log->failOn << "endDocument"; },
         ClassCrDraw::CaughtFailureCode, "endDocument failed", {"abortDocument()"}},
        {"unknown output type", 3, [](C&) {}, ClassCrDraw::UnknownOutTypeCode,
         "出力先の種類が正しくありません（3）", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReportControl control;
        // The script has to run before OutStart, because OutStart already calls initialize(), the
        // first step that can fail.
        c.script(control);
        ClassCrDraw draw;
        ui.boxes.clear();
        hourglass.clear();
        viewed.clear();

        // The callers' sequence: stop at the first step that does not answer 0.
        int32_t r = draw.OutStart(control, c.outType);
        if (r == 0) r = draw.OutOpenForm(0);
        if (r == 0) {
            r = draw.PrintOut();
            // ErrorMessage joins the prefix, the text of the code and a closing bracket: -14 gives
            // Err:PrintOut(ページ終了処理エラー).
            if (r != 0) draw.ErrorMessage("Err:PrintOut(", r);
        }
        if (r == 0) r = draw.OutEnd();
        EXPECT_EQ(r, c.expectedCode);
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].text, c.expectedBox);
        EXPECT_EQ(ui.boxes[0].style, vbOKOnly | vbExclamation);
        EXPECT_EQ(ui.boxes[0].title, ApplicationTitle);
        EXPECT_EQ(hourglass, c.hourglassOff ? QList<int16_t>{0} : QList<int16_t>{});
        if (c.expectedCode == ClassCrDraw::CaughtFailureCode ||
            c.expectedCode == ClassCrDraw::UnknownOutTypeCode) {
            // These two codes have no fixed text: GetErrMessage gives back the message of the
            // failure itself, for instance "setOffsetX failed", so the box and a later query
            // agree.
            EXPECT_EQ(draw.GetErrMessage(r), c.expectedBox);
        }

        control.log->calls.clear();
        draw.OutAbort(r);
        EXPECT_EQ(control.log->calls, c.afterAbort);
        EXPECT_EQ(ui.boxes.size(), 1);  // OutAbort shows nothing
        // A document job that fails is not handed to the viewer, even when endDocument() itself is
        // the step that failed.
        EXPECT_TRUE(viewed.isEmpty());
    }
}

TEST_F(OutputSequence, MissingFormFileFailsWithMinus98AndAbortAbandonsTheJob) {
    QFile::remove(path("sheetA3.crf"));
    ASSERT_EQ(draw.OutStart(control, OutTypePdf), 0);
    const QFile partial(PrintTempPdfPath());
    writeFile("PrintTemp.PDF");  // what a failed job may have left
    log().calls.clear();

    EXPECT_EQ(draw.OutOpenForm(1), -98);
    EXPECT_EQ(ui.texts(), QStringList{"フォームファイルがありません！\n" + path("sheetA3.crf")});
    EXPECT_EQ(hourglass, QList<int16_t>{0});
    EXPECT_TRUE(log().calls.isEmpty());  // nothing opened
    EXPECT_EQ(draw.GetErrMessage(-98), QString());  // no failure was raised

    draw.OutAbort(-98);
    // No close() here, because no form was opened; the started PDF job is abandoned and its
    // partial file deleted.
    EXPECT_EQ(log().calls, QStringList{"abortOption()"});
    EXPECT_FALSE(partial.exists());
    EXPECT_EQ(ui.boxes.size(), 1);
}

// Code -1 is a special case: it sends nothing to the control and the job stays open. The second
// abort shows both effects, since it still finds a job to abandon but sends no close() for the
// form.
TEST_F(OutputSequence, AbortWithMinusOneOnlyClearsTheFormFlag) {
    startPage(OutTypeDocument);
    draw.OutAbort(-1);
    EXPECT_TRUE(log().calls.isEmpty());
    draw.OutAbort(-5);  // the form is no longer counted open: only the job goes
    EXPECT_EQ(log().calls, QStringList{"abortDocument()"});
}

TEST_F(OutputSequence, SheetTypeChoosesTheSlotTheFormFileOrTheOpenedForm) {
    struct Case {
        const char* name;
        int32_t sheetType;
        QString formFile;
        int32_t formSize;
        int32_t orientation;
        int32_t expectedCode;
        QString expectedForm;  // empty: no form opened
        double width, height;
    };
    // Slot 98 fails although a file name is given, so the name does not count there. With 99 or a
    // negative type the paper size comes from the slot in formSize: 5 is 210 by 297, 1 is 420 by
    // 297. With 999 the opened form decides: slot 0 would mean 297 by 210, yet the portrait form
    // gives 210 by 297. Size slot 100 raises before any form is opened.
    const Case cases[] = {
        {"slot 98 is empty", 98, "custom.crf", 5, 1, -98, QString(), 0, 0},
        {"99 takes the file and the size slot", 99, "custom.crf", 5, 1, 0, "custom.crf", 210, 297},
        {"negative takes the file", -1, "custom.crf", 1, 1, 0, "custom.crf", 420, 297},
        {"999 portrait form", 999, "custom.crf", 0, 1, 0, "custom.crf", 210, 297},
        {"999 landscape form", 999, "custom.crf", 0, 2, 0, "custom.crf", 297, 210},
        {"size slot outside the table", 99, "custom.crf", 100, 1,
         ClassCrDraw::CaughtFailureCode, QString(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReportControl control;
        // Matters for the 999 rows, where 1 gives 210 by 297 and 2 swaps the two sides.
        control.formOrientation = c.orientation;
        ClassCrDraw draw;
        ui.boxes.clear();
        ASSERT_EQ(draw.OutStart(control, OutTypeDocument), 0);
        EXPECT_EQ(draw.OutOpenForm(c.sheetType, c.formFile, c.formSize), c.expectedCode);
        const QStringList opened = control.log->only({"openForm"});
        if (c.expectedForm.isEmpty()) {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(ui.boxes.size(), 1);
        } else {
            EXPECT_EQ(opened, QStringList{"openForm(" + path(c.expectedForm) + ")"});
            EXPECT_EQ(draw.SheetWidth(), c.width);
            EXPECT_EQ(draw.SheetHeight(), c.height);
            EXPECT_TRUE(ui.boxes.isEmpty());
        }
    }
    // The boxes are cleared in each round, so this sees the last row alone; a row added behind it
    // could change the outcome.
    EXPECT_EQ(ui.texts(), QStringList{"インデックスが有効範囲にありません。"});
}

// A refusal by the opener costs a box but not the result: OutEnd still returns 0. This box has its
// own title and no exclamation icon, unlike those of the failing steps.
TEST_F(OutputSequence, PdfThatCannotBeOpenedShowsItsBoxAndTheJobStillSucceeds) {
    opener.answer = false;
    startPage(OutTypePdf);
    EXPECT_EQ(draw.OutEnd(), 0);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].text, "PDFファイルを開けませんでした！\n" + PrintTempPdfPath());
    EXPECT_EQ(ui.boxes[0].title, "エラー");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
}

TEST_F(OutputSequence, ErrorMessagesOfTheCodes) {
    const std::pair<int32_t, QString> cases[] = {
        {0, "正常終了"},
        {-1, "シーオーリポーツドキュメントファイル未オープン"},
        {-9, "プリンタが1つもインストールされていない"},
        {-15, "印刷JOB終了処理エラー"},
        {-17, "OLE オブジェクトの描画に失敗"},
        {-22, "用紙登録の権限がない"},
        {-99, "QuDrawがインストールされていません！"},
        {-6, ""},
        {-98, ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(draw.GetErrMessage(code), text) << code;
}

// ---- CAD output ---------------------------------------------------------------------------

TEST_F(OutputSequence, CadJobStartsANewDrawingForEveryPageAndLeavesItOpen) {
    ASSERT_EQ(draw.OutStart(control, OutTypeCad), 0);
    ASSERT_EQ(draw.OutOpenForm(0), 0);
    ASSERT_EQ(draw.PrintOut(), 0);
    ASSERT_EQ(draw.OutOpenForm(6), 0);
    ASSERT_EQ(draw.OutEnd(), 0);

    const QStringList& calls = cadLog->calls;
    const QStringList formats = cadLog->only({"SetFormat"});
    // Fatal, because the checks below index up to 54. The sampled sizes fit steps of 0.1 up to
    // index 39, which is 4, then 0.2 up to index 44, where 4 + 5 x 0.2 gives 5.
    ASSERT_EQ(formats.size(), 110);  // 55 on each page
    EXPECT_EQ(formats[0], "SetFormat(0,0.1,0.1,0,R)");
    EXPECT_EQ(formats[38], "SetFormat(38,3.9,3.9,0,R)");
    EXPECT_EQ(formats[39], "SetFormat(39,4,4,0,R)");
    EXPECT_EQ(formats[40], "SetFormat(40,4.2,4.2,0,R)");
    EXPECT_EQ(formats[44], "SetFormat(44,5,5,0,R)");
    EXPECT_EQ(formats[54], "SetFormat(54,20,20,0,R)");

    QStringList withoutFormats;
    for (const QString& c : calls)
        if (!c.startsWith("SetFormat(")) withoutFormats << c;
    // SetTextFormat(29) follows from the format table: index 29 is the size 30 x 0.1 = 3.0. Line
    // width, type and colour are sent again for the second page. OutEnd adds just Redraw(), with
    // no call that saves or closes the drawing.
    const QStringList expected = {
        "Init()", "New()", "SetPaper(A4)", "SetVisible(1)", "SetOrigin(6)",
        "SetTextFormat(29)", "SetLineWide(1)", "SetLineType(___)", "SetColorNo(3)",
        // second page: the font is already 3.0, so no text format is sent again
        "New()", "SetPaper(A3R)", "SetVisible(1)", "SetOrigin(6)", "SetLineWide(1)",
        "SetLineType(___)", "SetColorNo(3)", "Redraw()"};
    EXPECT_EQ(withoutFormats, expected);
    EXPECT_TRUE(control.log->calls.isEmpty());  // the report control plays no part
    EXPECT_TRUE(ui.boxes.isEmpty());
}

// The template is looked up under the form file's name with the ending .qud. It is copied under a
// fixed name first, so drawing on the page leaves the template itself unchanged.
TEST_F(OutputSequence, CadPageFromATemplateOpensAWritableCopy) {
    QFile templ(path("custom.qud"));
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    templ.write("template");
    templ.close();
    ASSERT_EQ(draw.OutStart(control, OutTypeCad), 0);
    ASSERT_EQ(draw.OutOpenForm(99, "custom.crf", 0), 0);
    const QString copy = QDir(WritableFilesFolder()).filePath("図面.qud");
    EXPECT_EQ(cadLog->calls.mid(1, 2), (QStringList{"Open(" + copy + ")", "SetVisible(1)"}));
    EXPECT_TRUE(QFile::exists(copy));

    // Without a template the page is a new drawing of the slot's paper.
    cadLog->calls.clear();
    ASSERT_EQ(draw.OutOpenForm(99, "nothing.crf", 1), 0);
    EXPECT_EQ(cadLog->calls.mid(0, 2), (QStringList{"New()", "SetPaper(A3)"}));
}

TEST_F(OutputSequence, CadProgramMissingOrFailingToStartGivesMinus99) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        // With nullptr no CAD program is installed; with cadLog there is one, but its Init raises.
        // Both end in the same code and box, and OutAbort adds no second box.
        RecordingCadInstall install(installed ? cadLog : nullptr);
        cadLog->failOn = {"Init"};
        ui.boxes.clear();
        ClassCrDraw draw;
        EXPECT_EQ(draw.OutStart(control, OutTypeCad), -99);
        EXPECT_EQ(ui.texts(), QStringList{"QuDrawがインストールされていません！"});
        draw.OutAbort(-99);
        EXPECT_EQ(ui.boxes.size(), 1);
    }
}
