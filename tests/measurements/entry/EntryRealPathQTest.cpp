// New measurements through the program's own path: the main window on a copy of the samples,
// the site list, the survey window and its "新規測定", readings typed into the entry window with
// key clicks, OK in both windows (or the survey window's close box, after an Escape that keeps it,
// and the question to save answered on the real box), and the data file read back and recomputed.

#include "MainWindowWorld.h"

#include "BoxAnswering.h"
#include "DatePickerWheel.h"
#include "EntryTyping.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "PlayedKeys.h"
#include "EntryWindowRun.h"
#include "FlexGrid.h"
#include "MeasurementWindows.h"
#include "NumberBox.h"
#include "PatternFormatter.h"
#include "ProgramTranslations.h"
#include "Recalculation.h"
#include "ShownCells.h"
#include "StringSub01.h"
#include "DateSerial.h"
#include "DatePicker.h"
#include "ValueMarkers.h"
#include "frmCreateDepth.h"
#include "frmMain.h"
#include "frm傾斜Experiment.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪Experiment.h"
#include "frm歪Input.h"
#include "frm歪List.h"
#include "ui_frmMain.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm歪Input.h"
#include "ui_frm歪List.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <cmath>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList rowTexts(FlexGrid* grid, int row, int first, int last)
{
    QStringList texts;
    for (int c = first; c <= last; ++c) texts << grid->textMatrix(row, c);
    return texts;
}

void compareValue(double stored, const QString& shown)
{
    QVERIFY2(qAbs(stored - TextToValue(shown)) < 1e-9, qPrintable(QString::number(stored) + " vs " + shown));
}

// The first inclinometer survey of the site list and its new-measurement command; the survey window is left
// by leave (by default its OK) once the entry window that follows has been answered.
ScriptedChildren& scriptNewTiltMeasurement(ScriptedChildren& script,
                                           std::function<void(frm傾斜Input*)> leave = nullptr)
{
    return script
        .then(OpenFirstSurveyByOK<frm傾斜List>())
        .then([leave](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            QVERIFY(window->ui().cmdNewExperiment->isEnabled());
            window->ui().cmdNewExperiment->click();
            if (leave)
                leave(window);
            else
                window->ui().cmdOK->click();
        });
}

// A new inclinometer measurement taken by the person: the entry window shown, typed into by typing, and
// closed with a click of OK.
void scriptNewTiltEntry(ScriptedChildren& script, const QString& person,
                        const std::function<void(frm傾斜Experiment*)>& typing)
{
    scriptNewTiltMeasurement(script).then([person, typing](QDialog* child) {
        auto* entry = as<frm傾斜Experiment>(child);
        QVERIFY(entry);
        showEntry(entry);
        entry->txt測定者->setText(person);
        typing(entry);
        QTest::mouseClick(entry->cmdOK, Qt::LeftButton);
        QCOMPARE(entry->pbRetuen, 1);
    });
}

// The date picker focused by a click, its whole date selected and typed over key by key.
void typeWholeDate(DatePicker* picker, const QString& text)
{
    QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
    QVERIFY(picker->hasFocus());
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, text);
}

// The measurement of the survey that the person took; nullptr when there is none.
const MeasurementRecord* measurementBy(const SurveyRecord& survey, const QString& person)
{
    const MeasurementRecord* found = nullptr;
    for (const MeasurementRecord& m : survey.MeasurementList.Entries())
        if (m.測定者 == person) found = &m;
    return found;
}

// Types the text the way the row names: key by key, or committed by the input method a run at a time.
void typeAs(const QString& how, QWidget* widget, const QString& text)
{
    if (how == QLatin1String("keys")) typeKeys(widget, text);
    else typeText(widget, text);
}

// An entry step that types two readings for the measurer named and closes the entry window with OK.
ScriptedChildren::Step typeTiltMeasurement(const QString& measurer)
{
    return [measurer](QDialog* child) {
        auto* entry = as<frm傾斜Experiment>(child);
        QVERIFY(entry);
        showEntry(entry);
        entry->txt測定者->setText(measurer);
        entry->mnuInputType[0]->trigger();
        typeCells(entry, {"12.5", "3"});
        entry->cmdOK->click();
        QCOMPARE(entry->pbRetuen, 1);
    };
}

