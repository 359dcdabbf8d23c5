#pragma once
// The file dialogs of the main window's File menu. Filters are written the classic way
// ("description|pattern|description|pattern"); matching ignores case, as the patterns do on
// the platform the files come from.

#include "FileTypeFilters.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct FileDialogRequest {
    QString title;
    QString filter;      // "歪み観測ファイル(*.DKR)|*.DKR|すべてのﾌｧｲﾙ (*.*)|*.*"
    QString presetName;  // a file name, or a folder followed by a wildcard pattern
    bool save = false;           // a save dialog; a typed name gets the chosen type's extension
    bool fileMustExist = false;  // an open dialog that accepts only existing files
    bool confirmOverwrite = false;  // a save dialog that asks before an existing file is chosen
};

// Answers the chosen name, or an empty text when the user cancelled.
using FileDialogRunner = std::function<QString(QWidget* owner, const FileDialogRequest& request)>;

// Tests install a runner of their own; null brings back the Qt dialog.
void SetFileDialogRunner(FileDialogRunner runner);
QString RunFileDialog(QWidget* owner, const FileDialogRequest& request);
