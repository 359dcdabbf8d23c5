#pragma once
// Spin boxes and a validator that take a number typed in full width as its ASCII twin
// ("１２" is 12), as every number box of the program does.

#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QSpinBox>

class NumberSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit NumberSpinBox(QWidget* parent = nullptr);

protected:
    // Narrows the typed text in place, then checks it as a plain spin box does.
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

class NumberDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit NumberDoubleSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

// A range check for a line edit that narrows the typed text in place before checking it.
class NumberValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    NumberValidator(double bottom, double top, int decimals, QObject* parent = nullptr);
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
