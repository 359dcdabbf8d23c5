#pragma once
// Spin boxes and a validator that take a number typed in full width as its ASCII twin
// ("１２" is 12), as every number box of the program does.

#include "LeadingNumber.h"

#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QSpinBox>

// A Qt box or validator whose typed text is narrowed in place before Base checks it.
template <class Base>
class AsciiTyped : public Base
{
public:
    using Base::Base;
    QValidator::State validate(QString& input, int& pos) const override
    {
        input = Runtime::AsciiNumberText(input);
        return Base::validate(input, pos);
    }
    void fixup(QString& input) const override
    {
        input = Runtime::AsciiNumberText(input);
        Base::fixup(input);
    }
};

using NumberSpinBox = AsciiTyped<QSpinBox>;
using NumberDoubleSpinBox = AsciiTyped<QDoubleSpinBox>;
// A range check for a line edit: NumberValidator(bottom, top, decimals, parent).
using NumberValidator = AsciiTyped<QDoubleValidator>;
