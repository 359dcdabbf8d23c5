// The import dialog "測定データインポート" as it opens from the strain survey window, on the program
// started on a copy of the samples: the 入力条件 frame clear of every hour box and caption, each
// hour box taking a click, and Cancel leaving the data file as it was.

#include "SurveyWorld.h"

#include "LayoutFaults.h"
#include "MeasurementWindows.h"
#include "ModifierButton.h"
#include "frmDataImport.h"
#include "frmMain.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "ui_frmDataImport.h"
#include "ui_frmMain.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"

#include "TestPictures.h"

#include <QCheckBox>
#include <QDir>

class ImportDialogQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    std::unique_ptr<frmMain> main;

private slots:
    void init()
    {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        InstallMeasurementEntry();
        InstallLoggerImport();
        main = std::make_unique<frmMain>();
        main->RefreshMainWindow();
    }
    void cleanup()
    {
        main.reset();
        world.reset();
    }

    void theHourBoxesSitInsideTheirFrameAndTakeClicks()
    {
        const QByteArray before = SurveyWorld::dataFileHash();
        QStringList faults;
        int boxes = 0;
        QList<int> toggled;
        ScriptedChildren script;
        script
            .then(OpenFirstSurveyByMenu<frm歪List>())
            .then([](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                window->ui().mnuImport->trigger();
                window->ui().cmdCancel->click();
            })
            .then([&](QDialog* child) {
                auto* dialog = as<frmDataImport>(child);
                QVERIFY(dialog);
                dialog->show();
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                SaveTestPicture(dialog, QStringLiteral("windows"), QStringLiteral("frmDataImport-opened"));
                faults = LayoutFaults(dialog);
                // A click on each caption's middle toggles its box.
                for (QCheckBox* hour : dialog->ui().Frame1->findChildren<QCheckBox*>()) {
                    ++boxes;
                    const bool was = hour->isChecked();
                    QTest::mouseClick(hour, Qt::LeftButton, {}, hour->rect().center());
                    if (hour->isChecked() != was) toggled << hour->objectName().section(u'_', 1).toInt();
                }
                QTest::mouseClick(dialog->ui().cmdCancel, Qt::LeftButton);
            });
        main->ui().cmdMenu_2->click();
        QCOMPARE(script.opened, (QStringList{"frm歪List", "frm歪Input", "frmDataImport"}));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(boxes, 24);
        QCOMPARE(toggled.size(), 24);
        QCOMPARE(SurveyWorld::dataFileHash(), before);
    }
};

QTEST_MAIN(ImportDialogQTest)
#include "ImportDialogQTest.moc"
