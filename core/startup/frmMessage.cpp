/*
 * Keeps one small always-on-top window that takes no focus, and moves it between its remembered
 * place and a parking place above the screen.
 */
#include "frmMessage.h"

#include "ui_frmMessage.h"

#include <QTimer>

frmMessage::frmMessage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmMessage>()), m_timer(new QTimer(this)) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(size());
    m_ui->alblMessage->setCaption(QStringLiteral("しばらくお待ちください！"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->stop();
}

frmMessage::~frmMessage() {
    // Clears the shared pointer only if it still refers to this window.
    if (WaitMessageWindow == this) WaitMessageWindow = nullptr;
}

// The top edge is read before the move; a second call while parked would remember the parked
// position.
void frmMessage::Init() {
    m_top = y();
    move(x(), -height());
    m_shown = false;
    hide();  // a window manager would keep a parked window's edge on the screen
}

void frmMessage::表示(bool visible) {
    m_shown = visible;
    move(x(), visible ? m_top : -height());
    setVisible(visible);
    if (visible) {
        raise();
        // Paints at once, without waiting for the event loop.
        repaint();
    }
}
