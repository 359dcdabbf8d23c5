/*
 * Checks how the program's settings travel between global variables and the settings store:
 * LoadProgramSettings fills the globals, SaveProgramSettings writes them out, and the registry
 * functions look at or plant the stored texts in between. The fixture gives each test an empty
 * store, but the globals live on from test to test, so a test sets or loads what it relies on.
 * Other tests spoil the store file or block its folder to see the error box, or store texts around
 * the length limit.
 */
#include "DatabasePasswords.h"
#include "ProgramSettings.h"
#include "RecordingUi.h"
#include "RegSub01.h"
#include "RegistryStore.h"
#include "TempSettingsStore.h"

#include <QFile>

namespace {

const QString SettingsKey = QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\Settings");

// Sorted, so that comparisons do not depend on the order in which the store lists its values.
QStringList storedNames(const QString& key) {
    QStringList names = kreg::RegistryStore(kreg::Hive::LocalMachine).ValueNames(key);
    names.sort();
    return names;
}

using ProgramSettingsTest = TempSettingsStore;

}  // namespace

TEST_F(ProgramSettingsTest, FirstStartWritesTheDefaultsAndNoPaths) {
    // Values other than the defaults, so the checks after the load show that it overwrites the
    // globals even when the store holds nothing.
    MasterFilePath = QStringLiteral("left over");
    InputDigits = 0;
    RoundComputedValues = true;
    LoadProgramSettings();
    EXPECT_EQ(MasterFilePath, QString());
    EXPECT_EQ(InputDigits, 2);
    EXPECT_EQ(ComputedDigits, 3);
    EXPECT_FALSE(RoundComputedValues);
    SaveProgramSettings();

    // The whole list of names is compared, which also shows that an empty path is not written as
    // an empty value.
    EXPECT_EQ(storedNames(SettingsKey),
              (QStringList{QStringLiteral("小数桁数_入力"), QStringLiteral("小数桁数_計算"), QStringLiteral("計算方法")}));
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("小数桁数_入力"), {}), u"2");
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("小数桁数_計算"), {}), u"3");
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("計算方法"), {}), u"False");
}

TEST_F(ProgramSettingsTest, PathsRoundTripAndEmptyPathsAreRemoved) {
    LoadProgramSettings();
    MasterFilePath = QStringLiteral("/data/MasterKR.MKR");
    CurrentDataFilePath = QStringLiteral("/data/観測.DKR");
    SaveProgramSettings();
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("マスタートデータファイル"), {}),
              MasterFilePath);
    // The first save stored no value under this name, so store something there first if the
    // removal itself is to be tested: here the path set above was saved, and the save with an
    // empty path must delete it.
    CurrentDataFilePath.clear();
    SaveProgramSettings();
    EXPECT_FALSE(storedNames(SettingsKey).contains(QStringLiteral("カレントデータファイル")));
    // Emptied in memory only, without a save, so the path found after the load can only have come
    // from the store.
    MasterFilePath.clear();
    LoadProgramSettings();
    EXPECT_EQ(MasterFilePath, QStringLiteral("/data/MasterKR.MKR"));
    EXPECT_EQ(CurrentDataFilePath, QString());
}

TEST_F(ProgramSettingsTest, StoredTextsReadAsIntegersAndBooleans) {
    struct Case { const char* digits; int16_t expected; const char* rounding; bool round; };
    // Texts that are no number, and 99999, which does not fit an int16_t, give the default 2;
    // blanks around a number are ignored. The row with 2.5 expects 2 as well, so it does not tell
    // a cut-off fraction from the default. For the rounding, True in either letter case and -1
    // count as true, while yes, 0 and an empty text count as false.
    const Case cases[] = {
        {"", 2, "", false},     {"4", 4, "True", true},   {"abc", 2, "yes", false},
        {" 1 ", 1, "true", true}, {"2.5", 2, "0", false}, {"99999", 2, "-1", true},
    };
    for (const Case& c : cases) {
        SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("小数桁数_入力"),
                           QString::fromUtf8(c.digits));
        SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("計算方法"),
                           QString::fromUtf8(c.rounding));
        LoadProgramSettings();
        EXPECT_EQ(InputDigits, c.expected) << c.digits;
        EXPECT_EQ(RoundComputedValues, c.round) << c.rounding;
    }
}

