// ClassCrDraw: the print job and its output sequence.

#include "ClassCrDraw.h"

#include "DocumentOpener.h"
#include "FileFailureText.h"
#include "PrintHourglass.h"
#include "PrintJob.h"
#include "PrintTempFiles.h"
#include "ProgramFolders.h"
#include "Rounding.h"
#include "QuSub01.h"
#include "UiServices.h"
#include "WaitMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

const QString kFormMissing = QStringLiteral("フォームファイルがありません！");
const QString kCadMissing = QStringLiteral("QuDrawがインストールされていません！");
const QString kNoPrinter = QStringLiteral("プリンタがインストールされていません ");

QString describe(const std::exception& failure) { return QString::fromUtf8(failure.what()); }

QString programFile(const QString& name) { return QDir(ProgramFolder).filePath(name); }

// What a page takes from a slot of the paper-sheet table.
struct SheetPage {
    QString formFile;
    double width = 0;
    double height = 0;
    QString paperCode;
};

// A slot outside the table is a raised failure, as an index error.
SheetPage SheetPageOf(int32_t slot) {
    if (slot < 0 || slot >= SheetSlotCount)
        throw std::out_of_range("インデックスが有効範囲にありません。");
    const SheetSlot& s = SheetSlotAt(slot);
    return {s.formFile, s.size.Width, s.size.Height, SheetPaperCode(slot)};
}

}  // namespace

ClassCrDraw::ClassCrDraw() { DrawAreaAllClear(); }

ClassCrDraw::~ClassCrDraw() = default;

// A step that reported a failure by its code: one box, the pointer off, the code back.
int32_t ClassCrDraw::failStep(const QString& stepText, int32_t code) {
    ErrorMessage(stepText, code);
    PrintHourglassOff();
    return code;
}

// A raised failure caught by an output step: one box with the fixed message of the code held
// (-98, -99) or the failure's description. A failure never returns 0: with no code held the
// result is our own code, whose message is the description.
int32_t ClassCrDraw::caught(const std::exception& failure, int32_t codeHeld, int32_t fixedCode,
                            const QString& fixedMessage) {
    m_lastFailure = describe(failure);
    PrintHourglassOff();
    const bool fixed = codeHeld != 0 && codeHeld == fixedCode;
    MsgBox(fixed ? fixedMessage : m_lastFailure, vbOKOnly | vbExclamation);
    return codeHeld != 0 ? codeHeld : CaughtFailureCode;
}

// The answer of a job's start: the job is open from here on, or the step failed.
int32_t ClassCrDraw::startedJob(int32_t r, const QString& stepText) {
    if (r != 0) return failStep(stepText, r);
    m_jobOpen = true;
    return 0;
}

// The answer of a job's end: the output is complete and shown, or the step failed and the
// job stays open for OutAbort.
int32_t ClassCrDraw::finishJob(int32_t r, const QString& stepText, bool show) {
    if (r != 0) return failStep(stepText, r);
    m_jobOpen = false;
    if (show) PreviewToolRun();
    return 0;
}

int32_t ClassCrDraw::OutStart(ReportControl& rCdDraw, int32_t vOutType, const QString& vDocName) {
    int32_t code = 0;
    try {
        m_control = &rCdDraw;
        forgetSentSettings();  // the control starts the job with no settings
        m_outType = vOutType;
        m_usesControl = vOutType == OutTypePrinter || vOutType == OutTypeDocument ||
                        vOutType == OutTypePdf;
        if (m_usesControl) {
            const int32_t r = m_control->initialize();
            if (r != 0) return failStep(QStringLiteral("Err:Initialize("), r);
        }
        switch (vOutType) {
        case OutTypePrinter:
            if (m_control->printerCount() == 0) {
                PrintHourglassOff();
                MsgBox(kNoPrinter, vbOKOnly | vbExclamation);
                return NoPrinterCode;
            }
            return startedJob(m_control->startPrinter(QString(), vDocName),
                              QStringLiteral("Err:StartPrinter("));
        case OutTypeDocument:
            return startedJob(m_control->startDocument(PrintTempDocumentPath().trimmed(), vDocName),
                              QStringLiteral("Err:StartDocument("));
        case OutTypeCad:
            code = -99;
            m_cad = CreateCadDocument();
            if (!m_cad) throw CadFailure(kCadMissing);
            m_cad->Init();
            break;
        case OutTypePdf:
            return startedJob(m_control->startOption(1, PrintTempPdfPath()),
                              QStringLiteral("Err:StartOption("));
        default:
            m_lastFailure = QStringLiteral("出力先の種類が正しくありません（%1）").arg(vOutType);
            PrintHourglassOff();
            MsgBox(m_lastFailure, vbOKOnly | vbExclamation);
            return UnknownOutTypeCode;
        }
        return 0;
    } catch (const std::exception& failure) {
        return caught(failure, code, -99, kCadMissing);
    }
}

