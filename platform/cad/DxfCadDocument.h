#pragma once
// The CAD document of CAD output: each page becomes a DXF drawing, written at the end of the
// job as "図面.dxf", "図面_2.dxf", ... in the output folder and the first one opened in the
// desktop's CAD program.
//
// Choices a CAD user sees:
//  - line widths 1 to 4 are the layers "線幅1" to "線幅4"; while a numbered layer is set
//    (the millimetre grid) lines go to that named layer instead, and a layer group's name
//    is a layer of its own;
//  - palette colours become standard colour numbers (CadColourNumber);
//  - each group (one chart) is a block "CHARTn" inserted at the origin;
//  - text styles "T00" to "T54" use MS Mincho; a character CP932 lacks is written as "〓".

#include "CadDocument.h"
#include "DxfDrawing.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>

class DxfCadDocument final : public CadDocument {
public:
    // Shows a written file in the desktop's CAD program; it reports its own failure.
    using Opener = std::function<void(const QString& filePath)>;

    DxfCadDocument(QString outputFolder, Opener opener);

    void Init() override;
    void New() override;
    void Open(const QString& fileName) override;
    void SetPaper(const QString& paperCode) override;
    void SetVisible(int16_t visible) override;
    void SetOrigin(int32_t origin) override;
    void SetFormat(int16_t number, double width, double height, int16_t mode,
                   const QString& kind) override;
    void SetTextFormat(double number) override;
    void SetLineType(const QString& pattern) override;
    void SetLineWide(int32_t wide) override;
    void SetColorNo(int16_t paletteIndex) override;
    void StartGroup() override;
    void EndGroup() override;
    void SetLayerGroup(int16_t number) override;
    void SetLayer(int16_t number) override;
    void SetLayerGroupName(const QString& name) override;
    void SetLayerName(const QString& name) override;
    void AddLine(double x1, double y1, double x2, double y2) override;
    void AddArc(double centreX, double centreY, double radius, double startAngle,
                double sweep) override;
    void AddCircle(double centreX, double centreY, double radius) override;
    void SetTextAlign(const QString& align) override;
    void SetTextAngle(double degrees) override;
    void AddText(double x, double y, const QString& text) override;
    void Redraw() override;
    // Writes every page (replacing the files of an earlier job) and opens the first one.
    // A file that cannot be written raises a CadFailure naming it.
    void Finish() override;

    // The paths Finish writes for n pages.
    QStringList filePaths(int pages) const;
    const QList<DxfDrawing>& drawings() const { return m_drawings; }

    static constexpr const char16_t* FileBaseName = u"図面";

private:
    DxfDrawing& drawing();
    const DxfPen& pen() const { return m_pen; }
    void refreshPen();
    void closeGroup();

    QString m_folder;
    Opener m_opener;
    QList<DxfDrawing> m_drawings;

    QString m_lineType = QStringLiteral("CONTINUOUS");
    int32_t m_wide = 1;
    int16_t m_colour = 7;
    int16_t m_layerGroup = 0;
    int16_t m_layer = 0;
    QMap<int16_t, QString> m_groupNames;
    QMap<QPair<int16_t, int16_t>, QString> m_layerNames;
    int m_style = -1;
    DxfTextAlign m_align;
    double m_angle = 0;
    DxfPen m_pen;  // follows the settings above
};

// Makes CAD output write DXF drawings into outputFolder() and open them with opener.
void InstallDxfCadDocument(std::function<QString()> outputFolder, DxfCadDocument::Opener opener);
