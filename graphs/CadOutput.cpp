#include "CadOutput.h"

#include "DocumentOpener.h"
#include "DxfCadDocument.h"
#include "ProgramFolders.h"
#include "UiServices.h"

#include <QDir>

void InstallCadOutput() {
    InstallDxfCadDocument(&WritableFilesFolder, [](const QString& filePath) {
        if (Opener().open(filePath)) return;
        MsgBox(QStringLiteral("DXFファイルを開けませんでした！") + QLatin1Char('\n') +
                   QDir::toNativeSeparators(filePath),
               vbOKOnly, QStringLiteral("エラー"));
    });
}
