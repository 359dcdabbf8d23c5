#include "UiServices.h"

#include "MessageLines.h"
#include "WaitMessage.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

namespace {

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons;
};

ButtonSet buttonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x0F) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}};
    case vbAbortRetryIgnore: return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}};
    default: return {{{B::Ok, vbOK}}};
    }
}

// Text lines up to this width never make a box wrap them itself: it wraps a layout wider than
// half the screen or 500 pixels, the icon and margins (some 100 pixels) included.
double messageLineWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return std::max(160, std::min(screenWidth / 2, 500) - 100);
}

// The text broken into even lines for the box's label font.
QString boxText(const QMessageBox& box, const QString& text) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetricsF metrics(label ? label->font() : box.font());
    return BreakMessageLines(text, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); },
                             messageLineWidth());
}

int defaultIndex(int style) {
    if (style & vbDefaultButton3) return 2;
    if (style & vbDefaultButton2) return 1;
    return 0;
}

// The wait message, when it is up, steps aside while a box is shown and comes back after it:
// it stays on top of every window and would cover the box and its buttons.
class WaitMessageAside {
public:
    WaitMessageAside() : m_view(WaitMessageWindow), m_wasShown(m_view && m_view->isShown()) {
        if (m_wasShown) m_view->表示(false);
    }
    ~WaitMessageAside() {
        if (m_wasShown && WaitMessageWindow == m_view) m_view->表示(true);
    }
    WaitMessageAside(const WaitMessageAside&) = delete;
    WaitMessageAside& operator=(const WaitMessageAside&) = delete;

private:
    WaitMessageView* m_view;
    bool m_wasShown;
};

// Real dialogs when there is a widget application, standard error otherwise.
class QtUiServices final : public UiServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        const ButtonSet set = buttonsOf(style);
        const int chosenByDefault = qMin(defaultIndex(style), int(set.buttons.size()) - 1);
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
            return set.buttons[chosenByDefault].second;
        }
        QMessageBox box(iconOf(style), title, text);
        box.setText(boxText(box, text));
        for (const auto& [button, answer] : set.buttons) box.addButton(button);
        box.setDefaultButton(set.buttons[chosenByDefault].first);
        const WaitMessageAside aside;
        box.exec();
        const auto pressed = box.standardButton(box.clickedButton());
        for (const auto& [button, answer] : set.buttons)
            if (button == pressed) return answer;
        // Closed by Esc or the close box: the last button (Cancel or No) answers.
        return set.buttons.back().second;
    }
    void beep() override { QApplication::beep(); }
};

QtUiServices defaultServices;
UiServices* current = &defaultServices;

}  // namespace

UiServices& CurrentUiServices() { return *current; }

void SetUiServices(UiServices* services) { current = services ? services : &defaultServices; }

int MsgBox(const QString& text, int style, const QString& title) {
    return current->messageBox(text, style, title.isEmpty() ? ApplicationTitle : title);
}

void Beep() { current->beep(); }
