/*
 * Checks how CRegistry saves, reads and deletes settings by comparing its answers with what
 * kreg::RegistryStore finds in the same hive. The fixture gives the test a temporary folder
 * through XDG_CONFIG_HOME, which both sides follow, so a value written through one can be read
 * through the other. The later tests damage the hive file, block its folder or let several
 * processes write into it at once. The variable must be set before a store or a CRegistry is used,
 * since the hive path depends on it.
 */
#include "OvLibrary/CRegistry.h"
#include "RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <ostream>

#include <unistd.h>

using namespace OvLibrary;

namespace {

// Where a CRegistry with no application chosen keeps its section Settings. "Nothing" stands in the
// place of the application name; once a test chooses "App", that part of the path becomes App.
const QString UserSection = QStringLiteral("SOFTWARE\\Orvalde\\Nothing\\Settings");

// Points the settings store at a folder of this test only.
class RegistryClass : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The variable belongs to the whole process, so its old value is kept for TearDown;
        // otherwise later tests would inherit a folder that is already deleted.
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    static kreg::RegistryStore user() { return kreg::RegistryStore(kreg::Hive::CurrentUser); }
    static kreg::RegistryStore machine() { return kreg::RegistryStore(kreg::Hive::LocalMachine); }

    // Reads past CRegistry, straight from the store, to show in which hive and key a value really
    // landed. Any status but Ok gives "<missing>". The value must be text: std::get throws for a
    // number or bytes.
    static QString stored(const kreg::RegistryStore& store, const QString& key, const QString& name)
    {
        kreg::RegistryValue value;
        if (store.QueryValue(key, name, &value) != kreg::Status::Ok)
            return QStringLiteral("<missing>");
        return std::get<QString>(value);
    }

    QTemporaryDir folder;
    QByteArray saved;
};

TEST_F(RegistryClass, ANewObjectWorksInTheUserHiveUnderNothing)
{
    CRegistry registry;
    EXPECT_TRUE(registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("v")));
    EXPECT_EQ(stored(user(), UserSection, QStringLiteral("Key")), QStringLiteral("v"));
    // The machine hive is looked at too, because a save that wrote into both hives would pass the
    // check before this one.
    EXPECT_EQ(machine().OpenKey(UserSection), kreg::Status::NotFound);
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Settings"), QStringLiteral("Key")), QStringLiteral("v"));
}

TEST_F(RegistryClass, TextKeepsEveryCharacter)
{
    CRegistry registry;
    // The sample mixes characters that a legacy code page may lose, half-width kana, and an emoji
    // that takes two UTF-16 units. Section and value name are Japanese as well, so keys are tested
    // along with data.
    const QString text = QStringLiteral("①髙㈱ Ω é 😀 ﾊﾝｶｸ");
    EXPECT_TRUE(registry.SaveSetting(QStringLiteral("セクション"), QStringLiteral("名前"), text));
    EXPECT_EQ(registry.GetSetting(QStringLiteral("セクション"), QStringLiteral("名前")), text);
}

struct ReadCase {
    const char* what;
    kreg::RegistryValue value;
    QString expected;  // "dflt" is the caller's default
};

// GoogleTest calls this to show the parameter in its messages, so a failing case appears by its
// label.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class RegistryRead : public RegistryClass, public testing::WithParamInterface<ReadCase> {};

// The value is planted through the store and not through SaveSetting, because SaveSetting is used
// here for text only and the cases also need numbers and raw bytes.
TEST_P(RegistryRead, GivesTheTextOrTheDefault)
{
    kreg::RegistryStore store = user();
    ASSERT_EQ(store.CreateKey(UserSection), kreg::Status::Ok);
    ASSERT_EQ(store.SetValue(UserSection, QStringLiteral("v"), GetParam().value), kreg::Status::Ok);
    CRegistry registry;
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Settings"), QStringLiteral("v"), QStringLiteral("dflt")),
              GetParam().expected)
        << GetParam().what;
}

