#include "NumberBox.h"

#include <QPainter>

#include "LeadingNumber.h"
#include "PatternFormatter.h"

CaptionedLineEdit::CaptionedLineEdit(QWidget* parent) : QLineEdit(parent) {}

int CaptionedLineEdit::captionWidth() const
{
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
    QLineEdit::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(3, 0, captionWidth() - 3, height()), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

NumberBox::NumberBox(QWidget* parent) : CaptionedLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

double NumberBox::value() const { return Runtime::ReadLeadingNumber(text()); }
void NumberBox::setValue(double value) { setText(Runtime::GeneralNumberText(value)); }

FormattedNumberBox::FormattedNumberBox(QWidget* parent) : CaptionedLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FormattedNumberBox::setFormatString(const QString& pattern) { m_format = pattern; }

double FormattedNumberBox::value() const { return Runtime::ReadLeadingNumber(text()); }

void FormattedNumberBox::setValue(double value)
{
    setText(Runtime::FormatWithPattern(value, m_format).trimmed());
}
