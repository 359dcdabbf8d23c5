#pragma once
// The one class every printed or exported page is drawn through: a drawing vocabulary in
// sheet millimetres over four back-ends. The printer, the report document and the PDF file go
// through the report control; CAD output goes to the CAD program's document.
//
// A print job creates its own ClassCrDraw, starts it on the main window's report control,
// opens, draws and outputs page after page, and ends or abandons the job.

#include "CadDocument.h"
#include "ReportControl.h"
#include "CRect.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class ClassCrDraw {
public:
    ClassCrDraw();
    ~ClassCrDraw();
    ClassCrDraw(const ClassCrDraw&) = delete;
    ClassCrDraw& operator=(const ClassCrDraw&) = delete;

    // ---- Output sequence ----------------------------------------------------------------
    int32_t OutStart(ReportControl& rCdDraw, int32_t vOutType,
                     const QString& vDocName = ReportJobName);
    int32_t OutOpenForm(int32_t vSheetType, const QString& vFormFile = QString(),
                        int32_t vFormSize = 1, int16_t vPrintScale = 100, float vOffsetX = 0,
                        float vOffsetY = 0);
    int32_t PrintOut();
    void Redraw();
    int32_t OutEnd();
    void OutAbort(int32_t lngRet);
    void PreviewToolRun();
    // Shows strMsg, the message of lngRet and ")"; a code about the job's output file names that
    // file on the next line.
    void ErrorMessage(const QString& strMsg, int32_t lngRet);
    QString GetErrMessage(int32_t lngRetval) const;

    // Codes of our own, outside the control's table: a failure caught with no code held,
    // and an output type that is none of 1, 2, 4 and 5. GetErrMessage gives the description.
    static constexpr int32_t CaughtFailureCode = -90;
    static constexpr int32_t UnknownOutTypeCode = -91;
    // The code OutStart returns when no printer is installed.
    static constexpr int32_t NoPrinterCode = -9;

    // ---- Drawing state ------------------------------------------------------------------
    int32_t Origin = 0;  // 0: caller's y downward from the top edge; other: upward from the bottom
    double SheetWidth() const { return m_sheetWidth; }
    double SheetHeight() const { return m_sheetHeight; }

    void SetOffset(double vOffsetX = 0, double vOffsetY = 0);
    void DrawAreaAllClear();
    void SetDrawArea(int16_t vNo, const CRect& rRect);
    void CrFormObj(std::shared_ptr<ReportForm> rCrForm);
    void Visible(const QString& vName, bool vFlag);
    bool SetLabel(const QString& vObjName, const QString& vText);
    void Initialize();
    void SetGroup(int32_t vMode);
    void SetFont(double vWidth, double vHeight = 0, double vPitch = 0,
                 const QString& vFontName = QStringLiteral("ＭＳ 明朝"), bool vBold = false,
                 bool vItalic = false, int32_t vDeleteLineas = 0, int32_t vUnderLine = 0);
    void SetLine(int32_t vLineStyle = 1, int32_t vLineWidth = 1, int32_t vLineColor = -1);
    double GetFont() const { return m_fontWidth; }
    void SetFillPattern(int32_t vFillPattern = 1, int32_t vFillColor = 0);
    double GetTextWidht(const QString& vStr) const;

    // The 55 character sizes (mm) of the CAD program's text formats 0 to 54.
    static const std::array<double, 55>& CharacterSizes();
    // Angular step (radians) of an arc or circle drawn as segments, by the larger radius (mm).
    static double ArcStep(double r1, double r2);
    // Limits a coordinate in hundredths of a millimetre to the report control's range; an
    // undefined one gives 0.
    static int32_t ClampCoord(double value);

    // ---- Line and figure primitives ----------------------------------------------------
    void drLine(double vX1, double vY1, double vX2, double vY2, int32_t vLineStyle = -1,
                int32_t vLineWidth = -1, int32_t vLineColor = -1);
    void drMove(double vX, double vY);
    void drLineTo(double vX, double vY, int32_t vLineStyle = -1, int32_t vLineWidth = -1,
                  int32_t vLineColor = -1);
    void drLineToRel(double vX, double vY, int32_t vLineStyle = -1, int32_t vLineWidth = -1,
                     int32_t vLineColor = -1);
    void drBoxLine(double vX, double vY, double vW, double vH, int32_t vLineStyle = -1,
                   int32_t vLineWidth = -1, int32_t vLineColor = -1);
    void drArc(double vX, double vY, double vR, double vAngleS, double vAngleE,
               int32_t vLineStyle = -1, int32_t vLineWidth = -1, int32_t vLineColor = -1);
    void drCircle(double vX, double vY, double vR, int32_t vLineStyle = -1,
                  int16_t vLineWidth = -1, int32_t vLineColor = -1, int32_t vFillPattern = -1,
                  int32_t vFillColor = -1);
    void drEllipse(double vX, double vY, double vRX, double vRY, int32_t vLineStyle = -1,
                   int16_t vLineWidth = -1, int32_t vLineColor = -1, int32_t vFillPattern = -1,
                   int32_t vFillColor = -1);
    void drMark(double vX1, double vY1, int16_t vType, double vRadius, int16_t vLineWidth = -1,
                int32_t vLineColor = -1);
    void drImage(double vX, double vY, double vWidth, double vHeight, const QString& vFileName);
    void dr方眼();
    void wLine(const CPoint& vP1, const CPoint& vP2);
    void wLine0(const CPoint& vP1, const CPoint& vP2);
    void wArc(const CPoint& vP, double vR, double vAngleS, double vAngleE);

    // ---- Text primitives (alignment: x 0 left, 1 right, 2 centre; y 0 top, 1 bottom, 2 centre)
    double drText(double vX, double vY, const QString& vStr, int32_t vAlignX = 0,
                  int32_t vAlignY = 1, int32_t vColor = -1, int32_t vFillPattern = -1,
                  int32_t vFillColor = -1, bool v透過Flag = true, bool v枠Flag = false);
    double wText(double vX, double vY, const QString& vStr, int32_t vAlignX = 0,
                 int32_t vAlignY = 1);
    void drTextH(double vX, double vY, const QString& vStr, int32_t vAlignX = 0,
                 int32_t vAlignY = 1, double vGap = 0, int32_t vColor = -1);
    void drTextV(double vX, double vY, const QString& vStr, int32_t vAlignX = 0,
                 int32_t vAlignY = 1, double vGap = 0, int32_t vColor = -1);
    void drTextA000(double vX, double vY, const QString& vStr, double vAngle = 0,
                    int32_t vColor = -1);
    void drTextA(double vX, double vY, const QString& vStr, double vAngle = 0,
                 int32_t vColor = -1);

    // The current point (caller's coordinates) for drLineTo and drLineToRel.
    const CPoint& CurrentPoint() const { return m_current; }