TEST_F(ProgramSettingsTest, PasswordsAreSettingsThatTheProgramNeverWrites) {
    LoadProgramSettings();
    EXPECT_EQ(DatabasePwd, QStringLiteral("Lumo"));
    EXPECT_EQ(CompactRetryPwd, QStringLiteral("qermo"));
    SaveProgramSettings();
    // The defaults are in use at this point, yet the save leaves no trace of them in the store.
    EXPECT_TRUE(storedNames(QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\Database")).isEmpty());

    SaveRegistryString(ApplicationTitle, QStringLiteral("Database"), QStringLiteral("DatabasePwd"), QStringLiteral("s3cret"));
    LoadProgramSettings();
    EXPECT_EQ(DatabasePwd, QStringLiteral("s3cret"));
    // A stored value replaces only the password of its own name; the other keeps its default.
    EXPECT_EQ(CompactRetryPwd, QStringLiteral("qermo"));
    // The global outlives this test, so it is put back for tests that run later in the same
    // process.
    DatabasePwd = DefaultDatabasePwd;
}

TEST_F(ProgramSettingsTest, AnUnreadableStoreIsReportedAndKept) {
    const QString file = kreg::RegistryStore(kreg::Hive::LocalMachine).FilePath();
    // Nothing has been saved yet, so the store's folder is made by hand before the file is planted
    // in it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a hive");
    f.close();

    RecordingUi ui;
    EXPECT_FALSE(SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("レジストリエラーSave2\n") + file});
    EXPECT_EQ(ui.boxes.value(0).style, vbOKOnly);
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("d")), u"d");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failed save must leave the file's bytes as they were; starting a new store over an
    // unreadable one would lose its contents.
    EXPECT_EQ(f.readAll(), QByteArray("not a hive"));
}

TEST_F(ProgramSettingsTest, AStoreThatCannotBeWrittenIsReportedAsOneThatCannotBeOpened) {
    // A file where the store's folder should be: no hive can be written there.
    const QString folder = QFileInfo(kreg::RegistryStore(kreg::Hive::LocalMachine).FilePath()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QString failed = QStringLiteral("レジストリエラーSave2\n") + kreg::RegistryStore(kreg::Hive::LocalMachine).FilePath();
    RecordingUi ui;
    EXPECT_FALSE(SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_EQ(ui.texts(), QStringList{failed});
    ui.boxes.clear();
    SaveProgramSettings();  // every write of the settings goes the same way
    // Needed before the next comparison: with no box at all, an empty list would equal a list of
    // zero expected texts.
    EXPECT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts(), QStringList(ui.texts().size(), failed));
}

TEST_F(ProgramSettingsTest, ValuesBeyondAnyPathReadAsMissing) {
    // The limit lies between the two lengths tried: 4096 letters read as missing and give the
    // default, 4095 come back whole.
    const QString longText(4096, QLatin1Char('a'));
    SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), longText);
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("d")), u"d");
    SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), longText.left(4095));
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("x"), {}).size(), 4095);
}

TEST_F(ProgramSettingsTest, AFilePathOfJapaneseFoldersBeyondAThousandBytesIsKept) {
    // One folder name with its slash is 10 characters but 28 bytes in UTF-8, so the loop stops at
    // 108 of them, 3024 bytes. With the file name the path has 3041 bytes in 1089 characters.
    QString path;
    while (path.toUtf8().size() < 3000) path += QStringLiteral("/地すべり観測データ");
    path += QStringLiteral("/赤谷地区.DKR");
    CurrentDataFilePath = path;
    SaveProgramSettings();
    CurrentDataFilePath.clear();
    LoadProgramSettings();
    EXPECT_EQ(CurrentDataFilePath, path);
}

// A kept path longer than the system reaches is read whole, so that start-up can say the file
// cannot be found; other values that long still read as missing.
TEST_F(ProgramSettingsTest, AFilePathBeyondAnyPathTheSystemOpensIsReadWhole) {
    // 150 folder names make exactly 4200 bytes, and the file name brings the path to 4217 bytes in
    // 1509 characters.
    QString path;
    while (path.toUtf8().size() < 4200) path += QStringLiteral("/地すべり観測データ");
    path += QStringLiteral("/赤谷地区.DKR");
    for (const char* name : {"マスタートデータファイル", "雨量データファイル", "カレントデータファイル"})
        SaveRegistryString(ApplicationTitle, QStringLiteral("Settings"), QString::fromUtf8(name), path);
    LoadProgramSettings();
    EXPECT_EQ(MasterFilePath, path);
    EXPECT_EQ(RainfallFilePath, path);
    EXPECT_EQ(CurrentDataFilePath, path);
    // The same stored value is missing for GetRegistryString, so the load must not read paths
    // under that function's limit. The limit is not one of characters either: 1509 are refused
    // here, while 4095 plain letters are accepted in the test further up.
    EXPECT_EQ(GetRegistryString(ApplicationTitle, QStringLiteral("Settings"), QStringLiteral("カレントデータファイル"),
                                QStringLiteral("d")),
              u"d");
}
