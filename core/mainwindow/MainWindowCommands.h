#pragma once
// What the main window shows and what its File menu does, apart from the window itself.
// Each command takes the name the file dialog gave (empty when the user cancelled).

#include <QString>

// The captions and button states that RefreshMainWindow puts on the window.
struct MainWindowView {
    QString caption;        // window caption
    QString dataLabel;      // lblKestruneDataFile
    QString rainfallLabel;  // lblRainfallFile
    bool dataButtons = false;     // both cmdMenu buttons
    bool rainfallButton = false;  // cmdMenuRainfallInput
};
MainWindowView ComputeMainWindowView(const QString& dataPath, const QString& rainfallPath,
                                     const QString& personalFolder);

// The preset name of a new-file dialog: the current path's folder (with its trailing "/")
// followed by pattern when the path has a folder, otherwise the path itself.
QString NewFilePresetName(const QString& currentPath, const QString& pattern);
// The preset name of the open dialog: the current data path when it names an existing file,
// otherwise the personal folder followed by "/*.DKR".
QString OpenDataPresetName(const QString& currentPath, const QString& personalFolder);

// 新規作成: copies MeasureKR.DB0 from the program folder to name and makes it current. A taken
// name (Runtime::IsFileNameTaken: a file of that name in any letter case) is refused with
// "既に同じデータファイルが有ります。"; a template that cannot be copied is reported with its
// reason. Neither changes a path.
void NewDataFileCommand(const QString& name);
// 開く: name (the dialog's file name, also when cancelled) becomes current when FileExists
// says so and its check passes; otherwise the current data path becomes empty.
void OpenDataFileCommand(const QString& name);
// 閉じる: the current data path becomes empty.
void CloseDataFileCommand();
// 雨量データ選択: the previous rainfall path comes back when name fails its check.
void ChooseRainfallFileCommand(const QString& name);
// 新規雨量ﾃﾞｰﾀ作成: as NewDataFileCommand with RainfallData.DB0; a failed check empties the path.
void NewRainfallFileCommand(const QString& name);
// ﾏｽﾀｰﾃﾞｰﾀ: the previous master path comes back when name fails its check.
void ChooseMasterFileCommand(const QString& name);
