#pragma once
// The temporary outputs of a print job. They live in the writable-files folder (never a
// read-only program folder or a shared temporary folder) and each job overwrites the last.

#include <QString>

// The report document of output type 2: "PrintTemp.Cid".
QString PrintTempDocumentPath();
// The PDF file of output type 5: "PrintTemp.PDF"; the print dialogs copy it from here.
QString PrintTempPdfPath();