private:
    // Output sequence helpers.
    int32_t failStep(const QString& stepText, int32_t code);
    int32_t startedJob(int32_t r, const QString& stepText);
    int32_t finishJob(int32_t r, const QString& stepText, bool show);
    int32_t caught(const std::exception& failure, int32_t codeHeld, int32_t fixedCode,
                   const QString& fixedMessage);
    void openReportPage(int32_t vSheetType, const QString& formFile, int16_t vPrintScale,
                        int32_t offsetX, int32_t offsetY, int32_t& code);
    void openCadPage(const QString& vFormFile, const QString& formFile, int32_t& code);

    // Drawing state helpers.
    CPoint ConvertPoint(const CPoint& source) const;
    CRect ConvertRect(const CRect& source) const;
    double internalY(double y) const;
    void ApplyLineStyle(int32_t t);
    void ApplyLineWidth(int32_t w);
    void ApplyLineColor(int32_t c);
    void sendLineStyle();
    void UseLine(int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor);
    bool lineInForce(int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor) const;
    void forgetSentSettings();
    ReportForm& form() const;
    CadDocument& cad() const;

    // Primitive helpers.
    void OutCircle(const CPoint& vP, double vR);
    void OutEllipse(const CPoint& vP, double vRX, double vRY);
    void OutLine(double x1, double y1, double x2, double y2);
    void OutEllipseShape(double x, double y, double rx, double ry);
    void outSegmentChain(const CPoint& centre, double rx, double ry, double step);
    bool exceedsControl(const CPoint& centre, double rx, double ry) const;
    void walkClipped(const CPoint& centre, double rx, double ry, double from, double to, double step);
    void OutTextBox(int32_t x, int32_t y, int32_t width, int32_t height, const QString& text);

    // Output state.
    ReportControl* m_control = nullptr;
    std::unique_ptr<CadDocument> m_cad;
    std::shared_ptr<ReportForm> m_form;
    bool m_formOpen = false;
    bool m_jobOpen = false;  // a control job started and neither ended nor aborted
    int32_t m_outType = 0;
    bool m_usesControl = false;
    QString m_paperCode;
    QString m_lastFailure;  // description of the failure caught last

    // Drawing state.
    double m_sheetWidth = 0;
    double m_sheetHeight = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    CRect m_drawArea;
    CPoint m_current;
    double m_fontWidth = 0;
    double m_fontHeight = 0;
    double m_fontPitch = 0;
    int32_t m_lineType = 0;
    int32_t m_lineWidth = 0;
    int32_t m_lineColor = 0;
    int16_t m_fillPattern = 0;
    int32_t m_fillColor = 0;

    // What the report form last received of the line settings, so that a line drawn in the
    // settings already in force sends no setting again.
    bool m_styleSent = false;
    int32_t m_sentType = 0;
    int32_t m_sentWidth = 0;
    int32_t m_sentStyleColor = 0;
    bool m_colorSent = false;
    int32_t m_sentColor = 0;
};
