// The boxes of 深度作成 typed into with real keys on the program's own path: the main window on a
// copy of the samples, the inclinometer site list, a survey without measurements, its new
// measurement, the entry window's 作成. Each box, once left, shows the number ＯＫ uses; the depth
// rows made are those the shown numbers give, in the entry grid and in the file read back; a key a
// box refuses leaves its text and rings the bell.

#include "MainWindowWorld.h"

#include "DepthGeneration.h"
#include "EntryTyping.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "NumberBox.h"
#include "PlayedKeys.h"
#include "ProgramTranslations.h"
#include "StringSub01.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "frmCreateDepth.h"
#include "frmMain.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"

#include <QApplication>
#include <QPushButton>

namespace {

NumberBox* boxNamed(frmCreateDepth* dialog, const QString& name)
{
    if (name == QStringLiteral("削孔深度")) return dialog->txt削孔深度;
    if (name == QStringLiteral("測定開始深度")) return dialog->txt測定開始深度;
    if (name == QStringLiteral("測定間隔")) return dialog->txt測定間隔;
    return nullptr;
}

// "depth-boxes-" and the row's name, its punctuation dropped.
QString pictureName(const char* row)
{
    QString name = QString::fromUtf8(row);
    name.remove(u',').replace(u'+', u'-').replace(u' ', u'-');
    return QStringLiteral("depth-boxes-") + name;
}

QStringList shownTexts(frmCreateDepth* dialog)
{
    return {dialog->txt削孔深度->text(), dialog->txt測定開始深度->text(), dialog->txt測定間隔->text()};
}

// Plays one row's keys on the dialog (PlayedKeys.h), always into the focused box; "click:<box>" is a
// mouse click behind the last character of the box: its cursor stays there.
void playKeys(frmCreateDepth* dialog, const QStringList& keys, const RecordingUi& ui)
{
    PlayKeys(dialog, keys, ui, [dialog](const QString& key) {
        if (!key.startsWith(QLatin1String("click:"))) return false;
        NumberBox* box = boxNamed(dialog, key.mid(6));
        [&] {
            QVERIFY(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, characterPoint(box, int(box->text().size())));
            QVERIFY(box->hasFocus());
            QCOMPARE(box->selectedText(), QString());
            QCOMPARE(box->cursorPosition(), int(box->text().size()));
        }();
        return true;
    });
}

}  // namespace

class DepthBoxesRealPathQTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowWorld> program;
    frmMain* main = nullptr;

