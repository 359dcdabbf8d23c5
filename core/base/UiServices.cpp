#include "UiServices.h"

#include "MessageLines.h"
#include "RefusedKeyBell.h"
#include "WaitMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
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

// The buttons of a style, left to right, and the answer Escape and the close box give; a box
// that only asks yes or no, or abort, retry or ignore, is answered by its buttons alone.
struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons;
    int escapeAnswer = 0;  // 0: Escape and the close box do nothing
};

ButtonSet buttonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x0F) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}, vbCancel};
    case vbAbortRetryIgnore: return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}, 0};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}, vbCancel};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}, 0};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}, vbCancel};
    default: return {{{B::Ok, vbOK}}, vbOK};
    }
}

// A message box whose Escape and close box give the set's escape answer, or nothing at all:
// Qt would otherwise take No or Abort for them by itself.
class AnsweredBox final : public QMessageBox {
public:
    AnsweredBox(Icon icon, const QString& title, const QString& text, const ButtonSet& set)
        : QMessageBox(icon, title, text), m_escapes(set.escapeAnswer != 0) {
        for (const auto& [button, answer] : set.buttons) {
            QAbstractButton* added = addButton(button);
            if (answer == set.escapeAnswer) setEscapeButton(added);
        }
        if (!m_escapes)
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                           ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    }

protected:
    // The program's box shows its focus from the moment it opens, as the program's windows do (FocusInSight.h).
    void showEvent(QShowEvent* event) override {
        setAttribute(Qt::WA_KeyboardFocusChange);
        QMessageBox::showEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_escapes && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!m_escapes) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_escapes;
};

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
        AnsweredBox box(iconOf(style), title, text, set);
        box.setText(BoxLines(box, text));
        box.setDefaultButton(set.buttons[chosenByDefault].first);
        const WaitMessageAside aside;
        box.exec();
        const auto pressed = box.standardButton(box.clickedButton());
        for (const auto& [button, answer] : set.buttons)
            if (button == pressed) return answer;
        // Closed from code, never by the user: the escape answer, or the last button where there is none.
        return set.escapeAnswer ? set.escapeAnswer : set.buttons.back().second;
    }
    void beep() override { QApplication::beep(); }
};

QtUiServices defaultServices;
UiServices* current = &defaultServices;

// A key a box refuses rings the program's one bell.
const bool refusedKeysRingHere = (SetRefusedKeyBell([] { Beep(); }), true);

}  // namespace

UiServices& CurrentUiServices() { return *current; }

void SetUiServices(UiServices* services) { current = services ? services : &defaultServices; }

int MsgBox(const QString& text, int style, const QString& title) {
    return current->messageBox(text, style, title.isEmpty() ? ApplicationTitle : title);
}

void Beep() { current->beep(); }
