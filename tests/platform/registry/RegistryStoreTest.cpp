/*
 * Checks a registry kept in JSON files, one for each hive, in a folder the test passes in. Changes
 * reach the file without a separate save, so a second store on the same folder can read them back.
 * Calls answer with a Status, and the tests check both that answer and what is left in the file. A
 * value can be set only under a key that exists, so CreateKey comes before SetValue.
 */
#include "RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kreg;

namespace {

// The last part begins with the full-width Ｆ (U+FF26). Typed with a plain F it would name a
// different key.
const QString Section = QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\ＦormPosition");

class RegistryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir because its initialiser uses dir.path(), and members are built in the
    // order of declaration.
    RegistryStore machine{Hive::LocalMachine, dir.path()};
};

}  // namespace

TEST_F(RegistryStoreTest, TypedValuesPersistAndHivesStayApart) {
    ASSERT_EQ(machine.CreateKey(Section), Status::Ok);
    ASSERT_EQ(machine.SetValue(Section, QStringLiteral("MainLeft"), QStringLiteral("1200")), Status::Ok);
    // The largest 32-bit unsigned value; kept as a signed 32-bit number it would come back as -1.
    ASSERT_EQ(machine.SetValue(Section, QStringLiteral("Count"), quint32(4294967295u)), Status::Ok);
    // The length is given because the first byte is zero: without it the array would end there and
    // be empty. The byte 0xff is not valid UTF-8, so the bytes cannot stand in JSON text as they
    // are.
    const QByteArray bytes("\x00\xff\x10", 3);
    ASSERT_EQ(machine.SetValue(Section, QStringLiteral("Raw"), bytes), Status::Ok);

    // A second store on the same folder, so the values have to come from the file and not from the
    // memory of the first.
    RegistryStore again(Hive::LocalMachine, dir.path());
    RegistryValue v;
    // Key and value names match without regard to case, as the system registry's do.
    ASSERT_EQ(again.QueryValue(QStringLiteral("software\\orvalde\\KESTRUNE\\ＦormPosition\\"),
                               QStringLiteral("mainleft"), &v), Status::Ok);
    EXPECT_EQ(v, RegistryValue(QStringLiteral("1200")));
    ASSERT_EQ(again.QueryValue(Section, QStringLiteral("Count"), &v), Status::Ok);
    EXPECT_EQ(v, RegistryValue(quint32(4294967295u)));
    ASSERT_EQ(again.QueryValue(Section, QStringLiteral("Raw"), &v), Status::Ok);
    EXPECT_EQ(v, RegistryValue(bytes));
    // "ＦormPosition" with its full-width letter is another key than "FormPosition".
    EXPECT_EQ(again.OpenKey(QStringLiteral("SOFTWARE\\Orvalde\\Kestrune\\FormPosition")), Status::NotFound);
    // Lists the names one level down, without the keys beneath them.
    EXPECT_EQ(again.SubKeyNames(QStringLiteral("SOFTWARE\\Orvalde")), QStringList{QStringLiteral("Kestrune")});

    RegistryStore user(Hive::CurrentUser, dir.path());
    EXPECT_NE(user.FilePath(), machine.FilePath());
    // Both hives share the folder, so the key is missing here only because each has a file of its
    // own.
    EXPECT_EQ(user.QueryValue(Section, QStringLiteral("MainLeft"), &v), Status::NotFound);
}

TEST_F(RegistryStoreTest, HiveFileIsPrivateAndReplacedWhole) {
    ASSERT_EQ(machine.CreateKey(Section), Status::Ok);
    ASSERT_EQ(machine.SetValue(Section, QStringLiteral("A"), QStringLiteral("1")), Status::Ok);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(machine.FilePath()).constData(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives others
    // nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file is left beside the hive; its lock file stays for the next change.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("machine.json"), QStringLiteral("machine.json.lock")}));
}

TEST_F(RegistryStoreTest, UnreadableHiveIsNeverOverwritten) {
    // The first is cut off and does not parse. The others are valid JSON of the wrong shape: a key
    // that is no object, values given as a list, a key without a path, a negative number and an
    // unknown format name.
    const QByteArray damagedFiles[] = {
        "{ \"format\": \"kes-registry 1\", \"keys\": [ broken",
        "{ \"format\": \"kes-registry 1\", \"keys\": [ 7 ] }",
        "{ \"format\": \"kes-registry 1\", \"keys\": [ { \"path\": \"A\", \"values\": [] } ] }",
        "{ \"format\": \"kes-registry 1\", \"keys\": [ { \"values\": {} } ] }",
        "{ \"format\": \"kes-registry 1\", \"keys\": [ { \"path\": \"A\", \"values\": "
        "{ \"V\": { \"type\": \"number\", \"data\": -1 } } } ] }",
        "{ \"format\": \"other\", \"keys\": [] }",
    };
    for (const QByteArray& damaged : damagedFiles) {
        {
            // The inner block closes the file, so the damaged text is written out before the store
            // reads it.
            QFile f(machine.FilePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
        }
        RegistryValue v;
        EXPECT_EQ(machine.QueryValue(Section, QStringLiteral("A"), &v), Status::Unreadable) << damaged.constData();
        EXPECT_EQ(machine.CreateKey(Section), Status::Unreadable);
        EXPECT_EQ(machine.SetValue(QString(), QStringLiteral("A"), QStringLiteral("1")), Status::Unreadable);
        EXPECT_EQ(machine.DeleteKey(Section), Status::Unreadable);
        QFile f(machine.FilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte for byte after three refused changes, so even a rewrite with the same
        // meaning would fail.
        EXPECT_EQ(f.readAll(), damaged);
    }
}

TEST_F(RegistryStoreTest, DeletingValuesAndKeys) {
    const QString child = Section + QStringLiteral("\\Child");
    EXPECT_EQ(machine.SetValue(Section, QStringLiteral("A"), QStringLiteral("1")), Status::NotFound)
        << "values need an existing key";
    // Creates Section on the way to its child, which the next line needs.
    ASSERT_EQ(machine.CreateKey(child), Status::Ok);
    ASSERT_EQ(machine.SetValue(Section, QStringLiteral("A"), QStringLiteral("1")), Status::Ok);
    EXPECT_EQ(machine.DeleteValue(Section, QStringLiteral("a")), Status::Ok);
    EXPECT_EQ(machine.DeleteValue(Section, QStringLiteral("a")), Status::NotFound);
    // The refusal leaves both keys in place. The child has to go first, and then the same call
    // succeeds.
    EXPECT_EQ(machine.DeleteKey(Section), Status::HasSubkeys);
    EXPECT_EQ(machine.DeleteKey(child), Status::Ok);
    EXPECT_EQ(machine.DeleteKey(Section), Status::Ok);
    EXPECT_EQ(machine.OpenKey(Section), Status::NotFound);
    // The parent was made only as a step on the way to the child, yet it stays when its last
    // subkey is deleted.
    EXPECT_EQ(machine.OpenKey(QStringLiteral("SOFTWARE\\Orvalde\\Kestrune")), Status::Ok);
}

TEST(RegistryStoreLocation, DefaultsToTheUsersConfigurationFolder) {
    // Sends the standard locations to test folders, away from the user's own settings. It must be
    // on before the location is read and the store is built, and it holds for the whole process,
    // so it is switched off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    RegistryStore store(Hive::LocalMachine);
    EXPECT_EQ(store.FilePath(), config + QStringLiteral("/kes-registry/machine.json"));
    QStandardPaths::setTestModeEnabled(false);
}