// What is wrong with the open cell editor of the grid when the cursor stands on (row, col): on another cell, or not
// laid wholly over its cell in view. Empty when it is right.
QString editorFault(FlexGrid* grid, int row, int col)
{
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !grid->isAncestorOf(editor)) return QStringLiteral("row %1: no editor has the focus").arg(row);
    const QRect place(editor->mapTo(grid->viewport(), QPoint(0, 0)), editor->size());
    if (grid->row() == row && grid->col() == col && grid->cellIsWhollyVisible(row, col) &&
        grid->viewport()->rect().contains(place))
        return QString();
    return QStringLiteral("row %1: the editor is at (%2, %3), top row %4")
        .arg(row)
        .arg(grid->row())
        .arg(grid->col())
        .arg(grid->topRow());
}

// The readings typed with the i-th depth: X1, Y1, X2, Y2.
QList<double> readingsOf(int i)
{
    return {21.0 + i, 1.0 + i, -21.0 - i, -1.0 - i};
}

// A depth and its readings as typed.
QStringList depthRowTexts(const QString& depth, const QList<double>& readings)
{
    QStringList texts{depth};
    for (double reading : readings) texts << QString::number(reading);
    return texts;
}

// Types each text into the cell editor the cursor keeper opens, key by key, and ends it with Enter; notes an editor
// that is not laid wholly over its cell in view.
void typeRowByKeys(FlexGrid* grid, const QStringList& texts, QStringList& faults)
{
    for (const QString& text : texts) {
        QTRY_VERIFY(grid->isEditing());
        if (const QString fault = editorFault(grid, grid->row(), grid->col()); !fault.isEmpty())
            faults << text + ": " + fault;
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

// A new inclinometer survey begun from the main window's button and the site list's 新規測定箇所, named, its first
// measurement begun by a click of 新規測定 and typed into by typing (行単位(横)入力, noting what is wrong), the entry
// window closed by a click of ＯＫ and the survey stored by a click of 登録; no box shown and nothing noted.
void typeNewSurveyEntry(frmMain* main, const std::function<void(frm傾斜Experiment*, QStringList& faults)>& typing)
{
    QStringList faults;
    ScriptedChildren script;
    RecordingUi ui;
    script.then(NewSurveyFromList<frm傾斜List>())
        .then([](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            window->ui().txt調査名称->setText(QStringLiteral("深度順"));
            window->ui().txt測点名->setText(QStringLiteral("BV-3"));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::mouseClick(window->ui().cmdNewExperiment, Qt::LeftButton);
            QCOMPARE(window->ui().cmdOK->text(), QStringLiteral("登録"));
            QTest::mouseClick(window->ui().cmdOK, Qt::LeftButton);
        })
        .then([&](QDialog* child) {
            auto* entry = as<frm傾斜Experiment>(child);
            QVERIFY(entry);
            QVERIFY(entry->state.firstMeasurement);
            showEntry(entry);
            entry->mnuInputType[0]->trigger();
            typing(entry, faults);
            QTest::mouseClick(entry->cmdOK, Qt::LeftButton);
            QCOMPARE(entry->pbRetuen, 1);
        });
    main->ui().cmdMenu_1->click();
    QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"}));
    QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// How the rows of the one measurement of the inclinometer survey stored after the heads given differ from the rows
// expected (depth, X1, Y1, X2, Y2, shallowest first); empty when they do not.
QStringList storedRowFaults(const QStringList& headsBefore, const QList<QList<double>>& expected)
{
    const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
    if (heads.size() != headsBefore.size() + 1) return {QStringLiteral("%1 surveys stored").arg(heads.size())};
    const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, heads.last().section(u':', 0, 0).toInt());
    if (stored.MeasurementList.UpperBound() != 1) return {QStringLiteral("no single measurement stored")};
    const auto& rows = stored.MeasurementList[1].Rows;
    QStringList faults;
    if (rows.UpperBound() != expected.size()) faults << QStringLiteral("%1 rows stored").arg(rows.UpperBound());
    for (int k = 0; k < expected.size() && k < rows.UpperBound(); ++k) {
        const DepthRow& row = rows[k + 1];
        const QList<double> held{row.深度, row.指示値X1, row.指示値Y1, row.指示値X2, row.指示値Y2};
        if (held != expected[k]) {
            QStringList texts;
            for (double v : held) texts << QString::number(v);
            faults << QStringLiteral("row %1 holds %2").arg(k + 1).arg(texts.join(u' '));
        }
    }
    return faults;
}

// Whether a measurement of the measurer named is stored in the survey.
bool storedMeasurer(int32_t id, const QString& measurer)
{
    return measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), measurer) != nullptr;
}

} // namespace

class EntryRealPathQTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowWorld> program;
    frmMain* main = nullptr;

