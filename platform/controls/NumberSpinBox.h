#pragma once
// Spin boxes and a range check for a line edit that keep to one rule with every number box of
// the program: a number typed in full width is taken as its ASCII twin ("１２" is 12), and a text
// that is not yet a value in range is settled as Runtime::SettleInRange settles it (the nearest
// limit, shown with the box's decimals; an empty text gives the limit nearest to 0). The spin
// boxes ring the bell for a key they refuse (a letter, a comma) and select their text as a NumberBox
// does; a command that acts while one holds the focus finds it settled (SettleBeforeCommands.h).

#include "LeadingNumber.h"
#include "NumberBox.h"
#include "RefusedKeyBell.h"
#include "SettledNumber.h"

#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>

// The limits and decimals of each kind of ranged Qt box.
inline Runtime::NumberRange RangeOf(const QSpinBox& box) { return {double(box.minimum()), double(box.maximum()), 0}; }
inline Runtime::NumberRange RangeOf(const QDoubleSpinBox& box) { return {box.minimum(), box.maximum(), box.decimals()}; }
inline Runtime::NumberRange RangeOf(const QDoubleValidator& check) { return {check.bottom(), check.top(), check.decimals()}; }

// A Qt box or validator whose typed text is narrowed in place before Base checks it, and whose
// fix-up (what Qt asks of a text that is not acceptable when the box is left or Enter is pressed)
// is the settled number.
template <class Base>
class AsciiTyped : public Base
{
public:
    using Base::Base;
    QValidator::State validate(QString& input, int& pos) const override
    {
        input = Runtime::AsciiNumberText(input);
        // Whatever the locale groups digits with, a comma would change the number read ("2,5" is 2).
        if (input.contains(QLatin1Char(','))) return QValidator::Invalid;
        return Base::validate(input, pos);
    }
    void fixup(QString& input) const override
    {
        input = Runtime::SettleInRange(input, RangeOf(*this)).text;
    }
};

// A spin box that, left with a text out of its range, takes the nearest limit (not its previous
// value), rings the bell for a key it refuses, and selects its whole text as every number box
// does (SelectsWholeTextOnFocus). In a window of the program the mouse wheel steps it only while it
// holds the focus (StrayWheel.h).
template <class SpinBox>
class RangedSpinBox : public AsciiTyped<SpinBox>
{
public:
    explicit RangedSpinBox(QWidget* parent = nullptr) : AsciiTyped<SpinBox>(parent)
    {
        this->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        QObject::connect(this->lineEdit(), &QLineEdit::inputRejected, this, [] { RingRefusedKeyBell(); });
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        AsciiTyped<SpinBox>::focusInEvent(event);
        if (SelectsWholeTextOnFocus(event->reason())) this->selectAll();
    }
};

using NumberSpinBox = RangedSpinBox<QSpinBox>;
using NumberDoubleSpinBox = RangedSpinBox<QDoubleSpinBox>;
// A range check for a line edit: NumberValidator(bottom, top, decimals, parent).
using NumberValidator = AsciiTyped<QDoubleValidator>;
