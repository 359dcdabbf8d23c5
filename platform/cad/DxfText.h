#pragma once
// Texts as a DXF file of the Japanese code page holds them: one line of CP932 bytes that
// prints as it was typed.

#include <QByteArray>
#include <QString>

// The character written for one that the code page lacks: the geta mark "〓".
inline constexpr char16_t DxfMissingCharacter = u'〓';

// Control characters (line breaks and tabs among them) become blanks, a "%" of a "%%" run is
// written as "%%%" so that no special-character code forms, a "^" as "^ " so that it reads
// back as a caret and not as a control character, characters CP932 lacks become
// DxfMissingCharacter, and the bytes are cut at a character boundary to the 255 an R12
// reader takes.
QByteArray DxfTextBytes(const QString& text);

// A table name (layer, style, block) in CP932, with the characters DXF names forbid
// (< > / \ " : ; ? * | = ' and control characters) replaced by "_".
QByteArray DxfNameBytes(const QString& name);