private slots:
    void initTestCase() { InstallQtTranslations(); }
    void init()
    {
        program = std::make_unique<MainWindowWorld>();
        QVERIFY(program->world.started);
        main = program->main.get();
    }
    void cleanup() { program.reset(); }

    void eachBoxShowsWhatOkUses_data()
    {
        QTest::addColumn<double>("surveyDrilled");  // offered in 削孔深度
        QTest::addColumn<QStringList>("keys");      // played from the dialog's first box, 削孔深度
        QTest::addColumn<QStringList>("shown");     // 削孔深度, 測定開始深度, 測定間隔 once left
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("count");             // the depth rows made
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("0 into 測定間隔 shows its lower limit")
            << 9.5 << QStringList{"Tab", "Tab", "0", "Tab"} << QStringList{"9.50", "0.00", "0.01"} << 0 << 951
            << "0.00" << "9.50";
        QTest::newRow("12000 and 150 show their upper limits")
            << 9.5 << QStringList{"Tab", "Tab", "150", "Backtab", "Backtab", "12000", "Tab"}
            << QStringList{"9999.00", "0.00", "100.00"} << 0 << 100 << "0.00" << "9900.00";
        QTest::newRow("full width, by the input method and by keys")
            << 9.5 << QStringList{"Tab", "ime:１２０００", "Tab", "ime:０", "Backtab", "Backtab", "１２０００", "Tab"}
            << QStringList{"9999.00", "9999.00", "0.01"} << 0 << 1 << "9999.00" << "9999.00";
        QTest::newRow("1 as the dialog opens on 10.00")
            << 10.0 << QStringList{"1", "Tab"} << QStringList{"1.00", "0.00", "1.00"} << 0 << 2 << "0.00" << "1.00";
        QTest::newRow("Shift+Tab into 10.00, then 1")
            << 10.0 << QStringList{"Tab", "0.5", "Tab", "0.5", "Backtab", "Backtab", "1", "Tab"}
            << QStringList{"1.00", "0.50", "0.50"} << 0 << 2 << "0.50" << "1.00";
        QTest::newRow("Tab into 10.00, then 1")
            << 10.0 << QStringList{"Tab", "10", "Backtab", "Tab", "1", "Tab"} << QStringList{"10.00", "1.00", "1.00"}
            << 0 << 10 << "1.00" << "10.00";
        QTest::newRow("refused keys keep the text and ring")
            << 9.5 << QStringList{"click:測定間隔", "refused:5ａ-", "Tab"} << QStringList{"9.50", "0.00", "1.00"} << 3
            << 10 << "0.00" << "9.00";
    }

    void eachBoxShowsWhatOkUses()
    {
        QFETCH(double, surveyDrilled);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, shown);
        QFETCH(int, beeps);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const int32_t id = SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("深度作成"),
                                                    QStringLiteral("B-1"), surveyDrilled);
        QVERIFY(id > 0);
        QStringList shownOnLeaving;
        double used[3] = {};
        QStringList gridDepths;
        RecordingUi ui;
        ScriptedChildren script;
        script.then(OpenSurveyByOK<frm傾斜List>(id))
            .then([](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                window->ui().cmdNewExperiment->click();
                window->ui().cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* entry = as<frm傾斜Experiment>(child);
                QVERIFY(entry);
                QVERIFY(entry->state.firstMeasurement);
                showEntry(entry);
                QTest::mouseClick(entry->cmd深度作成, Qt::LeftButton);
                for (int row = 1; row < entry->grid()->rows(); ++row)
                    gridDepths << entry->grid()->textMatrix(row, 1);
                QTest::mouseClick(entry->cmdOK, Qt::LeftButton);
                QCOMPARE(entry->pbRetuen, 1);
            })
            .then([&](QDialog* child) {
                auto* dialog = as<frmCreateDepth>(child);
                QVERIFY(dialog);
                // Shown and active as its modal run shows it: the focus goes to its first box.
                dialog->setWindowModality(Qt::WindowModal);
                dialog->show();
                dialog->activateWindow();
                QApplication::setActiveWindow(dialog);
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                QTRY_VERIFY(dialog->txt削孔深度->hasFocus());
                playKeys(dialog, keys, ui);
                shownOnLeaving = shownTexts(dialog);
                SaveTestPicture(dialog, QStringLiteral("entry"), pictureName(QTest::currentDataTag()));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
                QCOMPARE(dialog->pbRetuen, 1);
                // What the entry window reads from the boxes for its generation.
                used[0] = dialog->txt削孔深度->value();
                used[1] = dialog->txt測定開始深度->value();
                used[2] = dialog->txt測定間隔->value();
            });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment", "frmCreateDepth"}));
        QCOMPARE(shownOnLeaving, shown);
        for (int k = 0; k < 3; ++k) QCOMPARE(used[k], TextToValue(shownOnLeaving[k]));
        QCOMPARE(ui.beeps, beeps);
        QCOMPARE(ui.boxes.size(), 0);

        // The rows the shown numbers give, in the grid (its spare row aside) and in the file.
        const QStringList expected =
            GenerateDepths(TextToValue(shown[0]), TextToValue(shown[1]), TextToValue(shown[2])).depths;
        QCOMPARE(expected.size(), count);
        QCOMPARE(expected.first(), first);
        QCOMPARE(expected.last(), last);
        QCOMPARE(gridDepths, expected + QStringList{QString()});
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), 1);
        const auto& rows = stored.MeasurementList[1].Rows;
        QCOMPARE(rows.UpperBound(), count);
        for (int i = 1; i <= count; ++i) QCOMPARE(FormatByCode(rows[i].深度, -8), expected[i - 1]);
    }
};

QTEST_MAIN(DepthBoxesRealPathQTest)
#include "DepthBoxesRealPathQTest.moc"
