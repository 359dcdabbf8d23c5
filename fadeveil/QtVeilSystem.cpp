#include "QtVeilSystem.h"

#include "ColorKeyMask.h"
#include "SystemColors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace fadeveil {

namespace {

// The extended style of a window lives with the window, so every control sees the same.
const char* const ExStyleProperty = "fadeveilExStyle";

QRgb ToRgb(std::uint32_t colorRef) {
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

// Qt hands opacity and shape changes of a shown window to the display only at the next
// flush; a synchronous repaint is such a flush.
void ShowChangeNow(QWidget* window) {
    if (window->isVisible()) window->repaint();
}

void RemoveLayering(QWidget* window) {
    ColorKeyMask::Remove(window);
    window->setWindowOpacity(1.0);
    ShowChangeNow(window);
}

}  // namespace

QWidget* QtVeilSystem::ResolveWindow(WindowHandle window) {
    if (window == 0) return nullptr;
    QWidget* widget = QWidget::find(static_cast<WId>(window));
    return widget && widget->isWindow() ? widget : nullptr;
}

// This system stands for an NT-family 5.1 without service pack, which can show the effect.
void QtVeilSystem::getVersionEx(OSVersionRecord& record) {
    record.majorVersion = 5;
    record.minorVersion = 1;
    record.buildNumber = 0;
    record.platformId = PlatformWindowsNT;
    record.servicePack.fill('\0');
}

int QtVeilSystem::deviceCaps(int index) {
    if (index == Planes) return 1;
    if (index != BitsPixel) return 0;
    const QScreen* screen = holder_ ? holder_->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

std::uint32_t QtVeilSystem::windowLong(WindowHandle window, int index) {
    QWidget* widget = ResolveWindow(window);
    if (!widget || index != ExStyleIndex) return 0;
    return widget->property(ExStyleProperty).toUInt();
}

bool QtVeilSystem::setWindowLong(WindowHandle window, int index, std::uint32_t value) {
    QWidget* widget = ResolveWindow(window);
    if (!widget || index != ExStyleIndex) return false;
    const bool wasLayered = widget->property(ExStyleProperty).toUInt() & LayeredStyle;
    widget->setProperty(ExStyleProperty, QVariant::fromValue(value));
    if (wasLayered && !(value & LayeredStyle)) RemoveLayering(widget);
    return true;
}

// All or nothing: the key's shape is worked out before anything changes, and a window whose
// every pixel is the key colour is left as it was rather than hidden.
bool QtVeilSystem::setLayeredWindowAttributes(WindowHandle window, std::uint32_t key, std::uint8_t alpha,
                                              std::uint32_t flags) {
    QWidget* widget = ResolveWindow(window);
    if (!widget || !(widget->property(ExStyleProperty).toUInt() & LayeredStyle)) return false;
    QRegion shape;
    if (flags & ColorKeyFlag) {
        shape = VisibleRegionOf(widget, ToRgb(key));
        if (shape.isEmpty()) return false;
    }
    if (flags & ColorKeyFlag)
        ColorKeyMask::Apply(widget, ToRgb(key), shape);
    else
        ColorKeyMask::Remove(widget);
    // Qt keeps the opacity as a byte, truncated; alpha / 255 comes back as alpha for every byte.
    widget->setWindowOpacity((flags & AlphaFlag) ? alpha / 255.0 : 1.0);
    ShowChangeNow(widget);
    return true;
}

bool QtVeilSystem::redrawWindow(WindowHandle window, std::uint32_t) {
    QWidget* widget = ResolveWindow(window);
    if (!widget) return false;
    widget->update();
    for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
    return true;
}

std::uint32_t QtVeilSystem::sysColor(int index) {
    return ToColorRef(SystemColor(index));
}

}  // namespace fadeveil
