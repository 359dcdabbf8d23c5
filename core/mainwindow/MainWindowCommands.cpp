/*
 * Computes the main window's captions and button states and carries out its file commands. Given a
 * name, a command closes the databases, changes the current path and then runs the check for that
 * kind of file. New files are first copied from a template by a shared helper. A failed check
 * clears the path for data files and new rainfall files, while the rainfall and master choices
 * restore the previous path.
 */
#include "MainWindowCommands.h"

#include "DataBase01.h"
#include "DataBaseAccessDataKR.h"
#include "DataBaseAccessMaster.h"
#include "DisplayPath.h"
#include "FileFailureText.h"
#include "FilePaths.h"
#include "Initialize01.h"
#include "InformationRecords.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "DataBaseAccessRainfall.h"
#include "TakenFileNames.h"
#include "UiServices.h"

#include <QFileInfo>

MainWindowView ComputeMainWindowView(const QString& dataPath, const QString& rainfallPath,
                                     const QString& personalFolder) {
    MainWindowView view;
    view.caption = QStringLiteral("ひずみ観測データ処理 ");
    view.dataLabel = QStringLiteral("測定データファイル:");
    // isFile is false for a folder or a vanished file, so those count as no data and dataButtons
    // keeps its default false.
    if (!dataPath.isEmpty() && QFileInfo(dataPath).isFile()) {
        view.dataButtons = true;
        const QString shown = QStringLiteral("[") + DisplayPath(dataPath, personalFolder) + QStringLiteral("]");
        view.caption += shown;
        view.dataLabel += shown;
    } else {
        view.caption += QStringLiteral("[データ無]");
        view.dataLabel += QStringLiteral("[データ無]");
    }
    view.rainfallLabel = QStringLiteral("雨量データファイル：");
    if (rainfallPath.isEmpty() || !QFileInfo(rainfallPath).isFile()) {
        view.rainfallLabel += QStringLiteral("[データ無]");
    } else {
        view.rainfallButton = true;
        view.rainfallLabel += QStringLiteral("[") + DisplayPath(rainfallPath, personalFolder) + QStringLiteral("]");
    }
    return view;
}

QString NewFilePresetName(const QString& currentPath, const QString& pattern) {
    const qsizetype slash = currentPath.lastIndexOf(u'/');
    return slash < 0 ? currentPath : currentPath.left(slash + 1) + pattern;
}

QString OpenDataPresetName(const QString& currentPath, const QString& personalFolder) {
    if (!currentPath.isEmpty() && QFileInfo(currentPath).isFile()) return currentPath;
    return personalFolder + QStringLiteral("/*.DKR");
}

namespace {

// Copies the template of a new file; false (with its message shown) when the name is taken, also
// by a file whose name differs only in letter case, or the copy cannot be made.
bool createFromTemplate(const QString& templateName, const QString& name) {
    if (Runtime::IsFileNameTaken(name)) {
        MsgBox(QStringLiteral("既に同じデータファイルが有ります。"), vbExclamation, QStringLiteral("警告"));
        return false;
    }
    QString reason;
    if (!CopyTemplateFile(ProgramFolder + QLatin1Char('/') + templateName, name, &reason)) {
        MsgBox(Runtime::FileFailureText(QStringLiteral("データファイルを作成できません。"), name, reason), vbExclamation,
               QStringLiteral("警告"));
        return false;
    }
    return true;
}

// A new file of a kind from its template, made current and checked; a failed check leaves no
// current file of that kind.
void createCurrentFile(const QString& templateName, const QString& name, void (*change)(const QString&),
                       bool (*check)(double, double)) {
    if (name.isEmpty()) return;
    CloseAllDatabases();
    if (!createFromTemplate(templateName, name)) return;
    // The check is given no file name, only two update values, so the new path has to be current
    // before it runs.
    change(name);
    if (!check(MasterInformation.FirstUpdate, MasterInformation.LastUpdate)) change(QString());
}

}  // namespace

void NewDataFileCommand(const QString& name) {
    createCurrentFile(QStringLiteral("MeasureKR.DB0"), name, &ChangeCurrentDataFilePath, &CheckDataFile);
}

void OpenDataFileCommand(const QString& name) {
    CloseAllDatabases();
    // An empty name does not return early here, unlike in the other commands that take one, so a
    // cancelled dialog also goes through this test after the databases are closed.
    if (!FileExists(name)) {
        ChangeCurrentDataFilePath(QString());
        return;
    }
    ChangeCurrentDataFilePath(name);
    if (!CheckDataFile(MasterInformation.FirstUpdate, MasterInformation.LastUpdate))
        ChangeCurrentDataFilePath(QString());
}

void CloseDataFileCommand() { ChangeCurrentDataFilePath(QString()); }

void ChooseRainfallFileCommand(const QString& name) {
    if (name.isEmpty()) return;
    CloseAllDatabases();
    // Saved before the path changes, for the case that the check fails.
    const QString previous = RainfallFilePath;
    ChangeRainfallFilePath(name);
    if (!CheckRainfallFile(MasterInformation.FirstUpdate, MasterInformation.LastUpdate))
        ChangeRainfallFilePath(previous);
}

void NewRainfallFileCommand(const QString& name) {
    createCurrentFile(QStringLiteral("RainfallData.DB0"), name, &ChangeRainfallFilePath, &CheckRainfallFile);
}

void ChooseMasterFileCommand(const QString& name) {
    if (name.isEmpty()) return;
    CloseAllDatabases();
    const QString previous = MasterFilePath;
    ChangeMasterFilePath(name);
    // Here the new master is checked against the data file's update values; the data and rainfall
    // checks use the master's.
    if (!CheckMasterFile(DataInformation.FirstUpdate, DataInformation.LastUpdate)) ChangeMasterFilePath(previous);
}
