#pragma once
// CAD output of the program: the DXF writer, saving into the writable-files folder and
// opening the first drawing through the document opener. Start-up installs it once.

// Makes output type 4 write DXF drawings. A drawing no program can open is reported with
// "DXFファイルを開けませんでした！" and its path; the file stays.
void InstallCadOutput();
