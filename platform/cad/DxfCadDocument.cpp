/*
 * Turns the drawing calls of a CAD job into one DXF drawing per page, held in memory until Finish
 * writes them. The setters for layer number, width, line type and colour rebuild one shared pen,
 * which lines, arcs, circles and texts then carry. Init clears the previous job, New starts a
 * page, and Finish closes the last group, saves the files, removes surplus ones and opens the
 * first. Paper size and text styles belong to a page, whereas pen, alignment and angle carry over
 * to the next.
 */
#include "DxfCadDocument.h"

#include "CadColours.h"
#include "FileFailureText.h"
#include "SystemReason.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

// Paper code ("A4", "A3R", ...) to millimetres; a trailing "R" is portrait.
QPair<double, double> paperSize(const QString& code) {
    const QString c = code.trimmed().toUpper();
    const bool portrait = c.endsWith(QLatin1Char('R'));
    const QString base = portrait ? c.chopped(1) : c;
    double w = 297, h = 210;  // A4 landscape for anything unknown
    if (base == QLatin1String("A3")) w = 420, h = 297;
    else if (base == QLatin1String("A2")) w = 594, h = 420;
    else if (base == QLatin1String("A1")) w = 841, h = 594;
    else if (base == QLatin1String("A0")) w = 1189, h = 841;
    return portrait ? qMakePair(h, w) : qMakePair(w, h);
}

}  // namespace

DxfCadDocument::DxfCadDocument(QString outputFolder, Opener opener)
    : m_folder(std::move(outputFolder)), m_opener(std::move(opener)) {
    refreshPen();
}

// Creates page one on demand, so a setting made before New has a drawing to go to; a New after
// that still appends, leaving page one as a page of its own.
DxfDrawing& DxfCadDocument::drawing() {
    if (m_drawings.isEmpty()) m_drawings.append(DxfDrawing());
    return m_drawings.last();
}

// Layer number 0 selects the width layer, so width 2 draws on 線幅2. Another number looks up the
// name stored for its group and layer; layer 3 of group 1 without a name becomes レイヤ1-3.
void DxfCadDocument::refreshPen() {
    DxfPen& p = m_pen;
    if (m_layer != 0)
        p.layer = m_layerNames.value({m_layerGroup, m_layer},
                                     QStringLiteral("レイヤ%1-%2").arg(m_layerGroup).arg(m_layer));
    else
        p.layer = QStringLiteral("線幅%1").arg(m_wide);
    p.lineType = m_lineType;
    p.colour = m_colour;
}

void DxfCadDocument::closeGroup() {
    if (!m_drawings.isEmpty()) m_drawings.last().endBlock();
}

void DxfCadDocument::Init() {
    m_drawings.clear();
    m_lineType = QStringLiteral("CONTINUOUS");
    m_wide = 1;
    m_colour = 7;
    m_layerGroup = m_layer = 0;
    m_groupNames.clear();
    m_layerNames.clear();
    m_style = -1;
    m_align = {};
    m_angle = 0;
    refreshPen();
}

void DxfCadDocument::New() {
    // An open block must end on its own page: once a drawing is appended, EndGroup would reach
    // only the new one, and the old block would never be inserted.
    closeGroup();
    m_drawings.append(DxfDrawing());
}

// No templates are shipped: a page from a template is a new page.
void DxfCadDocument::Open(const QString&) { New(); }

void DxfCadDocument::SetPaper(const QString& paperCode) {
    const auto [w, h] = paperSize(paperCode);
    drawing().setPaper(w, h);
}

void DxfCadDocument::SetVisible(int16_t) {}
void DxfCadDocument::SetOrigin(int32_t) {}

void DxfCadDocument::SetFormat(int16_t number, double width, double height, int16_t,
                               const QString&) {
    // Styles are held per drawing while m_style persists, so a new page needs its formats set
    // again or its text falls back to the default size.
    drawing().defineStyle(number, width, height);
}

void DxfCadDocument::SetTextFormat(double number) { m_style = int(std::lround(number)); }

void DxfCadDocument::SetLineType(const QString& pattern) {
    m_lineType = DxfLineTypeOf(pattern).name;
    refreshPen();
}

void DxfCadDocument::SetLineWide(int32_t wide) {
    m_wide = std::clamp(wide, 1, 4);
    refreshPen();
}

void DxfCadDocument::SetColorNo(int16_t paletteIndex) {
    m_colour = CadColourNumber(paletteIndex);
    refreshPen();
}

void DxfCadDocument::StartGroup() { drawing().beginBlock(); }
void DxfCadDocument::EndGroup() { drawing().endBlock(); }

void DxfCadDocument::SetLayerGroup(int16_t number) {
    m_layerGroup = number;
    refreshPen();
}

