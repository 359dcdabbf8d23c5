#pragma once
// Text boxes for numbers: NumberBox holds a Double value, kept within the range of its range
// check when it has one; FormattedNumberBox shows its value through a number pattern such as
// "######0.00" (its FormatString) and takes the markers "NP" and "－" as well. Both may carry their
// caption at their left, inside the box.

#include <QLineEdit>

class CaptionedLineEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
public:
    explicit CaptionedLineEdit(QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int captionWidth() const;
    QString m_caption;
};

// Whether a number box that gets the focus for this reason selects its whole text, so that typing
// replaces it, as the desktop's number boxes do: entered by Tab or Shift+Tab, by its shortcut, or
// holding the focus as its window opens or comes back. A click keeps the click's cursor place.
bool SelectsWholeTextOnFocus(Qt::FocusReason reason);

// What every number box does with the keyboard: it selects its whole text as
// SelectsWholeTextOnFocus says; a key it refuses (a letter, a comma) leaves the text as it was and
// rings the bell; and when it is left, or a command acts while it holds the focus
// (SettleBeforeCommands.h), it shows settledText(), the text whose value the program reads from it.
class NumberLineEdit : public CaptionedLineEdit {
    Q_OBJECT
public:
    explicit NumberLineEdit(QWidget* parent = nullptr);
    // The text the box shows once it is left (see NumberBox and FormattedNumberBox).
    virtual QString settledText() const = 0;
    // Shows settledText(), as leaving the box does.
    void settle();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class NumberBox : public NumberLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
public:
    explicit NumberBox(QWidget* parent = nullptr);
    // The value of settledText(): so the value read is the number the box shows once left.
    double value() const;
    // Shows the value as settledText() would show it.
    void setValue(double value);
    // With a range check (a QDoubleValidator), the typed number kept within its limits and shown
    // with its decimals (Runtime::SettleInRange). Without one, the typed number in the general
    // number text; a blank box shows the 0 it gives. It takes no markers.
    QString settledText() const override;
};

class FormattedNumberBox : public NumberLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString FormatString READ formatString WRITE setFormatString)
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    explicit FormattedNumberBox(QWidget* parent = nullptr);

    QString formatString() const { return m_format; }
    void setFormatString(const QString& pattern);
    // The leading number of settledText(); 0 when it has none.
    double value() const;
    // Shows the value through the pattern (the general number text when there is none).
    void setValue(double value);
    // A text the user typed, through the pattern as Runtime::SettleForPattern settles it (a blank
    // box stays blank, "NP" and "－" stay the markers, a number shows through the pattern); a text
    // the program wrote stays as it is.
    QString settledText() const override;

private:
    QString m_format;
};