int32_t ClassCrDraw::OutOpenForm(int32_t vSheetType, const QString& vFormFile, int32_t vFormSize,
                                 int16_t vPrintScale, float vOffsetX, float vOffsetY) {
    int32_t code = 0;
    QString formMissing = kFormMissing;  // with the form file's path once it is known
    try {
        const int32_t offsetX = Runtime::CLngRound(float(vOffsetX * 100.0f));
        const int32_t offsetY = Runtime::CLngRound(float(vOffsetY * 100.0f));

        const bool fromTable = vSheetType >= 0 && vSheetType <= 98;
        const SheetPage page = SheetPageOf(fromTable ? vSheetType : vFormSize);
        const QString formFile = fromTable ? page.formFile : vFormFile;
        m_sheetWidth = page.width;
        m_sheetHeight = page.height;
        m_paperCode = page.paperCode;

        if (m_usesControl) {
            code = -98;
            const QString path = programFile(formFile);
            formMissing = Runtime::FileFailureText(kFormMissing, formFile.trimmed().isEmpty() ? QString() : path);
            if (formFile.trimmed().isEmpty() || !QFileInfo(path).isFile()) {
                PrintHourglassOff();
                MsgBox(formMissing, vbOKOnly | vbExclamation);
                return -98;
            }
            openReportPage(vSheetType, path, vPrintScale, offsetX, offsetY, code);
        } else if (m_outType == OutTypeCad) {
            openCadPage(vFormFile, formFile, code);
        }
        Initialize();
        return 0;
    } catch (const std::exception& failure) {
        return caught(failure, code, -98, formMissing);
    }
}

void ClassCrDraw::openReportPage(int32_t vSheetType, const QString& path, int16_t vPrintScale,
                                 int32_t offsetX, int32_t offsetY, int32_t& code) {
    forgetSentSettings();
    m_form = m_control->openForm(path);
    if (!m_form) throw ReportFailure(kFormMissing);
    code = m_control->attachForm(*m_form);
    m_control->setPrintScale(vPrintScale);
    m_form->setOffsetX(offsetX);
    m_form->setOffsetY(offsetY);
    if (vSheetType == 999) {
        const int32_t orientation = m_form->orientation();
        const double first = m_form->paperDimension1() / 100.0;
        const double second = m_form->paperDimension2() / 100.0;
        if (orientation == 1) {
            m_sheetWidth = first;
            m_sheetHeight = second;
        } else {
            m_sheetHeight = first;
            m_sheetWidth = second;
        }
    }
    m_formOpen = true;
}

void ClassCrDraw::openCadPage(const QString& vFormFile, const QString& formFile, int32_t& code) {
    CadDocument& doc = cad();
    bool opened = false;
    if (!vFormFile.isEmpty()) {
        code = -98;
        const QString templateName = formFile.left(formFile.size() - 4) + QStringLiteral(".qud");
        const QString templatePath = programFile(templateName);
        if (!templateName.trimmed().isEmpty() && QFileInfo(templatePath).isFile()) {
            // The working copy is a temporary output: it goes to the writable-files folder.
            const QString copy = QDir(WritableFilesFolder()).filePath(QStringLiteral("図面.qud"));
            QFile::remove(copy);
            if (!QFile::copy(templatePath, copy))
                throw CadFailure(QStringLiteral("図面テンプレートをコピーできません: ") + copy);
            doc.Open(copy);
            opened = true;
        }
    }
    if (!opened) {
        doc.New();
        doc.SetPaper(m_paperCode);
    }
    doc.SetVisible(1);
    doc.SetOrigin(6);
    const auto& sizes = CharacterSizes();
    for (int16_t i = 0; i <= 54; ++i) doc.SetFormat(i, sizes[i], sizes[i], 0, QStringLiteral("R"));
}

int32_t ClassCrDraw::PrintOut() {
    if (m_usesControl) return form().printPage();
    return 0;
}

void ClassCrDraw::Redraw() {
    if (!m_usesControl) cad().Redraw();
}

int32_t ClassCrDraw::OutEnd() {
    try {
        if (m_usesControl) {
            if (m_form) m_form->close();
            m_formOpen = false;
        }
        switch (m_outType) {
        case OutTypePrinter:
            return finishJob(m_control->endPrinter(), QStringLiteral("Err:EndPrinter("), false);
        case OutTypeDocument:
            return finishJob(m_control->endDocument(), QStringLiteral("Err:EndDocument("), true);
        case OutTypeCad:
            cad().Redraw();
            cad().Finish();
            return 0;
        case OutTypePdf:
            return finishJob(m_control->endOption(), QStringLiteral("Err:EndOption("), true);
        default:
            return 0;
        }
    } catch (const std::exception& failure) {
        return caught(failure, 0, 0, QString());
    }
}

