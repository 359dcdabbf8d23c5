/*
 * Keeps a status bar's panels in a list and finds them by key for reading and changing. One timer,
 * started with the first date or time panel, refreshes all such panels every second.
 */
#include "KeyedStatusBar.h"

#include <QDateTime>
#include <QTimer>

#include "Twips.h"

KeyedStatusBar::KeyedStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void KeyedStatusBar::addPanel(const QString& key, const QString& text, PanelStyle style, double width)
{
    auto* label = new QLabel(text, this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setObjectName(key);
    m_panels.append({key, style, label});
    // A negative width stretches the panel, 0 leaves it to the label's own size, and a positive
    // one is fixed after conversion from twips.
    if (width < 0)
        addWidget(label, 1);
    else
        addWidget(label);
    if (width > 0)
        label->setFixedWidth(TwipsToPixelsX(width));
    if (style != TextPanel) {
        if (!m_clock) {
            m_clock = new QTimer(this);
            connect(m_clock, &QTimer::timeout, this, &KeyedStatusBar::tick);
            m_clock->start(1000);
        }
        // Fills the new panel at once; otherwise the text passed in would show until the first
        // timeout.
        tick();
    }
}

// With a duplicate key the first panel added wins. The pointer leads into the list, so it must not
// be kept across addPanel.
const KeyedStatusBar::Panel* KeyedStatusBar::find(const QString& key) const
{
    for (const Panel& p : m_panels)
        if (p.key == key)
            return &p;
    return nullptr;
}

bool KeyedStatusBar::hasPanel(const QString& key) const { return find(key) != nullptr; }

QString KeyedStatusBar::panelText(const QString& key) const
{
    const Panel* p = find(key);
    return p ? p->label->text() : QString();
}

void KeyedStatusBar::setPanelText(const QString& key, const QString& text)
{
    if (const Panel* p = find(key))
        p->label->setText(text);
}

void KeyedStatusBar::setPanelWidth(const QString& key, double twips)
{
    if (const Panel* p = find(key))
        p->label->setFixedWidth(TwipsToPixelsX(twips));
}

void KeyedStatusBar::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const Panel& p : m_panels) {
        // Text set by hand on a date or time panel lasts only until the next tick.
        if (p.style == DatePanel)
            p.label->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
        else if (p.style == TimePanel)
            p.label->setText(now.toString(QStringLiteral("H:mm")));
    }
}
