// Which names a folder's files take, as a file system that ignores letter case sees them.

#include "TakenFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Runtime::FileHoldingName;
using Runtime::IsFileNameTaken;

namespace {

// A folder holding the given files (and, for names ending in "/", folders).
class NamedFolder {
public:
    // Entries are made in the order given, so a folder must stand before a file inside it, as
    // "Sub/" does in the last test. EXPECT is used because the ASSERT macros return from the
    // function, which a constructor does not allow.
    explicit NamedFolder(const QStringList& entries) {
        for (const QString& entry : entries) {
            if (entry.endsWith(u'/')) {
                EXPECT_TRUE(QDir(m_dir.path()).mkpath(entry)) << entry.toStdString();
                continue;
            }
            QFile file(path(entry));
            // Opening for writing creates the file, empty; only its name matters to these tests.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
        }
    }
    // Plain joining keeps a name as it is spelled, doubled slashes and ".." included.
    QString path(const QString& name) const { return m_dir.path() + u'/' + name; }

private:
    QTemporaryDir m_dir;
};

}  // namespace

TEST(TakenFileNamesTest, ANameIsTakenByAFileThatDiffersOnlyInLetterCase) {
    // Only letter case is folded: Ａ matches ａ, but not the ASCII A, and é as one character does
    // not match e followed by U+0301. The twin rows need a file system that tells case apart,
    // since both names must exist side by side. For TWIN.DKR neither twin is exact, and "Twin.DKR"
    // wins because T comes before t in code order.
    const struct {
        const char* row;
        QStringList files;  // the folder's entries; a trailing "/" makes a folder
        QString asked;
        QString holder;     // the entry answered; empty: the name is free
    } rows[] = {
        {"the same name", {"SampleAme.AME"}, "SampleAme.AME", "SampleAme.AME"},
        {"another case of the extension", {"SampleAme.AME"}, "SampleAme.ame", "SampleAme.AME"},
        {"another case throughout", {"SampleHizumi.DKR"}, "sAMPLEhIZUMI.dkr", "SampleHizumi.DKR"},
        {"full-width letters in the other case", {"現場Ａ.DKR"}, "現場ａ.dkr", "現場Ａ.DKR"},
        {"full-width against ASCII letters", {"現場Ａ.DKR"}, "現場A.DKR", ""},
        {"half-width against full-width katakana", {"ｻﾝﾌﾟﾙ.DKR"}, "サンプル.DKR", ""},
        {"an accent against none", {"cafe.DKR"}, "café.DKR", ""},
        {"an accented letter in the other case", {"CAFÉ.DKR"}, "café.dkr", "CAFÉ.DKR"},
        {"a composed against a combined accent", {"caf\u00e9.DKR"}, "cafe\u0301.DKR", ""},
        {"a longer name", {"SampleAme.AME"}, "SampleAme.AMEX", ""},
        {"a hidden file", {".Kept.DKR"}, ".KEPT.dkr", ".Kept.DKR"},
        {"twins: the one named as asked", {"Twin.DKR", "twin.dkr"}, "twin.dkr", "twin.dkr"},
        {"twins: the first in code order", {"Twin.DKR", "twin.dkr"}, "TWIN.DKR", "Twin.DKR"},
        {"a name that is a folder", {"写真.DKR/"}, "写真.dkr", ""},
        {"a missing folder", {"SampleAme.AME"}, "missing/SampleAme.AME", ""},
        {"the folder itself", {"SampleAme.AME"}, ".", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // Each row gets a folder of its own, so the entries of one row cannot take a name in the
        // next.
        const NamedFolder folder(row.files);
        const QString asked = folder.path(row.asked);
        EXPECT_EQ(FileHoldingName(asked), row.holder.isEmpty() ? QString() : folder.path(row.holder));
        EXPECT_EQ(IsFileNameTaken(asked), !row.holder.isEmpty());
    }
}

TEST(TakenFileNamesTest, AHolderIsNamedInTheFolderAsAskedAndNoPathIsTaken) {
    const NamedFolder folder({"Sub/", "Sub/SampleAme.AME"});
    // Only the last part of the path is replaced by the name on disk; the roundabout
    // "Sub/../Sub//" comes back unchanged.
    const QString spelled = folder.path(QStringLiteral("Sub/../Sub//SampleAme.ame"));
    EXPECT_EQ(FileHoldingName(spelled), folder.path(QStringLiteral("Sub/../Sub//SampleAme.AME")));
    EXPECT_EQ(FileHoldingName(QString()), QString());
    // A path that ends in a slash has no file name to look for, even though the folder exists.
    EXPECT_EQ(FileHoldingName(folder.path(QStringLiteral("Sub/"))), QString());
}
