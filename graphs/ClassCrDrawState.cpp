// ClassCrDraw: drawing state, sheet coordinates and the settings sent to the back-ends.

#include "ClassCrDraw.h"

#include "PrintJob.h"
#include "QuSub01.h"
#include "Rounding.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <cmath>

namespace {

constexpr double Pi = 3.1415926536;
const QString kDefaultFontName = QStringLiteral("ＭＳ 明朝");

std::array<double, 55> makeCharacterSizes() {
    std::array<double, 55> sizes{};
    for (int i = 0; i <= 38; ++i) sizes[i] = (i + 1) / 10.0;  // 0.1 to 3.9
    const double wider[] = {4.0, 4.2, 4.4, 4.6, 4.8, 5.0, 5.5, 6.0, 6.5, 7.0,
                            8, 9, 10, 12, 15, 20};
    for (int i = 0; i < 16; ++i) sizes[39 + i] = wider[i];
    return sizes;
}

QString cadPattern(int32_t lineType) {
    switch (lineType) {
    case 2: return QStringLiteral("---");
    case 3: return QStringLiteral("...");
    case 4: return QStringLiteral("_._");
    case 5: return QStringLiteral("_.._");
    default: return QStringLiteral("___");
    }
}

const QString kNoObject = QStringLiteral("オブジェクト変数が設定されていません。");

}  // namespace

const std::array<double, 55>& ClassCrDraw::CharacterSizes() {
    static const std::array<double, 55> sizes = makeCharacterSizes();
    return sizes;
}

double ClassCrDraw::ArcStep(double r1, double r2) {
    const double r = std::max(r1, r2);
    if (r < 0.5) return Pi / 4;
    if (r < 1) return Pi / 9;
    if (r < 2) return Pi / 12;
    if (r < 5) return Pi / 18;
    if (r < 10) return Pi / 45;
    return Pi / r / 10;
}

int32_t ClassCrDraw::ClampCoord(double value) {
    if (std::isnan(value)) return 0;
    if (value > 2999900) return 2999900;
    if (value < -2999900) return -2999900;
    return int32_t(value);
}

ReportForm& ClassCrDraw::form() const {
    if (!m_form) throw ReportFailure(kNoObject);
    return *m_form;
}

CadDocument& ClassCrDraw::cad() const {
    if (!m_cad) throw CadFailure(kNoObject);
    return *m_cad;
}

// ---- Coordinates ------------------------------------------------------------------------

double ClassCrDraw::internalY(double y) const { return Origin == 0 ? m_sheetHeight - y : y; }

CPoint ClassCrDraw::ConvertPoint(const CPoint& source) const {
    return CPoint(source.x, IsMissing(source.y) ? MissingValue : internalY(source.y));
}

CRect ClassCrDraw::ConvertRect(const CRect& source) const {
    return CRect(source.left, internalY(source.top), source.Right, internalY(source.bottom));
}

// An offset that is not a finite number leaves the one in force.
void ClassCrDraw::SetOffset(double vOffsetX, double vOffsetY) {
    if (!std::isfinite(vOffsetX) || !std::isfinite(vOffsetY)) return;
    m_offsetX = vOffsetX;
    m_offsetY = Origin == 0 ? -vOffsetY : vOffsetY;
}

void ClassCrDraw::DrawAreaAllClear() { m_drawArea.Clear(); }

void ClassCrDraw::SetDrawArea(int16_t vNo, const CRect& rRect) {
    if (vNo != 0) return;
    m_drawArea = ConvertRect(rRect);
    m_drawArea.Optimize();
}

// ---- Report form objects ----------------------------------------------------------------

void ClassCrDraw::CrFormObj(std::shared_ptr<ReportForm> rCrForm) {
    forgetSentSettings();
    m_form = std::move(rCrForm);
}

void ClassCrDraw::Visible(const QString& vName, bool vFlag) {
    ReportFormObject* object = form().object(vName);
    if (!object) throw ReportFailure(QStringLiteral("オブジェクトが見つかりません: ") + vName);
    object->setVisible(vFlag);
}

bool ClassCrDraw::SetLabel(const QString& vObjName, const QString& vText) {
    if (!m_usesControl) return false;
    try {
        if (ReportFormObject* object = form().object(vObjName)) {
            object->setText(vText);
            object->setSwitch19(false);
        }
    } catch (const std::exception&) {
        // A label that cannot be set is left as the form has it.
    }
    return false;
}

// ---- Page settings ----------------------------------------------------------------------

void ClassCrDraw::Initialize() {
    if (m_usesControl) {
        form().setTextDirection(0);
        m_control->setProperty8(1);
    }
    SetFont(3.0);
    ApplyLineWidth(1);
    ApplyLineStyle(1);
    ApplyLineColor(0);
}

void ClassCrDraw::SetGroup(int32_t vMode) {
    if (m_usesControl) return;
    if (vMode == 1)
        cad().StartGroup();
    else
        cad().EndGroup();
}

