#pragma once
// Colour keying of a top-level window: every pixel of the key colour is cut out of the
// window's shape, and the shape follows the window's content as it repaints.

#include <QObject>
#include <QRegion>
#include <QRgb>

class QImage;
class QWidget;

namespace fadeveil {

// The pixels of an image whose colour differs from the key (alpha ignored).
QRegion KeyedRegion(const QImage& image, QRgb key);

// The region of a window's current content that stays visible under the key.
QRegion VisibleRegionOf(QWidget* window, QRgb key);

class ColorKeyMask : public QObject {
    Q_OBJECT
public:
    // Keys the window with its current content cut to region (never empty). The mask is a
    // child of the window and ends with it.
    static void Apply(QWidget* window, QRgb key, const QRegion& region);
    // Removes the keying from the window, if it has any.
    static void Remove(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColorKeyMask(QWidget* window);
    static ColorKeyMask* Of(QWidget* window);
    void SetShape(const QRegion& region);
    void Refresh();

    QWidget* window_;
    QRgb key_ = 0;
    QRegion shape_;
    bool refreshPending_ = false;
};

}  // namespace fadeveil