// The length limit counts UTF-8 bytes, not characters: 341 kana of 3 bytes make 1023 and are read,
// 342 make 1026 and give the default, just as 1024 Latin letters do. Text ends at the first NUL,
// and an empty result counts as no value. The number 0x00636261 lies in memory as 61 62 63 00 in
// little-endian order, which reads as "abc".
INSTANTIATE_TEST_SUITE_P(Cases, RegistryRead, testing::Values(
    ReadCase{"plain", QStringLiteral("abc"), QStringLiteral("abc")},
    ReadCase{"empty", QString(), QStringLiteral("dflt")},
    ReadCase{"1023 bytes", QString(1023, QLatin1Char('x')), QString(1023, QLatin1Char('x'))},
    ReadCase{"1024 bytes", QString(1024, QLatin1Char('x')), QStringLiteral("dflt")},
    ReadCase{"1023 bytes of kana", QString(341, QChar(0x3042)), QString(341, QChar(0x3042))},
    ReadCase{"1026 bytes of kana", QString(342, QChar(0x3042)), QStringLiteral("dflt")},
    ReadCase{"up to the first NUL", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QStringLiteral("ab")},
    ReadCase{"NUL first", QChar(0) + QStringLiteral("cd"), QStringLiteral("dflt")},
    ReadCase{"number read as text", quint32(0x00636261), QStringLiteral("abc")},
    ReadCase{"bytes read as text", QByteArray("xyz"), QStringLiteral("xyz")}));

TEST_F(RegistryClass, MissingSectionOrValueGivesTheDefault)
{
    CRegistry registry;
    EXPECT_EQ(registry.GetSetting(QStringLiteral("None"), QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
    registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("1"));
    // With the default left out, a missing value reads as an empty string.
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Settings"), QStringLiteral("b")), QString());
}

TEST_F(RegistryClass, DeleteSettingRemovesAValueOrASectionWithoutSubkeys)
{
    CRegistry registry;
    registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("1"));
    registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_TRUE(registry.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("a")));
    // The same call answers False the second time, because the value is already gone; a missing
    // section answers the same way.
    EXPECT_FALSE(registry.DeleteSetting(QStringLiteral("Settings"), QStringLiteral("a")));
    EXPECT_FALSE(registry.DeleteSetting(QStringLiteral("None"), QStringLiteral("a")));
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Settings"), QStringLiteral("b")), QStringLiteral("2"));

    // Without a value name the whole section goes, including the remaining "b". The parent key has
    // to survive, as the check two lines below shows.
    EXPECT_TRUE(registry.DeleteSetting(QStringLiteral("Settings")));
    EXPECT_EQ(user().OpenKey(UserSection), kreg::Status::NotFound);
    EXPECT_EQ(user().OpenKey(QStringLiteral("SOFTWARE\\Orvalde\\Nothing")), kreg::Status::Ok);

    registry.SaveSetting(QStringLiteral("Outer\\Inner"), QStringLiteral("x"), QStringLiteral("1"));
    // Outer exists only as the parent of Inner. A section with a subkey is refused as a whole, so
    // the value inside Inner must still be readable.
    EXPECT_FALSE(registry.DeleteSetting(QStringLiteral("Outer")));
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Outer\\Inner"), QStringLiteral("x")), QStringLiteral("1"));
}

TEST_F(RegistryClass, TheLocationChosenOnceHoldsForLaterCalls)
{
    CRegistry registry;
    // SaveSetting2 names hive and application, and the object remembers both. The plain calls that
    // follow name neither and must still reach the machine hive under App.
    EXPECT_TRUE(registry.SaveSetting2(erlMachine, QStringLiteral("App"), QStringLiteral("S"), QStringLiteral("a"),
                                      QStringLiteral("m1")));
    EXPECT_TRUE(registry.SaveSetting(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("m2")));
    const QString machineKey = QStringLiteral("SOFTWARE\\Orvalde\\App\\S");
    EXPECT_EQ(stored(machine(), machineKey, QStringLiteral("b")), QStringLiteral("m2"));
    EXPECT_EQ(user().OpenKey(machineKey), kreg::Status::NotFound);
    EXPECT_TRUE(registry.DeleteSetting(QStringLiteral("S"), QStringLiteral("a")));
    EXPECT_EQ(stored(machine(), machineKey, QStringLiteral("a")), QStringLiteral("<missing>"));

    // Any value but erlMachine is the user hive.
    EXPECT_EQ(registry.GetSetting2(7, QStringLiteral("App"), QStringLiteral("S"), QStringLiteral("b"),
                                   QStringLiteral("none")),
              QStringLiteral("none"));
    // The GetSetting2 call above found nothing, yet it moved the remembered location to the user
    // hive. This save therefore lands there, and the machine hive keeps its "m2".
    EXPECT_TRUE(registry.SaveSetting(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("u")));
    EXPECT_EQ(stored(user(), machineKey, QStringLiteral("b")), QStringLiteral("u"));
    EXPECT_EQ(stored(machine(), machineKey, QStringLiteral("b")), QStringLiteral("m2"));
}

