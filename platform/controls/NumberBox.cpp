#include "NumberBox.h"

#include "LeadingNumber.h"
#include "PatternFormatter.h"

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

double NumberBox::value() const { return Runtime::ReadLeadingNumber(text()); }
void NumberBox::setValue(double value) { setText(Runtime::GeneralNumberText(value)); }

FormattedNumberBox::FormattedNumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FormattedNumberBox::setFormatString(const QString& pattern) { m_format = pattern; }

double FormattedNumberBox::value() const { return Runtime::ReadLeadingNumber(text()); }

void FormattedNumberBox::setValue(double value)
{
    setText(Runtime::FormatWithPattern(value, m_format).trimmed());
}