void DxfCadDocument::SetLayer(int16_t number) {
    m_layer = number;
    refreshPen();
}

void DxfCadDocument::SetLayerGroupName(const QString& name) {
    m_groupNames[m_layerGroup] = name;
    drawing().addLayer(name);
}

void DxfCadDocument::SetLayerName(const QString& name) {
    m_layerNames[{m_layerGroup, m_layer}] = name;
    drawing().addLayer(name);
    refreshPen();
}

void DxfCadDocument::AddLine(double x1, double y1, double x2, double y2) {
    drawing().addLine(pen(), x1 / 100, y1 / 100, x2 / 100, y2 / 100);
}

void DxfCadDocument::AddArc(double centreX, double centreY, double radius, double startAngle,
                            double sweep) {
    // A full sweep would give equal start and end angles once they are wrapped into one turn, so
    // it becomes a circle.
    if (sweep >= 360)
        AddCircle(centreX, centreY, radius);
    else
        drawing().addArc(pen(), centreX / 100, centreY / 100, radius / 100, startAngle,
                         startAngle + sweep);
}

void DxfCadDocument::AddCircle(double centreX, double centreY, double radius) {
    drawing().addCircle(pen(), centreX / 100, centreY / 100, radius / 100);
}

void DxfCadDocument::SetTextAlign(const QString& align) {
    // "RU" gives 2 and 3; a missing or unknown letter counts as L or D, which gives 0 and 1.
    const QChar h = align.size() > 0 ? align.at(0).toUpper() : QLatin1Char('L');
    const QChar v = align.size() > 1 ? align.at(1).toUpper() : QLatin1Char('D');
    m_align.horizontal = h == QLatin1Char('C') ? 1 : h == QLatin1Char('R') ? 2 : 0;
    m_align.vertical = v == QLatin1Char('U') ? 3 : v == QLatin1Char('C') ? 2 : 1;
}

void DxfCadDocument::SetTextAngle(double degrees) { m_angle = degrees; }

void DxfCadDocument::AddText(double x, double y, const QString& text) {
    drawing().addText(pen(), m_style, x / 100, y / 100, m_angle, m_align, text);
}

void DxfCadDocument::Redraw() {}

QStringList DxfCadDocument::filePaths(int pages) const {
    QStringList paths;
    const QDir dir(m_folder);
    const QString base = QString::fromUtf16(FileBaseName);
    for (int i = 1; i <= pages; ++i)
        paths << dir.filePath(i == 1 ? base + QStringLiteral(".dxf")
                                     : QStringLiteral("%1_%2.dxf").arg(base).arg(i));
    return paths;
}

void DxfCadDocument::Finish() {
    closeGroup();
    // A job without pages leaves earlier files alone and opens nothing.
    if (m_drawings.isEmpty()) return;
    const QStringList paths = filePaths(int(m_drawings.size()));
    for (int i = 0; i < m_drawings.size(); ++i) {
        // QSaveFile replaces the target only at commit, so a failed page keeps its earlier file,
        // though the pages before it are already replaced.
        QSaveFile file(paths[i]);
        // Cleared so that a nonzero value afterwards stems from this save and not from an older
        // call.
        errno = 0;
        if (!file.open(QIODevice::WriteOnly) || file.write(m_drawings[i].toDxf()) < 0 ||
            !file.commit()) {
            const int reason = errno;
            throw CadFailure(Runtime::FileFailureText(
                QStringLiteral("図面ファイルを保存できませんでした。"), paths[i],
                reason != 0 ? Runtime::SystemReasonText(reason) : file.errorString()));
        }
    }
    // Pages of an earlier, longer job would otherwise pass for this job's.
    QDir dir(m_folder);
    const QRegularExpression numbered(QStringLiteral("^%1_(\\d+)\\.dxf$")
                                          .arg(QRegularExpression::escape(QString::fromUtf16(FileBaseName))));
    for (const QString& name : dir.entryList({QStringLiteral("*.dxf")}, QDir::Files)) {
        const auto match = numbered.match(name);
        // After a two-page job 図面_3.dxf goes and 図面_2.dxf stays; 図面.dxf has no number and never
        // matches.
        if (match.hasMatch() && match.captured(1).toInt() > m_drawings.size()) dir.remove(name);
    }
    if (m_opener) m_opener(paths.first());
}

void InstallDxfCadDocument(std::function<QString()> outputFolder, DxfCadDocument::Opener opener) {
    // The folder is asked for each time a document is created, so a changed setting takes effect
    // on the next job.
    CadDocumentFactory = [outputFolder = std::move(outputFolder), opener = std::move(opener)] {
        return std::make_unique<DxfCadDocument>(outputFolder ? outputFolder() : QString(), opener);
    };
}
