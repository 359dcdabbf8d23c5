/*
 * Line edits that draw a caption in their left margin and settle a typed number when they are
 * left. settledText() computes the final text without touching the box, settle() writes it, and
 * value() parses it, so a value read during typing is already the one shown after leaving.
 * NumberBox settles by range or general number text, FormattedNumberBox by its pattern.
 */
#include "NumberBox.h"

#include <QDoubleValidator>
#include <QFocusEvent>
#include <QPainter>

#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "RefusedKeyBell.h"
#include "SettledNumber.h"
#include "TypedNumberCheck.h"

CaptionedLineEdit::CaptionedLineEdit(QWidget* parent) : QLineEdit(parent) {}

int CaptionedLineEdit::captionWidth() const
{
    // The 6 pixels are 3 before the caption and 3 after it: a caption 40 wide gives a margin of 46
    // and is drawn from 3 to 43.
    return m_caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(m_caption) + 6;
}

void CaptionedLineEdit::setCaption(const QString& caption)
{
    m_caption = caption;
    setTextMargins(captionWidth(), 0, 0, 0);
    update();
}

void CaptionedLineEdit::paintEvent(QPaintEvent* event)
{
    // The base class paints first, since its background would otherwise cover the caption.
    QLineEdit::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(3, 0, captionWidth() - 3, height()), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

NumberLineEdit::NumberLineEdit(QWidget* parent) : CaptionedLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::inputRejected, this, [] { RingRefusedKeyBell(); });
}

void NumberLineEdit::settle()
{
    // An unchanged text is not written again, because setText() would clear the modified flag and
    // move the cursor.
    if (const QString settled = settledText(); settled != text()) setText(settled);
}

bool SelectsWholeTextOnFocus(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::ActiveWindowFocusReason;
}

void NumberLineEdit::focusInEvent(QFocusEvent* event)
{
    CaptionedLineEdit::focusInEvent(event);
    if (SelectsWholeTextOnFocus(event->reason())) selectAll();
}

void NumberLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A menu opened over the box leaves the user in it.
    if (event->reason() != Qt::PopupFocusReason) settle();
    // Comes after settle() because the base class can emit editingFinished here, and its slots
    // should read the settled text.
    CaptionedLineEdit::focusOutEvent(event);
}

NumberBox::NumberBox(QWidget* parent) : NumberLineEdit(parent)
{
    setValidator(new TypedNumberCheck(QString(), false, true, this));
}

QString NumberBox::settledText() const
{
    // The validator is looked up on each call, so a range check set later takes effect at once.
    if (const auto* range = qobject_cast<const QDoubleValidator*>(validator()))
        return Runtime::SettleInRange(text(), {range->bottom(), range->top(), range->decimals()}).text;
    return Runtime::GeneralNumberText(Runtime::ReadLeadingNumber(text()));
}

double NumberBox::value() const { return Runtime::ReadLeadingNumber(settledText()); }

void NumberBox::setValue(double value)
{
    setText(Runtime::GeneralNumberText(value));
    // settledText() works on the text in the box, so the value is written first and then settled:
    // with limits 0 and 10, 12 goes in and 10 stays.
    setText(settledText());
}

FormattedNumberBox::FormattedNumberBox(QWidget* parent) : NumberLineEdit(parent)
{
    setValidator(new TypedNumberCheck(QString(), true, true, this));
}

void FormattedNumberBox::setFormatString(const QString& pattern) { m_format = pattern; }

QString FormattedNumberBox::settledText() const
{
    // Typing sets the modified flag and setText() clears it, so a text already settled is not put
    // through the pattern twice.
    return isModified() ? Runtime::SettleForPattern(text(), m_format) : text();
}

double FormattedNumberBox::value() const { return Runtime::ReadLeadingNumber(settledText()); }

void FormattedNumberBox::setValue(double value)
{
    // The value read back is the one shown, not the one passed: through "0.00", 1.234 reads as
    // 1.23.
    setText(Runtime::FormatWithPattern(value, m_format).trimmed());
}
