#include "FileDialogs.h"

#include "ProgramFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FileDialogRunner& installedRunner() {
    static FileDialogRunner runner;
    return runner;
}

QString runQtDialog(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    const QFileInfo preset(request.presetName);
    if (!request.presetName.isEmpty()) {
        if (preset.absoluteDir().exists()) dialog.setDirectory(preset.absolutePath());
        if (!preset.fileName().contains(u'*') && !preset.fileName().contains(u'?'))
            dialog.selectFile(preset.fileName());
    }
    DressFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void SetFileDialogRunner(FileDialogRunner runner) { installedRunner() = std::move(runner); }

QString RunFileDialog(QWidget* owner, const FileDialogRequest& request) {
    if (installedRunner()) return installedRunner()(owner, request);
    return runQtDialog(owner, request);
}

QStringList QtNameFilters(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& written : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            // "*.*" means every file, also one without an extension, as it did where the
            // filters come from; here it would leave out names without a dot.
            const QString pattern = written == QStringLiteral("*.*") ? QStringLiteral("*") : written;
            for (const QString& p : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(p)) patterns << p;
        }
        // The description is shown as written; the patterns Qt matches follow in brackets.
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')');
    }
    return filters;
}
