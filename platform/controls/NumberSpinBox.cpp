/*
 * Narrows typed numbers to ASCII before Qt looks at them. Each validate and fixup override
 * rewrites its input through Runtime::AsciiNumberText and then leaves the verdict, or the repair,
 * to its Qt base class, which thus meets the same form of the text on both paths.
 */
#include "NumberSpinBox.h"

#include "LeadingNumber.h"

NumberSpinBox::NumberSpinBox(QWidget* parent) : QSpinBox(parent) {}

QValidator::State NumberSpinBox::validate(QString& input, int& pos) const
{
    // input is a reference, so the narrowed text also replaces what stands in the edit.
    input = Runtime::AsciiNumberText(input);
    return QSpinBox::validate(input, pos);
}

void NumberSpinBox::fixup(QString& input) const
{
    input = Runtime::AsciiNumberText(input);
    QSpinBox::fixup(input);
}

NumberDoubleSpinBox::NumberDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QValidator::State NumberDoubleSpinBox::validate(QString& input, int& pos) const
{
    input = Runtime::AsciiNumberText(input);
    return QDoubleSpinBox::validate(input, pos);
}

void NumberDoubleSpinBox::fixup(QString& input) const
{
    input = Runtime::AsciiNumberText(input);
    QDoubleSpinBox::fixup(input);
}

NumberValidator::NumberValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State NumberValidator::validate(QString& input, int& pos) const
{
    input = Runtime::AsciiNumberText(input);
    return QDoubleValidator::validate(input, pos);
}

void NumberValidator::fixup(QString& input) const
{
    input = Runtime::AsciiNumberText(input);
    QDoubleValidator::fixup(input);
}
