/*
 * Hands the DXF writer the function that gives its output folder and a callback that opens a
 * drawing or reports the failure.
 */
#include "CadOutput.h"

#include "DocumentOpener.h"
#include "DxfCadDocument.h"
#include "FileFailureText.h"
#include "ProgramFolders.h"
#include "UiServices.h"

void InstallCadOutput() {
    InstallDxfCadDocument(&WritableFilesFolder, [](const QString& filePath) {
        if (Opener().open(filePath)) return;
        MsgBox(Runtime::FileFailureText(QStringLiteral("DXFファイルを開けませんでした！"), filePath), vbOKOnly,
               QStringLiteral("エラー"));
    });
}