TEST_F(RegistryClass, AnUnreadableStoreIsReportedAndLeftAlone)
{
    CRegistry registry;
    // This save creates the hive folder, without which the open below could not create or truncate
    // the file.
    registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("1"));
    QFile file(user().FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a hive");
    file.close();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("2")));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(QString::fromStdString(message).indexOf(QStringLiteral("OvLibrary: レジストリエラーSave2")), -1) << message;

    // Reading hides the damage behind the default, while saving and deleting answer False. The
    // file must keep its content byte for byte: a save that started a fresh hive here would wipe
    // out whatever could still be recovered.
    EXPECT_EQ(registry.GetSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(registry.DeleteSetting(QStringLiteral("Settings")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a hive"));
}

// Separate processes are used because locking inside one process would not show whether writers in
// different processes overwrite each other's changes to the shared file.
TEST_F(RegistryClass, ProcessesSavingIntoOneHiveAtOnceLoseNothing)
{
    constexpr int writers = 4;
    constexpr int each = 50;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    std::vector<std::unique_ptr<QProcess>> processes;
    // The writers are all started before the first wait, so that their saves overlap.
    for (int w = 0; w < writers; ++w) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(KES_HIVE_WRITER), {QString::number(w), QString::number(each)});
        processes.push_back(std::move(process));
    }
    for (int w = 0; w < writers; ++w) {
        QProcess& process = *processes[size_t(w)];
        ASSERT_TRUE(process.waitForFinished(60000)) << "writer " << w << " did not finish";
        // The exit code means something only after a normal exit, so the status is checked as
        // well.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << "writer " << w << " had a save answer False";
    }
    CRegistry registry;
    int kept = 0;
    // Writer 2 saves its item 7 as "w2_7" with the value "2-7". A lost entry reads as an empty
    // string and is not counted, so 4 writers with 50 saves must give 200.
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < each; ++i)
            kept += registry.GetSetting(QStringLiteral("Concurrent"), QStringLiteral("w%1_%2").arg(w).arg(i)) ==
                    QStringLiteral("%1-%2").arg(w).arg(i);
    EXPECT_EQ(kept, writers * each);
}

TEST_F(RegistryClass, AHiveThatCannotBeWrittenIsReported)
{
    struct Case {
        const char* what;
        std::function<bool(const QString& hiveFolder)> prepare;  // false: not applicable here
    };
    const Case cases[] = {
        {"a folder without write permission",
         [](const QString& hiveFolder) {
             if (::geteuid() == 0)
                 return false;  // permissions do not bind the superuser
             // Read and execute rights let the folder be entered and listed, but no file can be
             // created in it.
             return QDir().mkpath(hiveFolder) &&
                    QFile::setPermissions(hiveFolder, QFile::ReadOwner | QFile::ExeOwner);
         }},
        {"a file where the folder should be",
         [](const QString& hiveFolder) {
             QFile file(hiveFolder);
             // Opening for writing creates an empty file under the folder's own name, so the
             // folder can't be made later. The parent has to exist first, hence the order of the
             // two conditions.
             return QDir().mkpath(QFileInfo(hiveFolder).path()) && file.open(QIODevice::WriteOnly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for this case alone, so that what one case prepared can't disturb the next.
        // TearDown still restores the variable saved by SetUp.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // Asked only after the variable has changed, so that the path lies in this case's folder.
        const QString hiveFolder = QFileInfo(user().FilePath()).path();
        if (!c.prepare(hiveFolder))
            continue;
        CRegistry registry;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("1")));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(QString::fromStdString(message).indexOf(QStringLiteral("OvLibrary: レジストリエラーSave2")), -1)
            << message;
        // Gives the write right back so that QTemporaryDir can remove the folder when it goes out
        // of scope.
        QFile::setPermissions(hiveFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace
