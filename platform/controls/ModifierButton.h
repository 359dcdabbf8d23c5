#pragma once
// A push button with one caption per modifier key: while its window is active, holding
// Shift, Ctrl or Alt shows that key's caption. CaptionMode 0 keeps the normal caption.
// The buttons install nothing: one rule of the keyboard layer (KeyboardLayer.h) follows the
// modifiers for every button of the window the keys go to.

#include <QPushButton>

class ModifierButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int CaptionMode READ captionMode WRITE setCaptionMode)
    Q_PROPERTY(QString CaptionStd READ captionStd WRITE setCaptionStd)
    Q_PROPERTY(QString CaptionShift READ captionShift WRITE setCaptionShift)
    Q_PROPERTY(QString CaptionCtrl READ captionCtrl WRITE setCaptionCtrl)
    Q_PROPERTY(QString CaptionAlt READ captionAlt WRITE setCaptionAlt)
public:
    explicit ModifierButton(QWidget* parent = nullptr);
    explicit ModifierButton(const QString& caption, QWidget* parent = nullptr);

    int captionMode() const { return m_mode; }
    void setCaptionMode(int mode);
    QString captionStd() const { return m_std; }
    void setCaptionStd(const QString& caption);
    QString captionShift() const { return m_shift; }
    void setCaptionShift(const QString& caption);
    QString captionCtrl() const { return m_ctrl; }
    void setCaptionCtrl(const QString& caption);
    QString captionAlt() const { return m_alt; }
    void setCaptionAlt(const QString& caption);

    // Shows the caption for these held modifiers (Shift before Ctrl before Alt).
    void showCaptionFor(Qt::KeyboardModifiers held);

private:
    void refresh();
    Qt::KeyboardModifiers m_held;
    int m_mode = 0;
    QString m_std;
    QString m_shift;
    QString m_ctrl;
    QString m_alt;
};

// The rule, made for the keyboard layer: a key pressed or let go in the active window shows the captions of the
// modifiers then held on every ModifierButton of that window; a window shows the held modifiers' captions as it is
// activated and its normal captions as it is deactivated. It takes no event.
QObject* MakeModifierCaptions(QObject* layer);
