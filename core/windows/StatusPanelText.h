#pragma once
// The label-and-number texts of keyed status panels ("調査ID: 12", "測定No:-1").

#include <QString>
#include <cstdint>

// The panel's label (its text up to and including the first ":", or key + ":" when it has
// none) followed by the number: a blank in front of zero and positive numbers, "-" of negative.
QString ComposePanelText(const QString& currentText, const QString& key, int32_t value);

// The number after the first ":" (the whole text when there is none), read by its leading
// number and rounded halves to even; 0 when there is no number.
int32_t ParsePanelValue(const QString& text);
