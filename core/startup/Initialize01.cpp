#include "Initialize01.h"

#include "DataBase01.h"
#include "DataBase04.h"
#include "DataBaseAccessDataKR.h"
#include "DataBaseAccessMaster.h"
#include "DataHorizon.h"
#include "DateSerial.h"
#include "FileFailureText.h"
#include "FilePaths.h"
#include "GraphTypeNames.h"
#include "InformationRecords.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"
#include "QuSub01.h"
#include "DataBaseAccessRainfall.h"
#include "RegSub01.h"
#include "DatabasePasswords.h"
#include "TakenFileNames.h"
#include "UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTime>

namespace {

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The sample of a kind in the personal folder: used as it is when it is there, also under its name
// in another letter case, otherwise copied from the program folder and checked. Empty when there
// is none to use.
QString takeSample(const QString& fileName, bool (*check)(double, double), void (*change)(const QString&)) {
    if (PersonalFolder.isEmpty()) return {};
    const QString folder = PersonalFolder + QLatin1Char('/') + SampleFolderName;
    const QString sample = folder + QLatin1Char('/') + fileName;
    if (const QString held = Runtime::FileHoldingName(sample); !held.isEmpty())
        return isFile(held) ? held : QString();
    const QString source = ProgramFolder + QLatin1Char('/') + fileName;
    if (!isFile(source)) return {};
    QDir().mkpath(folder);
    if (!CopyTemplateFile(source, sample)) return {};
    change(sample);
    if (!check(MasterInformation.FirstUpdate, MasterInformation.LastUpdate)) return {};
    return sample;
}

bool openMasterFile() {
    if (!isFile(MasterFilePath)) ChangeMasterFilePath(DefaultMasterFilePath());
    // A master whose name differs only in letter case is the master, not room for a second one.
    if (const QString held = Runtime::FileHoldingName(MasterFilePath); !held.isEmpty() && held != MasterFilePath)
        ChangeMasterFilePath(held);
    if (!QFileInfo::exists(MasterFilePath))
        CopyTemplateFile(ProgramFolder + QStringLiteral("/MasterKR.db0"), MasterFilePath);
    if (!QFileInfo::exists(MasterFilePath)) {
        MsgBox(Runtime::FileFailureText(QStringLiteral("マスターデータファイルが有りません。"), MasterFilePath), vbCritical);
        return false;
    }
    CompactIfStale(MasterFilePath, DatabasePwd);
    if (!CheckMasterFile(StartUpTime, StartUpTime)) {
        ChangeMasterFilePath(DefaultMasterFilePath());
        SaveProgramSettings();
        return false;
    }
    return true;
}

// The file of one kind: how its path is read and changed, how it is checked and what is shown
// when the set file is missing (or cannot be reached by its path), naming the file.
struct FileKind {
    const QString& path;
    void (*change)(const QString&);
    bool (*check)(double, double);
    QString sampleName;
    QString (*missingMessage)(const QString& path);
    int missingStyle;
};

// The set file when it is there and passes its check, otherwise the sample of its kind.
void openFileOfKind(const FileKind& kind) {
    if (!kind.path.isEmpty()) {
        if (isFile(kind.path)) {
            CompactIfStale(kind.path, DatabasePwd);
            if (!kind.check(MasterInformation.FirstUpdate, MasterInformation.LastUpdate)) kind.change(QString());
        } else {
            MsgBox(kind.missingMessage(kind.path), kind.missingStyle);
            kind.change(QString());
        }
    }
    if (kind.path.isEmpty()) kind.change(takeSample(kind.sampleName, kind.check, kind.change));
}

void openRainfallFile() {
    openFileOfKind({RainfallFilePath, &ChangeRainfallFilePath, &CheckRainfallFile, QStringLiteral("SampleAme.AME"),
                    [](const QString& path) {
                        return Runtime::FileFailureText(QStringLiteral("雨量データファイルが有りません。"), path);
                    },
                    vbCritical});
}

void openDataFile() {
    openFileOfKind({CurrentDataFilePath, &ChangeCurrentDataFilePath, &CheckDataFile, QStringLiteral("SampleHizumi.DKR"),
                    [](const QString& path) {
                        return QStringLiteral("観測データ[") + Runtime::MessagePath(path) +
                               QStringLiteral("]データが有りません");
                    },
                    vbOKOnly});
}

}  // namespace

bool InitializeApplication() { return InitializeApplication(QCoreApplication::applicationDirPath()); }

bool InitializeApplication(const QString& programFolder) {
    ProgramFolder = QDir(programFolder).absolutePath();
    QDir::setCurrent(ProgramFolder);
    PersonalFolder = GetSpecialFolderPath(5);
    HelpFile = ProgramFolder + QStringLiteral("/Kestrune.chm");

    LoadProgramSettings();
    SaveProgramSettings();
    StartUpTime = Runtime::NowDate();

    // Whatever a previous run left open belongs to other paths.
    CloseAllDatabases();
    if (!openMasterFile()) {
        CloseAllDatabases();
        return false;
    }
    openRainfallFile();
    openDataFile();

    InitDataHorizon();
    InitSeriesColorTable();
    InitPaletteAndSheets();
    InitGraphTypeNames();
    CloseAllDatabases();
    return true;
}

QString GetSpecialFolderPath(int folderCode) {
    QStandardPaths::StandardLocation location;
    switch (folderCode) {
    case 0: location = QStandardPaths::DesktopLocation; break;
    case 5:
    case 12: location = QStandardPaths::DocumentsLocation; break;
    case 26: location = QStandardPaths::GenericDataLocation; break;
    default: return {};
    }
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

QString TrimAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? QString() : text.left(nul);
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.contains(u'?') || path.contains(u'*')) return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}
