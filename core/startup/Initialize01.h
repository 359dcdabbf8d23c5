#pragma once
// The initialisation of the program: folders, settings, the three database files (with the
// sample files on a first start), the program-wide date window and tables. Also the small
// folder and file helpers start-up and the main window share.

#include "ValueMarkers.h"

#include <QString>
#include <type_traits>

// The program's help collection, set by start-up: "Kestrune.chm" in the program folder.
inline QString HelpFile;

// The folder of samples inside the personal folder.
inline const QString SampleFolderName = QStringLiteral("Data_Kestrune");

// Runs once at start-up with the executable's folder as the program folder. False when the
// program must end (no usable master file; the message has been shown).
bool InitializeApplication();
bool InitializeApplication(const QString& programFolder);

// The path of a special folder: 5 (also 12) the user's documents, 0 the desktop, 26 the
// per-user application data. Empty for any other code or when the system names none.
QString GetSpecialFolderPath(int folderCode);

// The text before its first NUL; a text without NUL gives the empty text.
QString TrimAtNul(const QString& text);

// False for an empty path and a path with "?" or "*"; otherwise true when a file of that name
// exists that is neither hidden nor a folder.
bool FileExists(const QString& path);

// Sets every element of a Double array of 1, 2 or 3 dimensions (nested containers, as many
// levels as dimensions says) to MissingValue; any other number of dimensions does nothing.
template <typename Array>
void FillMissing(Array& values, int dimensions);

// ---- implementation of the template ----
namespace fill_missing_detail {
template <typename T>
void fill(T& value, int levels) {
    if constexpr (std::is_same_v<T, double>) {
        if (levels == 0) value = MissingValue;
    } else {
        if (levels <= 0) return;
        for (auto& element : value) fill(element, levels - 1);
    }
}
}  // namespace fill_missing_detail

template <typename Array>
void FillMissing(Array& values, int dimensions) {
    if (dimensions < 1 || dimensions > 3) return;
    fill_missing_detail::fill(values, dimensions);
}
