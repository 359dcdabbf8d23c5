#pragma once
// Text boxes for numbers: NumberBox holds a Double value; FormattedNumberBox shows its value
// through a number pattern such as "######0.00" (its FormatString) and keeps the typed text.
// Both may carry their caption at their left, inside the box.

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

class NumberBox : public CaptionedLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
public:
    explicit NumberBox(QWidget* parent = nullptr);
    // The leading number of the text; 0 when it has none.
    double value() const;
    void setValue(double value);
};

class FormattedNumberBox : public CaptionedLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString FormatString READ formatString WRITE setFormatString)
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    explicit FormattedNumberBox(QWidget* parent = nullptr);

    QString formatString() const { return m_format; }
    void setFormatString(const QString& pattern);
    double value() const;
    // Shows the value through the pattern (the general number text when there is none).
    void setValue(double value);

private:
    QString m_format;
};
