// The picture-box control: a backing image painted in twips.

#include "PictureBoxWidget.h"

#include "RgbColor.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

Qt::PenStyle penStyleOf(int32_t drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    // Styles 0 and 6 end up here, as does a number outside the known styles.
    default: return Qt::SolidLine;
    }
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Pixels filled by one flood: a run-based fill that stops at the boundary colour.
void floodFill(QImage& image, int x, int y, QRgb boundary, QRgb fill)
{
    const int w = image.width();
    const int h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    // A pixel that already has the fill colour stops the fill too; this is what makes it end. The
    // comparison is exact, alpha included: pixel() on an RGB32 image reports full alpha, as
    // QColor::rgb() does.
    const auto stops = [&](int px, int py) {
        const QRgb c = image.pixel(px, py);
        return c == boundary || c == fill;
    };
    if (stops(x, y)) return;
    std::vector<QPoint> pending{QPoint(x, y)};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // A pixel can be queued more than once, or filled by a neighbour's run while it waits, so
        // it is tested again when taken out.
        if (stops(p.x(), p.y())) continue;
        int left = p.x();
        while (left > 0 && !stops(left - 1, p.y())) --left;
        int right = p.x();
        while (right + 1 < w && !stops(right + 1, p.y())) ++right;
        for (int px = left; px <= right; ++px) {
            image.setPixel(px, p.y(), fill);
            // Only the rows directly above and below are queued, so the fill does not slip through
            // a diagonal gap in an outline. A run of 3 pixels may queue 3 above; the first one
            // taken fills their whole run and the other two are dropped.
            for (int dy : {-1, 1}) {
                const int ny = p.y() + dy;
                if (ny >= 0 && ny < h && !stops(px, ny)) pending.emplace_back(px, ny);
            }
        }
    }
}

} // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent)
{
}

void PictureBoxWidget::setBackColor(int32_t color)
{
    // Nothing is repainted here: the colour shows at the next Cls(), or where surface() adds new
    // area.
    m_backColor = color;
}

void PictureBoxWidget::Cls()
{
    surface().fill(ColorFromRgb(m_backColor));
    CurrentX = 0;
    CurrentY = 0;
    changed();
}

QPointF PictureBoxWidget::toPixels(double x, double y) const
{
    // At 15 twips per pixel, x = 300 lands on pixel 20.
    return {x / TwipsPerPixelX(), y / TwipsPerPixelY()};
}

QFont PictureBoxWidget::currentFont() const
{
    QFont f = font();
    // A size that is zero, negative or not finite keeps the widget's own font size.
    if (FontSize > 0 && std::isfinite(FontSize)) f.setPointSizeF(FontSize);
    return f;
}

void PictureBoxWidget::Line(double x1, double y1, double x2, double y2, int32_t color)
{
    if (!finite(x1, y1) || !finite(x2, y2) || DrawStyle == 5) return;
    // surface() may replace m_image, so it is called before the painter opens on it and not again
    // while p lives.
    QPainter p(&surface());
    p.setPen(QPen(ColorFromRgb(color), 1, penStyleOf(DrawStyle)));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    changed();
}

void PictureBoxWidget::Circle(double cx, double cy, double radius)
{
    if (!finite(cx, cy) || !std::isfinite(radius)) return;
    QPainter p(&surface());
    p.setRenderHint(QPainter::Antialiasing);
    // Draw style 5 gives no pen here, which still leaves the filled disc, whereas Line() returns
    // early for it.
    p.setPen(QPen(ColorFromRgb(ForeColor), 1, penStyleOf(DrawStyle)));
    p.setBrush(FillStyle == 0 ? QBrush(ColorFromRgb(FillColor)) : QBrush(Qt::NoBrush));
    const QPointF centre = toPixels(cx, cy);
    // The radius is scaled per axis, so the circle is round in twips even if the two scales
    // differ; a negative radius counts by its size.
    p.drawEllipse(centre, std::abs(radius) / TwipsPerPixelX(), std::abs(radius) / TwipsPerPixelY());
    changed();
}

void PictureBoxWidget::Print(const QString& text, double angle)
{
    if (!finite(CurrentX, CurrentY) || !std::isfinite(angle)) return;
    QPainter p(&surface());
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = currentFont();
    p.setFont(f);
    p.setPen(ColorFromRgb(ForeColor));
    p.translate(toPixels(CurrentX, CurrentY));
    // QPainter turns clockwise for positive angles, hence the minus sign.
    p.rotate(-angle);
    // drawText() takes the baseline, so the text moves down by its ascent to put its upper-left
    // corner on the origin. This happens after the rotation, so the shift turns with the text.
    p.drawText(QPointF(0, QFontMetricsF(f, &m_image).ascent()), text);
    changed();
}

void PictureBoxWidget::Flood(double x, double y)
{
    if (!finite(x, y)) return;
    const QPointF px = toPixels(x, y);
    // floor() sends -0.5 to -1, which floodFill() rejects; a plain cast would give 0 and fill from
    // the edge pixel.
    floodFill(surface(), int(std::floor(px.x())), int(std::floor(px.y())), ColorFromRgb(ForeColor).rgb(),
              ColorFromRgb(FillColor).rgb());
    changed();
}

double PictureBoxWidget::TextWidth(const QString& text) const
{
    // Measured against the image, as Print() does, so that widths agree with what is drawn; 20
    // pixels at 15 twips each return 300.
    return QFontMetricsF(currentFont(), &m_image).horizontalAdvance(text) * TwipsPerPixelX();
}

double PictureBoxWidget::TextHeight(const QString&) const
{
    return QFontMetricsF(currentFont(), &m_image).height() * TwipsPerPixelY();
}

double PictureBoxWidget::TwipsPerPixelX() const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::TwipsPerPixelX();
}

double PictureBoxWidget::TwipsPerPixelY() const
{
    return ::TwipsPerPixelY();
}

void PictureBoxWidget::setPaintHandler(std::function<void()> handler)
{
    m_paintHandler = std::move(handler);
}

void PictureBoxWidget::changed()
{
    // An update() from inside the handler would schedule another paint, which would run the
    // handler again, and so on endlessly.
    if (!m_inPaintHandler) update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    // The flag also keeps a nested paint from entering the handler a second time.
    if (m_paintHandler && !m_inPaintHandler) {
        m_inPaintHandler = true;
        m_paintHandler();
        m_inPaintHandler = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, surface());
}

QImage& PictureBoxWidget::surface()
{
    // At least 1 by 1, because a painter cannot open on an empty image.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (size != m_image.size()) {
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(ColorFromRgb(m_backColor));
        // The temporary painter ends with this statement, before resized is assigned. The old
        // picture keeps its top-left place, and what a smaller size cuts off is lost: going from
        // 200 to 100 wide and back leaves the right half in the back colour.
        QPainter(&resized).drawImage(0, 0, m_image);
        m_image = resized;
    }
    return m_image;
}

const QImage& PictureBoxWidget::image()
{
    return surface();
}
