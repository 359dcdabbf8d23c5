// Labels of the entry windows' header band, placed over the grid's column edges.

#include "EntryHeaderBand.h"

#include "FlexGrid.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <vector>

namespace {

// One caption of the band. Lines count from 0 at the top, and firstCol and lastCol are both inside
// the span, so {0, 2, 5} covers four grid columns.
struct BandLabel {
    int line;
    int firstCol;
    int lastCol;
    QString text;  // rich text: small digits as subscripts
};

// In twips like BandGap; BuildHeaderBand converts both to pixels.
constexpr double LineHeight = 330;
constexpr double BandGap = 30;

QString sub(const QString& base, const QString& digit)
{
    return base + QStringLiteral("<sub>") + digit + QStringLiteral("</sub>");
}

std::vector<BandLabel> tiltBand()
{
    std::vector<BandLabel> band = {
        {0, 1, 1, "深度"},      {0, 2, 5, "指示値"},   {0, 6, 7, "測定値"},
        {0, 8, 9, "初期値"},    {0, 10, 11, "変動量"}, {0, 12, 14, "累計変動量"},
        {1, 1, 1, "(m)"},
        {1, 2, 3, "第1回(正)　" + sub("M", "1")},
        {1, 4, 5, "第2回(逆)　" + sub("M", "2")},
        {1, 6, 7, "M=(" + sub("M", "1") + " -" + sub("M", "2") + " )/2"},
        {1, 8, 9, sub("M", "0")},
        {1, 10, 11, "ΔＭ＝Ｍ－" + sub("Ｍ", "0")},
        {1, 12, 14, "ΣΔＭ"},
    };
    // The third line gives columns 2 to 13 one axis letter each: even columns X, odd ones Y.
    // Column 1 gets no label here, since the depth button is laid over that place.
    for (int c = 2; c <= 13; ++c) band.push_back({2, c, c, c % 2 == 0 ? "X" : "Y"});
    band.push_back({2, 14, 14, "ＸＹ"});
    return band;
}

std::vector<BandLabel> strainBand()
{
    return {
        {0, 1, 1, "深度"},   {0, 2, 3, "指示値"}, {0, 4, 4, "測定値"},
        {0, 5, 5, "初期値"}, {0, 6, 6, "変動量"}, {0, 7, 7, "累計変動量"},
        {1, 1, 1, "(m)"},
        {1, 2, 2, "第1回(正)　" + sub("M", "1")},
        {1, 3, 3, "第2回(逆)　" + sub("M", "2")},
        {1, 4, 4, "M=(" + sub("M", "1") + " -" + sub("M", "2") + " )/2"},
        {1, 5, 5, sub("M", "0")},
        {1, 6, 6, "ΔM=M-" + sub("M", "0")},
        {1, 7, 7, "ΣΔM"},
    };
}

} // namespace

void BuildHeaderBand(FlexGrid* grid, const EntryGridColumns& columns, QPushButton* depthButton)
{
    QWidget* parent = grid->parentWidget();
    const int height = TwipsToPixelsY(LineHeight);
    // Three lines are reserved for both kinds, although the strain band labels only two. At 15
    // twips to the pixel a line is 22 px and the gap 2 px, so the band starts 68 px above the
    // grid.
    const int bandTop = grid->y() - TwipsToPixelsY(BandGap) - 3 * height;
    // left[c] is the left edge of column c and the extra last entry the right edge of the last
    // column. Column widths must therefore be set before this call; later changes do not move the
    // labels.
    std::vector<int> left(std::size_t(grid->cols()) + 1, grid->x() + grid->frameWidth());
    for (int c = 0; c < grid->cols(); ++c) left[std::size_t(c) + 1] = left[std::size_t(c)] + grid->columnWidth(c);
    int n = 0;
    for (const BandLabel& b : columns.kind == StrainGaugeKind ? strainBand() : tiltBand()) {
        auto* label = new QLabel(b.text, parent);
        label->setObjectName(QStringLiteral("lblHead_%1").arg(n++));
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        const int x = left[std::size_t(b.firstCol)];
        // The extra pixel in width and height lets neighbouring boxes overlap, so two frames share
        // one line instead of drawing a double one.
        label->setGeometry(x, bandTop + b.line * height, left[std::size_t(b.lastCol) + 1] - x + 1, height + 1);
        label->show();
    }
    if (depthButton) {
        const int x = left[1];
        depthButton->setGeometry(x, bandTop + 2 * height, left[2] - x + 1, height + 1);
        // The labels were just created in the same parent and overlap the button by a pixel;
        // raising it keeps its edge on top.
        depthButton->raise();
    }
}
