// 孔内水位 of both entry windows typed into with real keys on the program's own path: the main window on
// a copy of the samples, the first survey of each kind, its 新規測定, the water level entered by Tab
// from 天候. Once left the box shows what is stored: a number through "0.00", the markers "NP" and "－"
// as themselves; a key it refuses (a letter, a comma) rings the bell. The survey's measurement list,
// the file read back and the table printed to PDF through 測定表印刷 all agree with the box.

#include "MainWindowWorld.h"

#include "EntryTyping.h"
#include "FileDialogs.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "NumberBox.h"
#include "PlayedKeys.h"
#include "ProgramTranslations.h"
#include "RecordingOpener.h"
#include "StringSub01.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "ValueMarkers.h"
#include "frmMain.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm傾斜Print.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "frm歪Print.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm傾斜Print.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"
#include "ui_frm歪Print.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString Measurer = QStringLiteral("水位確認");

// The text of each page of a PDF, as pdftotext reads it.
QStringList pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
}

// What the measurer's measurement shows in the survey window's list: its 孔内水位 cell.
QString listedWaterLevel(FlexGrid* list)
{
    for (int row = 1; row < list->rows(); ++row)
        if (list->textMatrix(row, 2) == Measurer) return list->textMatrix(row, 3);
    return QStringLiteral("(not listed)");
}

// What one run saw of the box and of the survey window's list.
struct WaterLevelSeen {
    QString shown;        // the box once left
    QString listed;       // the survey window's list
    QStringList printed;  // the pages of the table PDF that carry the measurer's name
};

