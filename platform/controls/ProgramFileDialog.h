#pragma once
// Qt's own file dialog as the program shows it, whatever the system's locale: dates written as the
// program writes them (yyyy/MM/dd HH:mm), sizes in Japanese, columns wide enough for both, each
// file type listed once by its description, and a saved name given its type's extension and the
// spelling of a file that already holds it in another letter case.

#include <QFileDialog>

class ProgramFileDialog final : public QFileDialog {
public:
    // A non-native dialog over the classic filter ("description|pattern|description|pattern").
    ProgramFileDialog(QWidget* owner, const QString& title, const QString& classicFilter);

    // A save dialog first gives the typed name the chosen type's extension (SavedFileName) and
    // then the spelling of a file that already holds that name in another letter case
    // (Runtime::FileHoldingName), so that the overwrite question and the chosen file both see the
    // file the name means.
    void accept() override;
};
