#pragma once
// The wait-message window "しばらくお待ちください！": created once at start-up, parked above the
// screen and hidden, and brought down and shown while a print job runs.

#include "WaitMessage.h"

#include <QWidget>
#include <memory>

class QTimer;

namespace Ui {
class frmMessage;
}

class frmMessage : public QWidget, public WaitMessageView {
public:
    explicit frmMessage(QWidget* parent = nullptr);
    ~frmMessage() override;

    // Remembers the window's top edge and parks the window, hidden, just above the screen.
    void Init();
    // True shows the window at the remembered top edge and repaints it; false parks it above
    // the screen again, hidden.
    void 表示(bool visible) override;
    bool isShown() const override { return m_shown && isVisible(); }

    int rememberedTop() const { return m_top; }
    QTimer* Timer1() const { return m_timer; }
    const Ui::frmMessage& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frmMessage> m_ui;
    QTimer* m_timer;
    int m_top = 0;
    bool m_shown = false;
};