private slots:
    void initTestCase() { InstallQtTranslations(); }  // as the program starts: the boxes' buttons in Japanese
    void init()
    {
        program = std::make_unique<MainWindowWorld>();
        QVERIFY(program->world.started);
        main = program->main.get();
    }
    void cleanup() { program.reset(); }

    void aNewInclinometerMeasurementIsTypedAndStored()
    {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), 1);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        const SurveyRecord before = SurveyWorld::storedSurvey(InclinometerKind, id);
        const int count = before.MeasurementList.UpperBound();
        QVERIFY(count >= 1);
        QStringList shownRow1, shownRow2;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("山田"), [&](frm傾斜Experiment* entry) {
            QVERIFY(!entry->state.firstMeasurement);
            entry->mnuInputType[0]->trigger();
            typeCells(entry, {"12.5", "3", "-10.5", "-1", "7.25", "0.5", "-6.75", "-0.5"});
            shownRow1 = rowTexts(entry->grid(), 1, 2, 14);
            shownRow2 = rowTexts(entry->grid(), 2, 2, 14);
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(script.opened[2], QStringLiteral("frm傾斜Experiment"));
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(shownRow1.mid(0, 6), (QStringList{"12.50", "3.00", "-10.50", "-1.00", "11.5", "2"}));

        SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        QCOMPARE(stored.MeasurementList.UpperBound(), count + 1);
        RecalcAllMeasurements(stored);
        const MeasurementRecord* added = measurementBy(stored, QStringLiteral("山田"));
        QVERIFY(added);
        QCOMPARE(added->Rows.UpperBound(), before.MeasurementList[1].Rows.UpperBound());
        const DepthRow& r1 = added->Rows[1];
        const DepthRow& r2 = added->Rows[2];
        const double fields1[] = {r1.指示値X1, r1.指示値Y1, r1.指示値X2, r1.指示値Y2, r1.測定値X, r1.測定値Y,
                                  r1.初期値X, r1.初期値Y, r1.変動量X, r1.変動量Y};
        for (int k = 0; k < 10; ++k) compareValue(fields1[k], shownRow1[k]);
        compareValue(r2.測定値X, shownRow2[4]);
        compareValue(r2.変動量Y, shownRow2[9]);
    }

    void escapeNeitherLeavesAChangedSurveyNorAnswersTheQuestionToSaveIt()
    {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QVERIFY(id > 0);
        bool keptByEscape = false;
        ScriptedChildren script;
        scriptNewTiltMeasurement(script, [&](frm傾斜Input* window) {
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_Escape);
            keptByEscape = window->isVisible();
            window->close();  // the close box: Cancel, and the question to save
        }).then(typeTiltMeasurement(QStringLiteral("逃避")));
        // Escape goes to the real box too; はい is then clicked.
        BoxAnswering box(BoxRequest::Escape, QMessageBox::Yes, QStringLiteral("messagebox"),
                         QStringLiteral("survey-save-question"));
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened, (QStringList{"frm傾斜List", "frm傾斜Input", "frm傾斜Experiment"}));
        QVERIFY2(keptByEscape, "Escape left the changed survey");
        QVERIFY(box.seen);
        QCOMPARE(box.text.remove(u'\n'), QStringLiteral("データが変更されています。保存しますか？"));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
        QVERIFY2(box.stayedUp, "Escape answered the question to save");
        QVERIFY(!box.closeBoxShown);
        QCOMPARE(box.later, QStringList());
        QVERIFY(storedMeasurer(id, QStringLiteral("逃避")));
    }

    void aTypedDateAndReadingsBeyondTheRangeOfADoubleAreStored()
    {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        QStringList shownX1;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("範囲外"), [&](frm傾斜Experiment* entry) {
            // The measurement date: a click into it, the whole date selected and typed over.
            typeWholeDate(entry->date試験日, QStringLiteral("2030/03/05"));
            entry->grid()->setFocus();
            QCOMPARE(entry->date試験日->date(), QDate(2030, 3, 5));
            entry->mnuInputType[0]->trigger();
            typeCells(entry, {u'-' + QString(400, u'9'), "3", "-10.5", "-1", QString(400, u'9'), "0.5", "-6.75", "-0.5"});
            shownX1 = {entry->grid()->textMatrix(1, 2), entry->grid()->textMatrix(2, 2)};
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.boxes.size(), 0);

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const MeasurementRecord* added = measurementBy(stored, QStringLiteral("範囲外"));
        QVERIFY(added);
        QCOMPARE(std::floor(added->測定日時), Runtime::DateSerial(2030, 3, 5));
        // The grid showed what the file holds: no reading, not the reading 0.
        QCOMPARE(shownX1.size(), 2);
        for (const QString& shown : shownX1) QVERIFY2(IsMissing(TextToValue(shown)), qPrintable(shown.left(20)));
        QVERIFY(IsMissing(added->Rows[1].指示値X1));
        QCOMPARE(added->Rows[1].指示値Y1, 3.0);
        QVERIFY(IsMissing(added->Rows[2].指示値X1));
        QCOMPARE(added->Rows[2].指示値Y1, 0.5);
    }

    // 新規測定 with the focus in the grid: the wheel turned over 試験日 changes no date and leaves the focus in the grid,
    // nor does it change the date once 試験日 holds the focus; Ctrl with the arrows steps its year by one. The file
    // holds the date the picker showed, a year before today.
    void theWheelChangesNoDateAndCtrlStepsTheTestDateByOne()
    {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QStringList faults;
        QDate shown;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("ホイール"), [&](frm傾斜Experiment* entry) {
            QVERIFY(entry->grid()->hasFocus());
            QCOMPARE(entry->date試験日->date(), QDate::currentDate());
            faults = WorkWheelAndCtrlArrows(entry->date試験日);
            shown = entry->date試験日->date();
            SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("test-date-after-wheel-and-ctrl"));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        QCOMPARE(shown, QDate::currentDate().addYears(-1));
        const MeasurementRecord* added =
            measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), QStringLiteral("ホイール"));
        QVERIFY(added);
        QCOMPARE(DatePicker::fromSerial(added->測定日時), shown);
    }

    // The date, the time, the water level and a reading typed as a Japanese keyboard gives them: a day past
    // the month's end, full-width times and the minus sign U+2212 read as what they look like.
    void typedDateTimeAndMinusAreStored_data()
    {
        QTest::addColumn<QString>("how");        // "keys" or "input method"
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDate>("storedDate");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("minutes");        // the stored time of day
        QTest::addColumn<QString>("reading");    // X1 of the first depth
        QTest::addColumn<double>("storedReading");
        QTest::addColumn<QString>("water");
        QTest::addColumn<double>("storedWater");
        QTest::newRow("full-width colon, keys")
            << "keys" << "2030/02/30" << QDate(2030, 2, 28) << QStringLiteral("１４：３０") << 14 * 60 + 30
            << QStringLiteral("−3") << -3.0 << QStringLiteral("−１．５") << -1.5;
        QTest::newRow("full-width point, input method")
            << "input method" << "2028/02/30" << QDate(2028, 2, 29) << QStringLiteral("９．３０") << 9 * 60 + 30
            << QStringLiteral("−0.5") << -0.5 << QStringLiteral("−3") << -3.0;
        QTest::newRow("ideographic blanks, input method")
            << "input method" << "2030/04/31" << QDate(2030, 4, 30) << QStringLiteral("　７：０５　") << 7 * 60 + 5
            << QStringLiteral("－２") << -2.0 << QStringLiteral("ー3") << 3.0;  // the long-vowel mark is refused
        QTest::newRow("ASCII twins")
            << "keys" << "2030/04/31" << QDate(2030, 4, 30) << "9.30" << 9 * 60 + 30 << "-3" << -3.0 << "-3" << -3.0;
    }

    void typedDateTimeAndMinusAreStored()
    {
        QFETCH(QString, how);
        QFETCH(QString, date);
        QFETCH(QDate, storedDate);
        QFETCH(QString, time);
        QFETCH(int, minutes);
        QFETCH(QString, reading);
        QFETCH(double, storedReading);
        QFETCH(QString, water);
        QFETCH(double, storedWater);
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind)[0].section(u':', 0, 0).toInt();
        QString shownTime;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("全角"), [&](frm傾斜Experiment* entry) {
            typeWholeDate(entry->date試験日, date);
            QTest::mouseClick(entry->txt開始時間, Qt::LeftButton);
            QVERIFY(entry->txt開始時間->hasFocus());
            typeAs(how, entry->txt開始時間, time);
            QTest::keyClick(entry->txt開始時間, Qt::Key_Tab);
            shownTime = entry->txt開始時間->text();
            QTest::mouseClick(entry->txt孔内水位, Qt::LeftButton);
            typeAs(how, entry->txt孔内水位, water);
            entry->grid()->setFocus();
            entry->mnuInputType[0]->trigger();
            QTRY_VERIFY(entry->grid()->isEditing());
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && entry->grid()->isAncestorOf(editor));
            typeAs(how, editor, reading);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(entry->grid()->isEditing());
            SaveTestPicture(entry, QStringLiteral("entry"),
                            QStringLiteral("typed-date-time-minus-") + QString::fromLatin1(QTest::currentDataTag())
                                .replace(u' ', u'-').remove(u','));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.boxes.size(), 0);
        // The box showed the time it read, as the ASCII text shows it.
        QCOMPARE(shownTime, QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')));

        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const MeasurementRecord* added = measurementBy(stored, QStringLiteral("全角"));
        QVERIFY(added);
        const double expected = Runtime::DateSerial(storedDate.year(), storedDate.month(), storedDate.day()) +
                                Runtime::TimeSerial(minutes / 60, minutes % 60, 0);
        QVERIFY2(std::abs(added->測定日時 - expected) < 1e-7, qPrintable(DateTimeToText(added->測定日時)));
        QCOMPARE(added->Rows[1].指示値X1, storedReading);
        QCOMPARE(added->孔内水位, storedWater);
    }

    // 1E+300 typed as a reading: no cell of the row shows some of its digits ("0000.00"), the
    // reading's cell shows "###" with 1E+300 as its tooltip, and the file holds the reading.
    void aReadingWiderThanItsCellIsNeverShownCut()
    {
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        const int32_t id = heads[0].section(u':', 0, 0).toInt();
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("桁あふれ表示"), [&](frm傾斜Experiment* entry) {
            entry->mnuInputType[0]->trigger();
            typeCells(entry, {u'1' + QString(300, u'0'), "3"});
            FlexGrid* grid = entry->grid();
            const QString whole = grid->textMatrix(1, 2);  // the number through the column's pattern, every digit
            QVERIFY2(whole.startsWith(QStringLiteral("10000")) && whole.size() > 300, qPrintable(whole.left(20)));
            QCOMPARE(TextToValue(whole), 1e300);
            for (int col = 2; col < grid->cols(); ++col) {
                const double value = TextToValue(grid->textMatrix(1, col));
                if (IsMissing(value)) continue;
                VerifyShownWholeOrHashes(grid, 1, col, Runtime::FormatWithPattern(value, grid->colFormat(col)));
            }
            QVERIFY(DrawnCellOf(grid, 1, 2).isHashes());
            QCOMPARE(RestingTip(grid, 1, 2), QStringLiteral("1E+300"));
            QCOMPARE(RestingTip(grid, 1, 3), QString());  // 3 shows whole: no tooltip of its own
            SaveTestPicture(entry, QStringLiteral("measurements"), QStringLiteral("entry-grid-huge-reading"));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.boxes.size(), 0);
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, id);
        const MeasurementRecord* added = measurementBy(stored, QStringLiteral("桁あふれ表示"));
        QVERIFY(added);
        QCOMPARE(added->Rows[1].指示値X1, 1e300);
        QCOMPARE(added->Rows[1].指示値Y1, 3.0);
    }

    // Keys typed into the first reading of a new measurement as a number box takes them (each "refused:" key rings
    // the bell and changes nothing), then Enter: the cell shows through its pattern, a marker as the marker, the
    // value the file holds.
    void aTypedReadingShowsWhatTheFileHolds_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("1,250") << QStringList{"1", "refused:,", "250"} << "1250.00" << 1250.0;
        QTest::newRow("2,5") << QStringList{"2", "refused:,", "5"} << "25.00" << 25.0;
        QTest::newRow("full-width comma") << QStringList{"２", "refused:，", "５"} << "25.00" << 25.0;
        QTest::newRow("long-vowel mark") << QStringList{"refused:ー", "3"} << "3.00" << 3.0;
        QTest::newRow("second point and letters") << QStringList{"1.2", "refused:.x", "345"} << "1.23" << 1.23;
        QTest::newRow("NP") << QStringList{"NP", "refused:X"} << "NP" << NpValue;
        QTest::newRow("full-width np") << QStringList{"ｎｐ"} << "NP" << NpValue;
        QTest::newRow("dash") << QStringList{"－"} << "－" << DashValue;
        QTest::newRow("minus alone") << QStringList{"-"} << "－" << DashValue;
    }

    void aTypedReadingShowsWhatTheFileHolds()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QString after;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("数の規則"), [&](frm傾斜Experiment* entry) {
            entry->mnuInputType[0]->trigger();
            FlexGrid* grid = entry->grid();
            QTRY_VERIFY(grid->isEditing());
            QCOMPARE(grid->row(), 1);
            QCOMPARE(grid->col(), 2);
            PlayKeys(entry, keys, ui);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            after = DrawnCellOf(grid, 1, 2).text.trimmed();
            SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("reading-typed-") + QString::fromUtf8(QTest::currentDataTag()));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        const MeasurementRecord* added = measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), QStringLiteral("数の規則"));
        QVERIFY(added);
        const double held = added->Rows[1].指示値X1;
        QCOMPARE(after, shown);
        QVERIFY2(SameBits(held, stored), qPrintable(QString::number(held)));
        QVERIFY2(SameBits(TextToValue(after), held), qPrintable(after));  // the cell shows what the file holds
    }

    // 「1.2345」 still in the first reading's editor when ＯＫ is clicked: the file holds what the cell would show once
    // left, 1.23.
    void aReadingStillBeingTypedWhenOkIsClickedIsStoredAsShown()
    {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("押したまま"), [&](frm傾斜Experiment* entry) {
            entry->mnuInputType[0]->trigger();
            QTRY_VERIFY(entry->grid()->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.2345"));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        const MeasurementRecord* added = measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), QStringLiteral("押したまま"));
        QVERIFY(added);
        QCOMPARE(added->Rows[1].指示値X1, 1.23);
    }

    // A block pasted by Ctrl+V over the first passes X1 and Y1 of the first two depths: pasted whole when every field
    // its cells take reads as a number or a marker, each cell showing it through the column's pattern; otherwise a box
    // names the first field that does not and nothing is pasted. No cell shows one text while the file holds another.
    void aPastedBlockIsTakenOnlyWhenEveryFieldReadsAsAValue_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("refused");  // the field the box names; empty: the block is pasted
        QTest::newRow("numbers, markers, blank, full width") << "1.5\t-2e-3\r\nnp\t１２．５６７\r\n" << "";
        QTest::newRow("a field cut off past the last column is not read") << "1.5\t2" + QString(13, u'\t') + "x\r\n3\t4\r\n" << "";
        QTest::newRow("thousands comma") << "1.5\t1,250\r\n3\t4\r\n" << "1,250";
        QTest::newRow("decimal comma") << "1.5\t2\r\n2,5\t4\r\n" << "2,5";
        QTest::newRow("long-vowel mark") << "ー3\t2\r\n3\t4\r\n" << "ー3";
        QTest::newRow("a unit after the number") << "1.5\t2\r\n3\t4mm\r\n" << "4mm";
        QTest::newRow("beyond the range of a number") << "1e400\t2\r\n3\t4\r\n" << "1e400";
    }

    void aPastedBlockIsTakenOnlyWhenEveryFieldReadsAsAValue()
    {
        QFETCH(QString, block);
        QFETCH(QString, refused);
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        QStringList shown, drawn;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("貼り付け"), [&](frm傾斜Experiment* entry) {
            entry->mnuInputType[0]->trigger();
            FlexGrid* grid = entry->grid();
            QTRY_VERIFY(grid->isEditing());
            QCOMPARE(grid->row(), 1);
            QCOMPARE(grid->col(), 2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // out of the editor: keys reach the grid
            QTRY_COMPARE(QApplication::focusWidget(), grid);
            QGuiApplication::clipboard()->setText(block);
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            shown = rowTexts(grid, 1, 2, 3) + rowTexts(grid, 2, 2, 3);
            for (const auto& [row, col] : {std::pair{1, 2}, {1, 3}, {2, 2}, {2, 3}}) drawn << DrawnCellOf(grid, row, col).text.trimmed();
            SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("pasted-") + QString::fromUtf8(QTest::currentDataTag()));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        const MeasurementRecord* added = measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), QStringLiteral("貼り付け"));
        QVERIFY(added);
        QVERIFY(added->Rows.UpperBound() >= 2);
        const QList<double> held{added->Rows[1].指示値X1, added->Rows[1].指示値Y1, added->Rows[2].指示値X1,
                                 added->Rows[2].指示値Y1};
        if (refused.isEmpty()) {
            QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
            QVERIFY(!shown.join(QString()).isEmpty());
        } else {
            QCOMPARE(ui.texts(), QStringList{QStringLiteral("貼り付けるデータに数値でない値[%1]が有ります。\n貼り付けを中止しました。").arg(refused)});
            QCOMPARE(ui.boxes[0].style, int(vbExclamation));
            QCOMPARE(shown, QStringList(4, QString()));
        }
        for (int k = 0; k < 4; ++k)  // each cell shows what the file holds
            QVERIFY2(SameBits(TextToValue(shown[k]), held[k]) && shown[k] == drawn[k],
                     qPrintable(QStringLiteral("cell %1: %2 (%3 drawn), %4 held").arg(k).arg(shown[k], drawn[k]).arg(held[k])));
    }

    // Readings typed down the X1 column (列単位(縦)入力) past the rows the grid shows: each goes into an editor laid
    // on its own cell, in view, and every depth stores its reading.
    void readingsTypedDownPastTheRowsShownAreStored()
    {
        const int32_t id = SurveyWorld::storedHeads(InclinometerKind).value(0).section(u':', 0, 0).toInt();
        int depths = 0;
        QStringList faults;
        ScriptedChildren script;
        RecordingUi ui;
        scriptNewTiltEntry(script, QStringLiteral("縦入力"), [&](frm傾斜Experiment* entry) {
            entry->mnuInputType[1]->trigger();
            FlexGrid* grid = entry->grid();
            depths = grid->rows() - 1;
            QVERIFY2(!grid->rowIsVisible(depths), "the grid shows every depth: nothing scrolls");
            for (int row = 1; row <= depths; ++row) {
                QTRY_VERIFY(grid->isEditing());
                if (const QString fault = editorFault(grid, row, 2); !fault.isEmpty()) faults << fault;
                QTest::keyClicks(QApplication::focusWidget(), QString::number(row) + QStringLiteral(".5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            SaveTestPicture(entry, QStringLiteral("measurements"), QStringLiteral("entry-grid-typed-down"));
        });
        main->ui().cmdMenu_1->click();
        QCOMPARE(script.opened.size(), 3);
        QCOMPARE(ui.boxes.size(), 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const MeasurementRecord* added = measurementBy(SurveyWorld::storedSurvey(InclinometerKind, id), QStringLiteral("縦入力"));
        QVERIFY(added);
        QCOMPARE(added->Rows.UpperBound(), depths);
        for (int row = 1; row <= depths; ++row) QCOMPARE(added->Rows[row].指示値X1, row + 0.5);
    }

    // A new survey's first measurement typed by keys alone, as a user reads the probe: a depth into the spare row and
    // its four readings, each ended by Enter, depth after depth in the order given. Each depth keeps its own row and
    // readings in the file, equal depths in the order typed; after each row's last reading the cursor is on the spare
    // row's depth, and every cell typed into shows in the grid, past the rows that scroll too.
    void depthsTypedInAnyOrderKeepTheirReadings_data()
    {
        QTest::addColumn<QStringList>("depths");  // as typed
        QTest::addColumn<QList<int>>("order");    // which typed depth each stored row holds, the shallowest first
        QTest::addColumn<bool>("scrolls");        // more rows than the grid shows
        QTest::newRow("ascending") << QStringList{"1", "2", "3"} << QList<int>{0, 1, 2} << false;
        QTest::newRow("bottom up") << QStringList{"20", "19.5", "19"} << QList<int>{2, 1, 0} << false;
        QTest::newRow("mixed") << QStringList{"3", "1", "2"} << QList<int>{1, 2, 0} << false;
        QTest::newRow("equal depths") << QStringList{"2", "2.0"} << QList<int>{0, 1} << false;
        QStringList upward;
        QList<int> reversed;
        for (int i = 0; i < 30; ++i) {
            upward << QString::number(15 - 0.5 * i);
            reversed.prepend(i);
        }
        QTest::newRow("bottom up past the rows shown") << upward << reversed << true;
    }

    void depthsTypedInAnyOrderKeepTheirReadings()
    {
        QFETCH(QStringList, depths);
        QFETCH(QList<int>, order);
        QFETCH(bool, scrolls);
        const QStringList before = SurveyWorld::storedHeads(InclinometerKind);
        bool scrolled = false;
        typeNewSurveyEntry(main, [&](frm傾斜Experiment* entry, QStringList& faults) {
            FlexGrid* grid = entry->grid();
            for (int i = 0; i < depths.size(); ++i) {
                typeRowByKeys(grid, depthRowTexts(depths[i], readingsOf(i)), faults);
                if (grid->row() != grid->rows() - 1 || grid->col() != 1)
                    faults << QStringLiteral("after the readings of %1 the cursor is at (%2, %3) of %4 rows")
                                  .arg(depths[i]).arg(grid->row()).arg(grid->col()).arg(grid->rows());
                scrolled = scrolled || grid->topRow() > 1;
            }
            QTRY_VERIFY(grid->isEditing());
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
            SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("depths-typed-") + tag);
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(scrolled, scrolls);
        QList<QList<double>> expected;
        for (int i : order) expected << (QList<double>{TextToValue(depths[i])} + readingsOf(i));
        const QStringList wrong = storedRowFaults(before, expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Depths typed bottom up, and a reading of the row just typed corrected by a mouse click on its cell and Enter to
    // the end of the row: the next depth still goes into the spare row, and the deeper row typed before keeps its depth
    // and readings.
    void aReadingCorrectedByAClickLeavesTheNextDepthForTheSpareRow()
    {
        const QStringList before = SurveyWorld::storedHeads(InclinometerKind);
        typeNewSurveyEntry(main, [&](frm傾斜Experiment* entry, QStringList& faults) {
            FlexGrid* grid = entry->grid();
            typeRowByKeys(grid, depthRowTexts("20", readingsOf(0)), faults);
            typeRowByKeys(grid, depthRowTexts("19.5", readingsOf(1)), faults);
            const QPoint x2 = grid->visualRect(grid->model()->index(0, 4)).center();  // row 1: 19.5
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, x2);
            QTRY_VERIFY(grid->isEditing());
            QCOMPARE(grid->textMatrix(grid->row(), 1), QStringLiteral("19.50"));
            QCOMPARE(grid->col(), 4);
            typeRowByKeys(grid, {"-30", "-2"}, faults);
            QCOMPARE(grid->row(), grid->rows() - 1);
            QCOMPARE(grid->col(), 1);
            typeRowByKeys(grid, depthRowTexts("19", readingsOf(2)), faults);
            QTRY_VERIFY(grid->isEditing());
            SaveTestPicture(entry, QStringLiteral("entry"), QStringLiteral("depths-typed-reading-corrected-by-click"));
        });
        if (QTest::currentTestFailed()) return;
        const QStringList wrong = storedRowFaults(
            before, {QList<double>{19} + readingsOf(2), {19.5, 22, 2, -30, -2}, QList<double>{20} + readingsOf(0)});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    void aNewStrainSurveyGetsItsDepthsAndReadings()
    {
        const QStringList before = SurveyWorld::storedHeads(StrainGaugeKind);
        QStringList shown;
        ScriptedChildren script;
        RecordingUi ui;
        script
            .then(NewSurveyFromList<frm歪List>())
            .then([](QDialog* child) {
                auto* window = as<frm歪Input>(child);
                QVERIFY(window);
                window->ui().txt調査名称->setText(QStringLiteral("新設地区"));
                window->ui().txt測点名->setText(QStringLiteral("SP-2"));
                window->ui().cmdNewExperiment->click();
                window->ui().cmdOK->click();
            })
            .then([&](QDialog* child) {
                auto* entry = as<frm歪Experiment>(child);
                QVERIFY(entry);
                QVERIFY(entry->state.firstMeasurement);
                QCOMPARE(entry->lbl調査名称->text(), QStringLiteral("新設地区"));
                showEntry(entry);
                entry->cmd深度作成->click();
                QCOMPARE(entry->grid()->rows(), 5);
                entry->grid()->setCurrent(1, 2);
                entry->mnuInputType[0]->trigger();
                typeCells(entry, {"105.5", "-94.5", "110", "-90"});
                shown = rowTexts(entry->grid(), 1, 1, 7) + rowTexts(entry->grid(), 2, 1, 7);
                entry->cmdOK->click();
            })
            .then([](QDialog* child) {
                auto* dialog = as<frmCreateDepth>(child);
                QVERIFY(dialog);
                dialog->txt削孔深度->setText(QStringLiteral("3"));
                dialog->txt測定開始深度->setText(QStringLiteral("1"));
                dialog->txt測定間隔->setText(QStringLiteral("1"));
                dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            });
        // The depth dialog's run comes from inside the entry window's step, so its step is last.
        main->ui().cmdMenu_2->click();
        QCOMPARE(script.opened, (QStringList{"frm歪List", "frm歪Input", "frm歪Experiment", "frmCreateDepth"}));
        QCOMPARE(shown, (QStringList{"1.00", "105.50", "-94.50", "100.000", "", "", "", "2.00", "110.00", "-90.00",
                                     "100.000", "", "", ""}));  // typed readings through their pattern
        const QStringList after = SurveyWorld::storedHeads(StrainGaugeKind);
        QCOMPARE(after.size(), before.size() + 1);
        const int32_t id = after.last().section(u':', 0, 0).toInt();
        SurveyRecord stored = SurveyWorld::storedSurvey(StrainGaugeKind, id);
        RecalcAllMeasurements(stored);
        QCOMPARE(stored.MeasurementList.UpperBound(), 1);
        const auto& rows = stored.MeasurementList[1].Rows;
        QCOMPARE(rows.UpperBound(), 3);
        QCOMPARE((std::array{rows[1].深度, rows[2].深度, rows[3].深度}), (std::array{1.0, 2.0, 3.0}));
        compareValue(rows[1].測定値X, shown[3]);
        compareValue(rows[2].測定値X, shown[10]);
        QVERIFY(IsMissing(rows[3].測定値X));
        QCOMPARE(stored.Detail.削孔深度, 3.0);
    }
};

QTEST_MAIN(EntryRealPathQTest)
#include "EntryRealPathQTest.moc"
