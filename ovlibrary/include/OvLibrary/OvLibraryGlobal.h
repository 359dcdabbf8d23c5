#pragma once
// Export macro and identity of the OvLibrary class library.

#include <QtCore/qglobal.h>

#if defined(OVLIBRARY_BUILD)
#  define OVLIBRARY_EXPORT Q_DECL_EXPORT
#else
#  define OVLIBRARY_EXPORT Q_DECL_IMPORT
#endif

namespace OvLibrary {

// The caption of the library's message boxes.
inline constexpr char LibraryTitle[] = "OvLibrary";
// Type library identity, kept for callers that record it.
inline constexpr char TypeLibraryId[] = "{E5421384-F8E9-4294-AA22-3BE2F63C7EF5}";
inline constexpr char TypeLibraryVersion[] = "1.0";

} // namespace OvLibrary
