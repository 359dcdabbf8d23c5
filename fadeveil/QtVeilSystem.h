#pragma once
// The window-system calls of the translucency logic on Qt widgets: the opacity of a
// top-level window for the alpha, its shape for the colour key, the layered style as a flag
// kept with each window, and the application palette for system colours.

#include "VeilSystem.h"

class QWidget;

namespace fadeveil {

class QtVeilSystem : public VeilSystem {
public:
    // holder: the widget whose screen stands for the device of the holding window.
    explicit QtVeilSystem(QWidget* holder) : holder_(holder) {}

    // A top-level widget of this process by its window handle; null for any other handle.
    static QWidget* ResolveWindow(WindowHandle window);

    void getVersionEx(OSVersionRecord& record) override;
    int deviceCaps(int index) override;
    std::uint32_t windowLong(WindowHandle window, int index) override;
    bool setWindowLong(WindowHandle window, int index, std::uint32_t value) override;
    bool setLayeredWindowAttributes(WindowHandle window, std::uint32_t key, std::uint8_t alpha,
                                    std::uint32_t flags) override;
    bool redrawWindow(WindowHandle window, std::uint32_t flags) override;
    std::uint32_t sysColor(int index) override;

private:
    QWidget* holder_;
};

}  // namespace fadeveil
