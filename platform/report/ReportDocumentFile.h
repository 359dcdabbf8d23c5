#pragma once
// The report document "PrintTemp.Cid": the pages of a job with their forms inlined, in a
// versioned binary format of ours (QDataStream, big-endian):
//   "KCID" magic, format version (quint16), page count (quint32), then per page:
//   form (name, version, paper width, paper height, orientation, operations, named texts),
//   offset x, offset y, print scale, operations.
// An operation is its kind (quint8), seven qint32 values and a text; a text is its length
// in UTF-16 units (quint32) and the units.

#include "PageDisplayList.h"

#include <QList>
#include <QString>

#include <cstdint>

class QIODevice;

namespace ReportDocumentFormat {
inline constexpr quint32 Magic = 0x4B434944;  // "KCID"
inline constexpr quint16 Version = 1;
inline constexpr quint32 MaxPages = 100000;
inline constexpr quint32 MaxTextUnits = 100000;
}

// Writes the pages to the device; false when writing failed.
bool WriteReportDocument(QIODevice& device, const QList<RecordedPage>& pages);

// Reads a document; on failure returns false and says why in *error. Counts and lengths
// are checked against what the file can hold, so a damaged file cannot exhaust memory.
bool ReadReportDocument(QIODevice& device, QList<RecordedPage>* pages, QString* error = nullptr);
bool ReadReportDocumentFile(const QString& path, QList<RecordedPage>* pages, QString* error = nullptr);
