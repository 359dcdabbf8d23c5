/*
 * Sends each file dialog request to an installed runner if there is one, otherwise to a Qt dialog
 * set up from the request.
 */
#include "FileDialogs.h"

#include "ProgramFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Created on first use and shared by SetFileDialogRunner and RunFileDialog; an empty function
// selects the Qt dialog.
FileDialogRunner& installedRunner() {
    static FileDialogRunner runner;
    return runner;
}

QString runQtDialog(QWidget* owner, const FileDialogRequest& request) {
    ProgramFileDialog dialog(owner, request.title, request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QFileInfo preset(request.presetName);
    if (!request.presetName.isEmpty()) {
        if (preset.absoluteDir().exists()) dialog.setDirectory(preset.absolutePath());
        if (!preset.fileName().contains(u'*') && !preset.fileName().contains(u'?'))
            dialog.selectFile(preset.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void SetFileDialogRunner(FileDialogRunner runner) { installedRunner() = std::move(runner); }

QString RunFileDialog(QWidget* owner, const FileDialogRequest& request) {
    if (installedRunner()) return installedRunner()(owner, request);
    return runQtDialog(owner, request);
}
