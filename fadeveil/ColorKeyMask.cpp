#include "ColorKeyMask.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace fadeveil {

namespace {
const char* const MaskObjectName = "fadeveilColorKeyMask";
}

QRegion KeyedRegion(const QImage& image, QRgb key) {
    if (image.isNull()) return {};
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb keyColor = key & 0x00FFFFFFu;
    // Row by row, the runs of pixels that are not the key, in the banded order QRegion keeps.
    std::vector<QRect> runs;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < pixels.width()) {
            while (x < pixels.width() && (row[x] & 0x00FFFFFFu) == keyColor) ++x;
            const int start = x;
            while (x < pixels.width() && (row[x] & 0x00FFFFFFu) != keyColor) ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QRegion VisibleRegionOf(QWidget* window, QRgb key) {
    QImage image = window->grab().toImage();
    if (image.size() != window->size())
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return KeyedRegion(image, key);
}

ColorKeyMask::ColorKeyMask(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QLatin1String(MaskObjectName));
    window->installEventFilter(this);
}

ColorKeyMask* ColorKeyMask::Of(QWidget* window) {
    return window->findChild<ColorKeyMask*>(QLatin1String(MaskObjectName), Qt::FindDirectChildrenOnly);
}

void ColorKeyMask::Apply(QWidget* window, QRgb key, const QRegion& region) {
    ColorKeyMask* mask = Of(window);
    if (!mask) mask = new ColorKeyMask(window);
    mask->key_ = key;
    mask->SetShape(region);
}

void ColorKeyMask::Remove(QWidget* window) {
    ColorKeyMask* mask = Of(window);
    if (!mask) return;
    window->removeEventFilter(mask);
    if (QWindow* handle = window->windowHandle()) handle->setMask(QRegion());
    delete mask;
}

// The shape goes to the window's platform window, so that the widget itself stays unmasked
// and its content can be grabbed whole when the shape is worked out again.
void ColorKeyMask::SetShape(const QRegion& region) {
    shape_ = region;
    if (QWindow* handle = window_->windowHandle()) handle->setMask(region);
    if (window_->isVisible()) window_->repaint();  // sends the change to the display at once
}

void ColorKeyMask::Refresh() {
    refreshPending_ = false;
    const QRegion region = VisibleRegionOf(window_, key_);
    const QWindow* handle = window_->windowHandle();
    const bool shapeLost = handle && handle->mask() != shape_;  // e.g. the window was re-created
    // A content entirely of the key colour keeps the last shape rather than hiding the window.
    const QRegion next = region.isEmpty() ? shape_ : region;
    if (next != shape_ || shapeLost) SetShape(next);
}

bool ColorKeyMask::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::UpdateRequest:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WinIdChange:
            if (!refreshPending_) {
                refreshPending_ = true;
                QTimer::singleShot(0, this, &ColorKeyMask::Refresh);
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fadeveil