// Abandons the job: no job stays open on the shared control, an open form is closed and a
// partial temporary output is deleted. Code -1 (no document open) only clears the flag.
// Shows nothing and never reports a failure.
void ClassCrDraw::OutAbort(int32_t lngRet) {
    if (lngRet == -1) {
        m_formOpen = false;
        return;
    }
    try {
        if (m_jobOpen && m_control) {
            m_jobOpen = false;
            switch (m_outType) {
            case OutTypePrinter: m_control->abortPrinter(); break;
            case OutTypeDocument:
                m_control->abortDocument();
                QFile::remove(PrintTempDocumentPath());
                break;
            case OutTypePdf:
                m_control->abortOption();
                QFile::remove(PrintTempPdfPath());
                break;
            default: break;
            }
        }
    } catch (const std::exception& failure) {
        m_lastFailure = describe(failure);
    }
    try {
        if (m_formOpen && m_form) m_form->close();
    } catch (const std::exception& failure) {
        m_lastFailure = describe(failure);
    }
    m_formOpen = false;
}

// Shows the job's result: the report document in our viewer (modal, so no second job starts
// while it is up), the PDF file in the desktop's reader (complete already, so no wait).
void ClassCrDraw::PreviewToolRun() {
    if (m_outType == OutTypeDocument) {
        if (WaitMessageWindow) WaitMessageWindow->表示(false);
        if (RunReportViewer) RunReportViewer(PrintTempDocumentPath());
    } else if (m_outType == OutTypePdf) {
        if (!Opener().open(PrintTempPdfPath()))
            MsgBox(Runtime::FileFailureText(QStringLiteral("PDFファイルを開けませんでした！"), PrintTempPdfPath()), vbOKOnly,
                   QStringLiteral("エラー"));
    }
}

void ClassCrDraw::ErrorMessage(const QString& strMsg, int32_t lngRet) {
    // A code that the job's output file could not be opened, created, written or read names it.
    const bool outputFile = lngRet == -3 || lngRet == -4 || lngRet == -5 || lngRet == -16;
    const QString file = !outputFile                  ? QString()
                         : m_outType == OutTypePdf ? PrintTempPdfPath()
                                                   : PrintTempDocumentPath();
    QString text = Runtime::FileFailureText(strMsg + GetErrMessage(lngRet) + QStringLiteral(")"), file);
    // What the control tells of the failure: a printer's name and its print server's reason.
    if (const QString failed = m_control ? m_control->failureText() : QString(); !failed.isEmpty())
        text += u'\n' + failed;
    MsgBox(text, vbOKOnly | vbExclamation);
}

QString ClassCrDraw::GetErrMessage(int32_t lngRetval) const {
    switch (lngRetval) {
    case 0: return QStringLiteral("正常終了");
    case -1: return QStringLiteral("シーオーリポーツドキュメントファイル未オープン");
    case -2: return QStringLiteral("シーオーリポーツドキュメントファイルオープン済み");
    case -3: return QStringLiteral("シーオーリポーツドキュメントファイルオープンエラー");
    case -4: return QStringLiteral("シーオーリポーツドキュメントファイルライトエラー");
    case -5: return QStringLiteral("シーオーリポーツドキュメントファイルリードエラー");
    case -7: return QStringLiteral("プリンタ出力指定済み");
    case -8: return QStringLiteral("デバイスコンテキストが有効でない");
    case -9: return QStringLiteral("プリンタが1つもインストールされていない");
    case -10: return QStringLiteral("指定されたプリンタがない");
    case -11: return QStringLiteral("プリンタデバイスコンテキスト作成失敗");
    case -12: return QStringLiteral("プリンタ開始指定がない");
    case -13: return QStringLiteral("ページ開始処理エラー");
    case -14: return QStringLiteral("ページ終了処理エラー");
    case -15: return QStringLiteral("印刷JOB終了処理エラー");
    case -16: return QStringLiteral("シーオーリポーツドキュメントファイル作成エラー");
    case -17: return QStringLiteral("OLE オブジェクトの描画に失敗");
    case -18: return QStringLiteral("プリンタ制御が正常に行われなかった");
    case -19: return QStringLiteral("プリンタ制御エラー");
    case -20: return QStringLiteral("描画オブジェクトの描画に失敗");
    case -21: return QStringLiteral("フォームのサイズが印刷可能な範囲内でない");
    case -22: return QStringLiteral("用紙登録の権限がない");
    case -99: return QStringLiteral("QuDrawがインストールされていません！");
    default: return m_lastFailure;
    }
}