// Drives the entry window: from 天候 by Tab into 孔内水位, "9" and Tab, Shift+Tab back (the whole
// text selected), then the row's keys (PlayedKeys.h), Tab out, and ＯＫ by the mouse.
void typeWaterLevel(MeasurementEntryWindow* entry, const QStringList& keys, const RecordingUi& ui,
                    WaterLevelSeen& seen)
{
    showEntry(entry);
    entry->txt測定者->setText(Measurer);
    QTest::mouseClick(entry->txt天候, Qt::LeftButton);
    QVERIFY(entry->txt天候->hasFocus());
    QTest::keyClick(entry->txt天候, Qt::Key_Tab);
    QVERIFY(entry->txt孔内水位->hasFocus());
    QTest::keyClicks(entry->txt孔内水位, QStringLiteral("9"));
    QTest::keyClick(entry->txt孔内水位, Qt::Key_Tab);
    QCOMPARE(entry->txt孔内水位->text(), QStringLiteral("9.00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(entry->txt孔内水位->hasFocus());
    QCOMPARE(entry->txt孔内水位->selectedText(), QStringLiteral("9.00"));
    PlayKeys(entry, keys, ui);
    QTest::keyClick(entry->txt孔内水位, Qt::Key_Tab);
    QVERIFY(!entry->txt孔内水位->hasFocus());
    seen.shown = entry->txt孔内水位->text();
    SaveTestPicture(entry, QStringLiteral("entry"),
                    QStringLiteral("water-level-") + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'));
    QTest::mouseClick(entry->cmdOK, Qt::LeftButton);
    QCOMPARE(entry->pbRetuen, 1);
}

// Answers the print dialog: every measurement ticked, PDF出力 by the mouse, then キャンセル.
void printToPdf(QDialog* dialog, QAbstractButton* pdfButton, QAbstractButton* cancel)
{
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(pdfButton, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

} // namespace

class WaterLevelRealPathQTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowWorld> program;
    QTemporaryDir out;

private slots:
    void initTestCase() { InstallQtTranslations(); }
    void init()
    {
        program = std::make_unique<MainWindowWorld>();
        QVERIFY(program->world.started);
        InstallPrintDialogs();  // the survey world starts with empty places
    }
    void cleanup()
    {
        SetFileDialogRunner(nullptr);
        program.reset();
    }

    void theWaterLevelIsStoredListedAndPrintedAsTheBoxShowsIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("keys");  // over "9.00", selected by Shift+Tab
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<double>("stored");
        const int tilt = InclinometerKind, strain = StrainGaugeKind;
        QTest::newRow("傾斜 2.456 rounds") << tilt << QStringList{"2.456"} << "2.46" << 0 << 2.46;
        QTest::newRow("歪 2.456 rounds") << strain << QStringList{"2.456"} << "2.46" << 0 << 2.46;
        QTest::newRow("傾斜 full-width keys") << tilt << QStringList{"１２"} << "12.00" << 0 << 12.0;
        QTest::newRow("歪 full width by the input method") << strain << QStringList{"ime:－１２．３４５"} << "-12.35"
                                                           << 0 << -12.35;
        QTest::newRow("傾斜 np stays NP") << tilt << QStringList{"np"} << "NP" << 0 << NpValue;
        QTest::newRow("歪 full-width ＮＰ stays NP") << strain << QStringList{"ime:ＮＰ"} << "NP" << 0 << NpValue;
        QTest::newRow("傾斜 the dash stays the dash") << tilt << QStringList{"-"} << "－" << 0 << DashValue;
        QTest::newRow("歪 the full-width dash") << strain << QStringList{"ime:－"} << "－" << 0 << DashValue;
        QTest::newRow("傾斜 letters and an exponent refused")
            << tilt << QStringList{"refused:abc", "1", "refused:e", "300"} << "1300.00" << 4 << 1300.0;
        QTest::newRow("歪 a comma refused") << strain << QStringList{"2", "refused:,，", "5"} << "25.00" << 2 << 25.0;
        QTest::newRow("歪 emptied") << strain << QStringList{"Delete"} << "" << 0 << MissingValue;
    }
    void theWaterLevelIsStoredListedAndPrintedAsTheBoxShowsIt()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(double, stored);
        const bool tilt = kind == InclinometerKind;
        const QString pdf = out.filePath(QStringLiteral("水位%1.PDF").arg(QTest::currentDataTag()));
        SetFileDialogRunner([pdf](QWidget*, const FileDialogRequest&) { return pdf; });
        WaterLevelSeen seen;
        int32_t id = 0;
        RecordingUi ui;
        RecordingOpener reader;
        ScriptedChildren script;
        if (tilt) {
            script.then(OpenFirstSurveyByOK<frm傾斜List>())
                .then([&](QDialog* child) {
                    auto* window = as<frm傾斜Input>(child);
                    QVERIFY(window);
                    id = CurrentSurveyId;
                    window->ui().cmdNewExperiment->click();
                    seen.listed = listedWaterLevel(window->ui().grid傾斜試験);
                    window->ui().cmdPrint->click();
                    window->ui().cmdOK->click();
                })
                .then([&](QDialog* child) {
                    auto* entry = as<frm傾斜Experiment>(child);
                    QVERIFY(entry);
                    typeWaterLevel(entry, keys, ui, seen);
                })
                .then([](QDialog* child) {
                    auto* dialog = as<frm傾斜Print>(child);
                    QVERIFY(dialog);
                    printToPdf(dialog, dialog->ui().cmdPDF, dialog->ui().cmdCancel);
                });
            program->main->ui().cmdMenu_1->click();
        } else {
            script.then(OpenFirstSurveyByOK<frm歪List>())
                .then([&](QDialog* child) {
                    auto* window = as<frm歪Input>(child);
                    QVERIFY(window);
                    id = CurrentSurveyId;
                    window->ui().cmdNewExperiment->click();
                    seen.listed = listedWaterLevel(window->ui().grid歪試験);
                    window->ui().cmdPrint->click();
                    window->ui().cmdOK->click();
                })
                .then([&](QDialog* child) {
                    auto* entry = as<frm歪Experiment>(child);
                    QVERIFY(entry);
                    typeWaterLevel(entry, keys, ui, seen);
                })
                .then([](QDialog* child) {
                    auto* dialog = as<frm歪Print>(child);
                    QVERIFY(dialog);
                    printToPdf(dialog, dialog->ui().cmdPDF, dialog->ui().cmdCancel);
                });
            program->main->ui().cmdMenu_2->click();
        }
        QCOMPARE(script.opened.size(), 4);
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'|')));
        QCOMPARE(ui.beeps, beeps);
        QCOMPARE(seen.shown, shown);

        // The file holds what the box showed, bit for bit where it is a marker.
        const SurveyRecord survey = SurveyWorld::storedSurvey(kind, id);
        const MeasurementRecord* added = nullptr;
        for (const MeasurementRecord& m : survey.MeasurementList.Entries())
            if (m.測定者 == Measurer) added = &m;
        QVERIFY(added);
        QVERIFY2(SameBits(added->孔内水位, stored), qPrintable(QString::number(added->孔内水位)));
        QVERIFY(SameBits(added->孔内水位, TextToValue(shown)));
        // The list shows it, and the printed table carries it on the measurement's page.
        QCOMPARE(TextToValue(seen.listed), TextToValue(shown));
        QVERIFY(SameBits(TextToValue(seen.listed), added->孔内水位));
        QString page;
        for (const QString& text : pdfPages(pdf))
            if (text.contains(Measurer)) page = text;
        QVERIFY2(!page.isEmpty(), "the measurement's table is not printed");
        if (!shown.isEmpty()) QVERIFY2(page.contains(shown + QStringLiteral("m")), qPrintable(page.left(400)));
    }
};

QTEST_MAIN(WaterLevelRealPathQTest)
#include "WaterLevelRealPathQTest.moc"
