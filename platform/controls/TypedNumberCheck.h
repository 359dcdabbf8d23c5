#pragma once
// The check by which every number box and number cell takes typed keys: a key that would leave a
// text the rule does not take is refused (the box or cell rings the bell for it), and a typed text
// settles, once left, to what the program reads from it. One rule for boxes and cells alike.

#include "SettledNumber.h"

#include <QValidator>

class TypedNumberCheck final : public QValidator {
public:
    // Numbers on their way (Runtime::IsTypedNumberText), with the markers blank, "NP" and "－" where
    // withMarkers and negative numbers where withNegatives; a typed text settles through the pattern
    // (Runtime::SettleForPattern).
    TypedNumberCheck(const QString& pattern, bool withMarkers, bool withNegatives, QObject* parent);
    // Whole numbers within the range (Runtime::IsTypedWholeNumberText); a typed text settles to the
    // number kept within it (Runtime::SettleInRange: a blank text gives the limit nearest to 0).
    TypedNumberCheck(const Runtime::NumberRange& wholeRange, QObject* parent);

    State validate(QString& input, int& pos) const override;
    // What a typed text shows once it is left.
    QString settled(const QString& typed) const;
    // The text the program wrote where the check stands guard (a cell's own text, which may be in
    // a form no key would type, "1E-05"): taken as it stands, so that the keys typed over it are
    // checked from the first on.
    void setWrittenText(const QString& text) { m_written = text; }

private:
    bool m_whole = false;
    bool m_markers = false;
    bool m_negatives = true;
    QString m_pattern;
    Runtime::NumberRange m_range;
    QString m_written;
};
