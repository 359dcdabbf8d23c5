#pragma once
// A push button with one caption per modifier key: while its window is active, holding
// Shift, Ctrl or Alt shows that key's caption. CaptionMode 0 keeps the normal caption.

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
    ~ModifierButton() override;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    Qt::KeyboardModifiers m_held;
    int m_mode = 0;
    QString m_std;
    QString m_shift;
    QString m_ctrl;
    QString m_alt;
};