// A size that is not a finite number keeps the font in force.
// Sends the font only when it changes something: a repeated SetFont of the same width with no
// other argument sends nothing, also on a new page (the control keeps it across pages).
void ClassCrDraw::SetFont(double vWidth, double vHeight, double vPitch, const QString& vFontName,
                          bool vBold, bool vItalic, int32_t vDeleteLineas, int32_t vUnderLine) {
    if (!std::isfinite(vWidth) || !std::isfinite(vHeight) || !std::isfinite(vPitch)) return;
    const bool changes = vFontName != kDefaultFontName || vHeight != 0 || vWidth != m_fontWidth ||
                         vPitch != 0 || vBold || vItalic || vDeleteLineas != 0 || vUnderLine != 0;
    if (!changes) return;
    if (vHeight == 0) vHeight = vWidth;
    if (m_usesControl) {
        form().setFont(Runtime::CLngRound(vWidth * 100), Runtime::CLngRound(vHeight * 100),
                       Runtime::CLngRound(vPitch * 100), vFontName, vBold, vItalic, vDeleteLineas,
                       vUnderLine);
        m_fontWidth = vWidth;
        m_fontHeight = vHeight;
        m_fontPitch = vPitch;
    } else {
        const auto& sizes = CharacterSizes();
        int index = 0;
        for (int i = 0; i < int(sizes.size()) && sizes[i] <= vWidth; ++i) index = i;
        cad().SetTextFormat(double(index));
        m_fontWidth = sizes[index];
        m_fontHeight = sizes[index];
        m_fontPitch = 0;
    }
}

void ClassCrDraw::SetLine(int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor) {
    if (vLineWidth != -1) ApplyLineWidth(vLineWidth);
    if (vLineStyle != -1) ApplyLineStyle(vLineStyle);
    if (vLineColor != -1) ApplyLineColor(vLineColor);
}

void ClassCrDraw::sendLineStyle() {
    ReportForm& f = form();
    m_styleSent = false;  // unknown until the form took it
    f.setLineStyle(m_lineType, m_lineWidth, m_lineColor);
    m_styleSent = true;
    m_sentType = m_lineType;
    m_sentWidth = m_lineWidth;
    m_sentStyleColor = m_lineColor;
}

void ClassCrDraw::forgetSentSettings() {
    m_styleSent = false;
    m_colorSent = false;
}

// True when the report form already holds the line settings that SetLine would give it with
// these arguments, line colour included; then a line primitive has nothing to send.
bool ClassCrDraw::lineInForce(int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor) const {
    if (!m_usesControl || !m_styleSent || !m_colorSent) return false;
    const int32_t type = vLineStyle == -1 ? m_lineType : vLineStyle;
    const int32_t width = vLineWidth == -1 ? m_lineWidth : (vLineWidth <= 1000 ? vLineWidth * 10 : vLineWidth - 1000);
    const int32_t colour = vLineColor == -1 ? m_lineColor : vLineColor;
    return type == m_lineType && width == m_lineWidth && colour == m_lineColor && m_sentType == type &&
           m_sentWidth == width && m_sentStyleColor == colour && m_sentColor == colour;
}

// The line settings of a line primitive: the SetLine sequence, unless all of it is in force.
void ClassCrDraw::UseLine(int32_t vLineStyle, int32_t vLineWidth, int32_t vLineColor) {
    if (!lineInForce(vLineStyle, vLineWidth, vLineColor)) SetLine(vLineStyle, vLineWidth, vLineColor);
}

// Widths up to 1000 are tenths of a millimetre, 1000 + n is n hundredths; the CAD program
// knows the widths 1 to 4.
void ClassCrDraw::ApplyLineWidth(int32_t w) {
    if (w == -1) return;
    if (m_usesControl) {
        m_lineWidth = w <= 1000 ? w * 10 : w - 1000;
        sendLineStyle();
    } else {
        m_lineWidth = std::clamp(w, 1, 4);
        cad().SetLineWide(m_lineWidth);
    }
}

void ClassCrDraw::ApplyLineStyle(int32_t t) {
    if (t == -1) return;
    m_lineType = t;
    if (m_usesControl)
        sendLineStyle();
    else
        cad().SetLineType(cadPattern(t));
}

void ClassCrDraw::ApplyLineColor(int32_t c) {
    if (c == -1) return;
    m_lineColor = c;
    if (m_usesControl) {
        ReportForm& f = form();
        m_colorSent = false;  // unknown until the form took it
        f.setColor(c, 0, 0);
        m_colorSent = true;
        m_sentColor = c;
        sendLineStyle();
    } else {
        cad().SetColorNo(PaletteIndexOf(c));
    }
}

void ClassCrDraw::SetFillPattern(int32_t vFillPattern, int32_t vFillColor) {
    if (!m_usesControl) return;
    if (vFillPattern != -1) m_fillPattern = int16_t(vFillPattern);
    if (vFillColor != -1) m_fillColor = vFillColor;
    form().setFill(m_fillPattern, m_fillColor);
}

// A full-width character is as wide as the font width, a half-width one half of it.
double ClassCrDraw::GetTextWidht(const QString& vStr) const {
    return AnsiByteLength(vStr) * m_fontWidth / 2;
}
