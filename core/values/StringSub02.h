#pragma once
// Counting the lines and the fields of pasted text.

#include <QString>
#include <cstdint>

// Line ends of the text, a missing last one counted (CR LF counts once, a lone CR or LF once);
// an empty text is one line.
int32_t CountTextLines(const QString& text);
// Tab-separated fields of the first line; 0 when the first line is empty.
int32_t CountFirstLineFields(const QString& text);
