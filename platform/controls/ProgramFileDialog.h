#pragma once
// Qt's own file dialog as the program shows it, whatever the system's locale: dates written as the
// program writes them (yyyy/MM/dd HH:mm), sizes in Japanese, columns wide enough for both, each
// file type listed once by its description, a saved name given its type's extension, and a typed
// name given the spelling of a file that holds it in another letter case, as a file system that
// ignores letter case finds the file.

#include <QFileDialog>

class ProgramFileDialog final : public QFileDialog {
public:
    // A non-native dialog over the classic filter ("description|pattern|description|pattern").
    ProgramFileDialog(QWidget* owner, const QString& title, const QString& classicFilter);

    // A save dialog first gives the typed name the chosen type's extension (SavedFileName). Then
    // the name takes the spelling of a file that holds it in another letter case
    // (Runtime::FileHoldingName), so that an open dialog opens that file when no file has the
    // name as typed, and a save dialog's overwrite question and chosen file both see the file the
    // name means.
    void accept() override;
};
