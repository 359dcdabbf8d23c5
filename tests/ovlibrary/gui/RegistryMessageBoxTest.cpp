// In a widget application the registry class shows its error as a message box captioned
// "OvLibrary"; the answer is the same as without one.

#include "OvLibrary/CRegistry.h"
#include "RegistryStore.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class RegistryMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void unreadableStoreShowsABoxInAWidgetApplication()
    {
        QTemporaryDir folder;
        // Points the store at the temporary folder before its path is asked for.
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        QFile file(kreg::RegistryStore(kreg::Hive::CurrentUser).FilePath());
        // QFile does not create missing folders, so the path is made first.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text that is no hive makes the store unreadable and so forces the error.
        file.write("not a hive");
        file.close();

        QString caption;
        QString text;
        // Fires inside the event loop of the modal box that SaveSetting opens. Accepting the box
        // lets SaveSetting return; without a box the strings stay empty and the comparisons below
        // fail.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        OvLibrary::CRegistry registry;
        QVERIFY(!registry.SaveSetting(QStringLiteral("Settings"), QStringLiteral("a"), QStringLiteral("1")));
        QCOMPARE(caption, QStringLiteral("OvLibrary"));
        QCOMPARE(text, QStringLiteral("レジストリエラーSave2"));
    }
};

QTEST_MAIN(RegistryMessageBoxTest)
#include "RegistryMessageBoxTest.moc"
