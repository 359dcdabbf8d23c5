#pragma once
// Report form files (*.crf): a UTF-8 text of our own, one operation per line. The format
// is described in FORMS.md beside this file.

#include "PageDisplayList.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace FormFileLimits {
inline constexpr qint64 MaxFileBytes = 1 << 20;
inline constexpr int MaxLineChars = 4096;
inline constexpr int MaxOps = 100000;        // after repeats are expanded
inline constexpr int MaxRepeatCount = 2000;
inline constexpr int MaxRepeatDepth = 4;
inline constexpr int MaxTextObjects = 2000;
inline constexpr int MaxTextChars = 1000;
inline constexpr int MaxNameChars = 64;
inline constexpr double MaxCoordMm = 29999;  // the control's coordinate range
inline constexpr double MaxPaperMm = 5000;
inline constexpr int Version = 1;
}

// Reads a form from its text; on failure returns nothing and says why in *error
// (with the line number).
std::optional<FormDefinition> ParseFormText(const QByteArray& utf8, QString* error = nullptr);

// Reads a form file. A relative picture path is taken from the form's folder.
std::optional<FormDefinition> LoadFormFile(const QString& path, QString* error = nullptr);
