// The site lists on a copy of the samples: key order and the current row, opening and
// leaving the survey window in every way the list answers, copy, delete, sort, dragged rows
// and the column widths; the data file read back after each command.

#include "SurveyWorld.h"

#include "DataBaseAccessDataKR.h"
#include "FlexGrid.h"
#include "ModifierButton.h"
#include "frm傾斜Input.h"
#include "frm傾斜List.h"
#include "frm歪List.h"
#include "ui_frm傾斜Input.h"
#include "ui_frm傾斜List.h"
#include "ui_frm歪List.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>

namespace {

// Compared whole with the text RecordingUi recorded, so the carriage return between the two lines
// counts as well.
const QString SaveQuestion = QStringLiteral("データが変更されています。\r保存しますか？");

// The survey keys in the order shown, taken from column 1. Row 0 holds the column titles and
// counts in rows(), so a list without surveys gives an empty result.
QStringList listedIds(const FlexGrid* grid) {
    QStringList ids;
    for (int r = 1; r < grid->rows(); ++r) ids << grid->textMatrix(r, 1);
    return ids;
}

// The survey window step that deletes measurement 1 (the survey is then changed) and leaves
// with the given button.
ScriptedChildren::Step changeAndLeave(const char* button) {
    // The step runs later, when the window opens, and holds only the pointer to the name, so
    // callers pass a string literal, which outlives it. The name is the button's object name. If
    // the child is not the inclinometer window, the step ends before any click.
    return [button](QDialog* child) {
        auto* window = as<frm傾斜Input>(child);
        QVERIFY(window);
        window->ui().grid傾斜試験->setRow(1);
        window->ui().mnuDataDelete->trigger();
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
}

} // namespace

// Each test works on a new copy of the samples, so it may store, delete or block surveys without
// touching the next one. Most tests run a list command, let a scripted step act in the survey
// window it opens, and then compare three things: the grid, CurrentSurveyId and the data file.
class SiteListQTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SurveyWorld> world;
    int32_t sampleId = 0;  // the sample's inclinometer survey

private slots:
    void init() {
        world = std::make_unique<SurveyWorld>();
        QVERIFY(world->started);
        // A stored head reads "key:survey name/point name", so the part before the colon is the
        // key. The tests count on one inclinometer survey at the start: with one more stored, the
        // file must hold exactly two.
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), 1);
        sampleId = heads[0].section(u':', 0, 0).toInt();
    }
    void cleanup() { world.reset(); }

    void listsInKeyOrderWithTheLastRowCurrent() {
        // The point names run against the order of storing, B first and then A, so a list sorted
        // by point name would put these two the other way round.
        const int32_t a = SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("乙"), QStringLiteral("B"));
        const int32_t b = SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("甲"), QStringLiteral("A"));
        // Stands for a key left by earlier work. Filling the list makes its last row current but
        // must leave this value alone, as the check after the row shows.
        CurrentSurveyId = 77;
        frm傾斜List list;
        const FlexGrid* grid = list.ui().grid観測地域;
        QCOMPARE(list.windowTitle(), QStringLiteral("傾斜計調査一覧表"));
        QCOMPARE(listedIds(grid), (QStringList{QString::number(sampleId), QString::number(a), QString::number(b)}));
        QCOMPARE(grid->textMatrix(3, 0), QStringLiteral("3"));
        QCOMPARE(grid->textMatrix(3, 2), QStringLiteral("甲"));
        QCOMPARE(grid->textMatrix(3, 3), QStringLiteral("A"));
        QCOMPARE(grid->textMatrix(0, 2), QStringLiteral("調査名称"));
        QCOMPARE(grid->row(), 3);
        QCOMPARE(CurrentSurveyId, 77);
        QStringList items;
        // Separators become "-", so one comparison covers the texts, their order and their
        // grouping.
        for (const QAction* a : list.ui().mnuEdit->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items.join(u'|'), QStringLiteral("測定箇所データ入力(&I)|-|新規測定箇所(&N))|測定箇所複写(&C)|測定箇所削除(&D)"));
        QCOMPARE(list.ui().mnuEdit->title(), QStringLiteral("編集(&E)"));
        QCOMPARE(list.ui().cmdOK->text(), QStringLiteral("選択"));
    }

    void anEmptyListOpensCopiesAndDeletesNothing() {
        frm歪List list;
        {
            // Deletes the only strain survey to empty the list. Its two answers go to the list's
            // question and the final one. The recorder ends with this block, so the one below
            // starts with no boxes.
            RecordingUi ui;
            ui.answers = {vbOK, vbYes};
            list.ui().grid観測地域->setRow(1);
            list.ui().mnuDelData->trigger();
        }
        QCOMPARE(list.ui().grid観測地域->rows(), 1);
        // Taken after the deletion above, so the four commands are measured against the file that
        // is already empty of strain surveys.
        const QByteArray before = SurveyWorld::dataFileHash();
        // No step is scripted because no window may open; one that did would appear in
        // script.opened.
        ScriptedChildren script;
        RecordingUi ui;
        list.ui().cmdOK->click();
        list.ui().mnuInputData->trigger();
        list.ui().mnuCopyData->trigger();
        list.ui().mnuDelData->trigger();
        QCOMPARE(script.opened, QStringList());
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(list.ui().grid観測地域->rows(), 1);
        QCOMPARE(SurveyWorld::dataFileHash(), before);
    }

    // Every way of leaving the survey window, and what the file holds afterwards.
    void leavingTheSurveyWindow_data() {
        QTest::addColumn<bool>("newSurvey");
        QTest::addColumn<bool>("change");    // a measurement deleted in the window
        QTest::addColumn<QString>("button"); // cmdOK, cmdOK with Shift ("shift"), cmdCancel
        QTest::addColumn<int>("answer");     // to the save question; 0: no question expected
        QTest::addColumn<int>("stored");     // surveys of the kind afterwards
        // The sample survey starts with 10 measurements. A row whose change is saved over it
        // expects 9. The rows that discard the change, store it elsewhere or make none expect 10.
        QTest::addColumn<int>("sampleMeasurements");
        QTest::newRow("open, cancel unchanged: nothing written") << false << false << "cmdCancel" << 0 << 1 << 10;
        QTest::newRow("open, change, OK: updated") << false << true << "cmdOK" << 0 << 1 << 9;
        // The change goes into the second survey only: the sample keeps its 10 measurements and
        // the added one gets the 9 left in the window, which the last check of the test reads.
        QTest::newRow("open, change, Shift+OK: an additional survey") << false << true << "shift" << 0 << 2 << 10;
        QTest::newRow("open, change, cancel, Yes: saved") << false << true << "cmdCancel" << int(vbYes) << 1 << 9;
        QTest::newRow("open, change, cancel, No: discarded") << false << true << "cmdCancel" << int(vbNo) << 1 << 10;
        QTest::newRow("new, OK: stored as new") << true << false << "cmdOK" << 0 << 2 << 10;
        QTest::newRow("new, cancel unchanged: nothing") << true << false << "cmdCancel" << 0 << 1 << 10;
    }
    // Runs one row of the table: opens the window for the sample or for a new survey, changes it
    // if asked, leaves by the given button, then checks the question, the file and the list's
    // current row.
    void leavingTheSurveyWindow() {
        QFETCH(bool, newSurvey);
        QFETCH(bool, change);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(int, stored);
        QFETCH(int, sampleMeasurements);
        const QByteArray before = SurveyWorld::dataFileHash();
        frm傾斜List list;
        FlexGrid* grid = list.ui().grid観測地域;
        ScriptedChildren script;
        RecordingUi ui;
        // Without an answer queued no box is expected, and the checks below require that none was
        // shown.
        if (answer) ui.answers = {answer};
        QString caption;
        script.then([&](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            // Kept for the check after the list command has returned, since the caption depends on
            // how the window was opened: 登録 for a new survey, 更新 for a stored one.
            caption = window->ui().cmdOK->text();
            QCOMPARE(window->ui().cmdOK->captionShift(), QStringLiteral("追加登録"));
            if (change) {
                window->ui().grid傾斜試験->setRow(1);
                window->ui().mnuDataDelete->trigger();
            }
            // The override must be set around the click, because the button decides between its
            // two meanings by the Shift state. It is cleared at once, since it would otherwise
            // hold for later clicks too. "shift" is only the table's word for this case; the
            // button pressed is cmdOK.
            OverrideShiftDown(button == QLatin1String("shift"));
            window->findChild<QPushButton*>(button == QLatin1String("shift") ? QStringLiteral("cmdOK") : button)->click();
            OverrideShiftDown(false);
        });
        if (newSurvey) {
            list.ui().mnuNewPoint->trigger();
        } else {
            grid->setRow(1);
            list.ui().cmdOK->click();
        }
        QCOMPARE(script.opened, QStringList{QStringLiteral("frm傾斜Input")});
        // The survey window must belong to the list that opened it.
        QCOMPARE(script.owners[0], &list);
        QCOMPARE(caption, newSurvey ? QStringLiteral("登録") : QStringLiteral("更新"));
        if (answer) {
            QCOMPARE(ui.texts(), QStringList{SaveQuestion});
            QCOMPARE(ui.boxes[0].style, int(vbYesNo | vbExclamation));
            QCOMPARE(ui.boxes[0].title, QStringLiteral("確認"));
        } else {
            QCOMPARE(ui.boxes.size(), 0);
        }
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), stored);
        QCOMPARE(SurveyWorld::storedSurvey(InclinometerKind, sampleId).MeasurementList.UpperBound(),
                 sampleMeasurements);
        // One survey with 10 measurements means nothing was to be saved, so the file must be the
        // same byte for byte. This holds for both cancels without a change and for the answer No.
        if (stored == 1 && sampleMeasurements == 10) QCOMPARE(SurveyWorld::dataFileHash(), before);
        // The list is refilled in key order; the survey worked on is current again.
        QCOMPARE(grid->rows(), stored + 1);
        // A survey just added has the higher key and so is the second head. A new survey that was
        // cancelled leaves -1, and in the other cases the sample stays the current one.
        const int32_t expectedId = stored == 2 ? heads[1].section(u':', 0, 0).toInt()
                                   : newSurvey ? -1
                                               : sampleId;
        QCOMPARE(CurrentSurveyId, expectedId);
        // The survey worked on is in the last row: row 1 when one is stored, row 2 when two are.
        // No row has the key -1, so after a cancelled new survey the title row, 0, is current.
        QCOMPARE(grid->row(), expectedId > 0 ? grid->rows() - 1 : 0);
        if (button == QLatin1String("shift"))
            QCOMPARE(SurveyWorld::storedSurvey(InclinometerKind, expectedId).MeasurementList.UpperBound(), 9);
    }

    void everyOpenGestureOpensTheCurrentRowsSurvey_data() {
        QTest::addColumn<QString>("gesture");
        for (const char* gesture : {"選択", "測定箇所データ入力", "Enter", "double click"}) QTest::newRow(gesture) << gesture;
    }
    // The gestures share one scripted step, which notes the key that is current when the survey
    // window appears and leaves again without a change.
    void everyOpenGestureOpensTheCurrentRowsSurvey() {
        QFETCH(QString, gesture);
        const int32_t added = SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("甲"), QStringLiteral("A"));
        frm傾斜List list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FlexGrid* grid = list.ui().grid観測地域;
        grid->setRow(1);
        // Points at the other survey on purpose. Row 1 is the sample, so a gesture that trusted
        // this old key instead of the current row would open the wrong survey and fail the check
        // of opened.
        CurrentSurveyId = added;
        ScriptedChildren script;
        int32_t opened = 0;
        script.then([&](QDialog* child) {
            opened = CurrentSurveyId;
            as<frm傾斜Input>(child)->ui().cmdCancel->click();
        });
        if (gesture == QLatin1String("選択"))
            list.ui().cmdOK->click();
        else if (gesture == QLatin1String("Enter"))
            QTest::keyClick(grid, Qt::Key_Return);
        else if (gesture == QLatin1String("double click")) {
            // The model does not count the title row, so its row 0 is the grid's row 1. Columns
            // are numbered alike in both, and 2 is the survey name.
            const QPoint cell = grid->visualRect(grid->model()->index(0, 2)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        }
        else
            list.ui().mnuInputData->trigger();
        QCOMPARE(script.opened, QStringList{QStringLiteral("frm傾斜Input")});
        QCOMPARE(opened, sampleId);
        // The title row opens nothing.
        grid->setRow(0);
        list.ui().cmdOK->click();
        // Still the one window from the gesture above.
        QCOMPARE(script.opened.size(), 1);
    }

    // Text typed into the survey window's own name fields does not count as a change: キャンセル asks
    // nothing and the stored name stays. Deleting a measurement does count, which is why the other
    // tests use that to get the save question.
    void onlyTypedNamesAreLostOnCancel() {
        frm傾斜List list;
        ScriptedChildren script;
        RecordingUi ui;
        script.then([](QDialog* child) {
            auto* window = as<frm傾斜Input>(child);
            QVERIFY(window);
            window->ui().txt調査名称->setText(QStringLiteral("別名"));
            window->ui().cmdCancel->click();
        });
        list.ui().grid観測地域->setRow(1);
        list.ui().cmdOK->click();
        QCOMPARE(ui.boxes.size(), 0);
        QCOMPARE(SurveyWorld::storedSurvey(InclinometerKind, sampleId).Head.調査名称, QStringLiteral("赤谷地区地すべり観測"));
    }

    // Makes the file refuse the first save, checks in the second step that the window came back
    // with its edits, lifts the block there and saves again.
    void aFailedSaveShowsTheSurveyWindowAgainWithTheEdits() {
        frm傾斜List list;
        ScriptedChildren script;
        RecordingUi ui;
        ui.answers = {vbOK};
        QVERIFY(OpenDataConnection());
        // The trigger aborts an insert into GraphChart, which saving a survey performs, so the
        // save fails while the file itself can still be opened and read.
        QVERIFY(DataConnection.Execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON GraphChart BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // Creating the trigger changes the file as well, so the hash is taken after it. Taken
        // earlier, it could not match in the second step.
        const QByteArray before = SurveyWorld::dataFileHash();
        QWidget* first = nullptr;
        script
            .then([&](QDialog* child) {
                // Remembered so that the second step can tell the same window shown again from a
                // new one filled from the file, which would have lost the edits.
                first = child;
                changeAndLeave("cmdOK")(child);
                // Typed after the OK click on purpose: the text must still be in the field when
                // the window comes back.
                as<frm傾斜Input>(child)->ui().txt測点名->setText(QStringLiteral("BV-1改"));
            })
            .then([&](QDialog* child) {
                auto* window = as<frm傾斜Input>(child);
                QVERIFY(window);
                QCOMPARE(child, first);
                // The refused save must leave no part of the survey behind in the file.
                QCOMPARE(SurveyWorld::dataFileHash(), before);
                // The title row and the 9 measurements left of 10.
                QCOMPARE(window->ui().grid傾斜試験->rows(), 10);  // the deletion kept
                QCOMPARE(window->ui().txt測点名->text(), QStringLiteral("BV-1改"));
                // The survey still counts as changed, so the edits are not taken for saved ones.
                QCOMPARE(CurrentSurvey.Modified, int16_t(-1));
                QCOMPARE(CurrentSurveyId, sampleId);
                QVERIFY(OpenDataConnection());
                // Lifted while the window is open, so the OK click that follows can store the
                // survey.
                QVERIFY(DataConnection.Execute(QStringLiteral("DROP TRIGGER refuse")));
                window->ui().cmdOK->click();
            });
        list.ui().grid観測地域->setRow(1);
        list.ui().cmdOK->click();
        // Exactly one box, from the first attempt. 1811 is SQLite's extended result code for a
        // constraint failed by a trigger: the base code 19 plus 7 times 256.
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("データを保存できませんでした。\n") + CurrentDataFilePath +
                                         QStringLiteral("\nデータベースが変更を受け付けませんでした。(エラー番号 1811)")});
        // The first showing and the one after the failure; a second failed save would have brought
        // a third.
        QCOMPARE(script.opened.size(), 2);
        const SurveyRecord stored = SurveyWorld::storedSurvey(InclinometerKind, sampleId);
        QCOMPARE(stored.MeasurementList.UpperBound(), 9);
        QCOMPARE(stored.Head.測点名, QStringLiteral("BV-1改"));
    }

    // Copying opens no survey window. The list stores the survey at once, makes the copy current
    // and shows it in the last row.
    void copyStoresTheSurveyAgainUnderANewKey() {
        const SurveyRecord source = SurveyWorld::storedSurvey(InclinometerKind, sampleId);
        frm傾斜List list;
        list.ui().grid観測地域->setRow(1);
        list.ui().mnuCopyData->trigger();
        const QStringList heads = SurveyWorld::storedHeads(InclinometerKind);
        QCOMPARE(heads.size(), 2);
        const int32_t copyId = heads[1].section(u':', 0, 0).toInt();
        QCOMPARE(CurrentSurveyId, copyId);
        QCOMPARE(list.ui().grid観測地域->row(), 2);
        const SurveyRecord copy = SurveyWorld::storedSurvey(InclinometerKind, copyId);
        QCOMPARE(copy.Head.調査名称, source.Head.調査名称);
        QCOMPARE(copy.Head.測点名, source.Head.測点名);
        QCOMPARE(copy.Detail.雨量観測所№, source.Detail.雨量観測所№);
        QCOMPARE(copy.MeasurementList.UpperBound(), source.MeasurementList.UpperBound());
        // Every reading came along; only the keys are new.
        EntryList<DepthRow> rows = copy.MeasurementList[3].Rows;
        // Each row carries the key of its measurement, which is necessarily another one in the
        // copy. It is set back to the source's key, after which the whole lists can be compared
        // and a difference in any other field still shows.
        for (DepthRow& row : rows.Entries()) row.測定ID = source.MeasurementList[3].Rows[1].測定ID;
        QCOMPARE(rows, source.MeasurementList[3].Rows);
        QCOMPARE(copy.SheetList.UpperBound(), source.SheetList.UpperBound());
    }

    void deleteRefusedAtEitherQuestion_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("boxes");
        // Cancel ends the command at the first box, so the final question is never put. With OK
        // and then No both boxes appear.
        QTest::newRow("Cancel to the list's question") << QList<int>{vbCancel} << 1;
        QTest::newRow("No to the final question") << QList<int>{vbOK, vbNo} << 2;
    }
    void deleteRefusedAtEitherQuestion() {
        QFETCH(QList<int>, answers);
        QFETCH(int, boxes);
        const QByteArray before = SurveyWorld::dataFileHash();
        frm傾斜List list;
        RecordingUi ui;
        ui.answers = answers;
        list.ui().grid観測地域->setRow(1);
        list.ui().mnuDelData->trigger();
        QCOMPARE(ui.boxes.size(), boxes);
        QCOMPARE(ui.boxes[0].text, QStringLiteral("データを削除しますか？"));
        QCOMPARE(ui.boxes[0].style, int(vbOKCancel));
        QCOMPARE(ui.boxes[0].title, ApplicationTitle);
        QCOMPARE(SurveyWorld::dataFileHash(), before);
        // A refused deletion still resets the selection: no survey is current and the grid stands
        // on its title row, although the sample is still listed in row 1.
        QCOMPARE(CurrentSurveyId, 0);
        QCOMPARE(list.ui().grid観測地域->row(), 0);
        QCOMPARE(list.ui().grid観測地域->rows(), 2);
    }

    // The strain list deletes the survey highlighted, not the one an earlier command left.
    void theStrainListDeletesTheHighlightedSurvey() {
        const int32_t strainSample = SurveyWorld::storedHeads(StrainGaugeKind)[0].section(u':', 0, 0).toInt();
        const int32_t added = SurveyWorld::storeSurvey(StrainGaugeKind, QStringLiteral("削除する"), QStringLiteral("P"));
        frm歪List list;
        QCOMPARE(list.windowTitle(), QStringLiteral("パイプ歪計調査一覧表"));
        // Set after the list has loaded, to a survey other than the highlighted one. If the
        // command went by this key, the sample would be deleted and the check of the remaining
        // head would fail.
        CurrentSurveyId = strainSample;
        QCOMPARE(list.ui().grid観測地域->row(), 2);  // the added survey, current after loading
        RecordingUi ui;
        ui.answers = {vbOK, vbYes};
        list.ui().mnuDelData->trigger();
        QCOMPARE(SurveyWorld::storedHeads(StrainGaugeKind).size(), 1);
        QVERIFY(SurveyWorld::storedHeads(StrainGaugeKind)[0].startsWith(QString::number(strainSample) + u':'));
        // Keys rise with each survey stored, which is why the added survey was the last row and so
        // the one highlighted.
        QVERIFY(added > strainSample);
        QCOMPARE(CurrentSurveyId, 0);
    }

    void aHeaderSortTakesTheSurveyCurrentBeforeIt() {
        const int32_t a = SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("あ"), QStringLiteral("1"));
        SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("い"), QStringLiteral("2"));
        frm傾斜List list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FlexGrid* grid = list.ui().grid観測地域;
        grid->setRow(2);  // "あ"
        // Cleared so that the key found after the click can only have come from the click itself.
        CurrentSurveyId = 0;
        QHeaderView* header = grid->horizontalHeader();
        // Five pixels inside the survey name column's header. The position is asked of the header,
        // as it depends on the widths of the columns before it.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
        QCOMPARE(CurrentSurveyId, a);  // from the row current before the rows moved
        // Ascending by name gives あ, い, 赤谷地区地すべり観測. The sample, first by key, is now last.
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("あ"));
        QCOMPARE(grid->textMatrix(3, 2), QStringLiteral("赤谷地区地すべり観測"));
        // Open reads the current row again, and the refill lists by key.
        ScriptedChildren script;
        script.then([](QDialog* child) { as<frm傾斜Input>(child)->ui().cmdCancel->click(); });
        list.ui().cmdOK->click();
        // The row current after the refill must be that of the survey just opened, whichever row
        // the sort had put it in.
        QCOMPARE(CurrentSurveyId, grid->textMatrix(grid->row(), 1).toInt());
        QCOMPARE(grid->textMatrix(1, 1), QString::number(sampleId));
    }

    void aDraggedRowIsListedByKeyAfterTheNextRefill() {
        SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("あ"), QStringLiteral("1"));
        SurveyWorld::storeSurvey(InclinometerKind, QStringLiteral("い"), QStringLiteral("2"));
        frm傾斜List list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        FlexGrid* grid = list.ui().grid観測地域;
        const QStringList keyOrder = listedIds(grid);
        QWidget* viewport = grid->viewport();
        const QPoint from = grid->visualRect(grid->model()->index(0, 2)).center();
        const QPoint to = grid->visualRect(grid->model()->index(2, 2)).center();
        // The drag is played as separate events. The first move of 12 pixels exceeds Qt's default
        // drag distance of 10, and the second reaches the target row before the button is released
        // there.
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, 12));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        // The first row went to the end and the other two moved up, so the keys read second,
        // third, first.
        QCOMPARE(listedIds(grid), (QStringList{keyOrder[1], keyOrder[2], keyOrder[0]}));
        RecordingUi ui;
        // A deletion that is cancelled serves as the refill: it removes nothing, yet the list is
        // filled again, by key, and the dragged order is gone.
        ui.answers = {vbCancel};
        list.ui().mnuDelData->trigger();
        QCOMPARE(listedIds(grid), keyOrder);
    }

    void columnWidthsAndPositionRoundTrip() {
        {
            // The list must be destroyed before the next one is built, since the second can only
            // show the new widths and position if the first has stored them by then.
            frm歪List list;
            QCOMPARE(list.ui().grid観測地域->colWidth(2), 3000.0);
            // Widths are given in twips but held in whole pixels, here 15 twips each: 50 / 15 is
            // cut to 3 pixels, which read back as 45.
            QCOMPARE(list.ui().grid観測地域->colWidth(1), 45.0);  // 50 twips: three pixels
            // Both widths are whole pixels, 160 and 100, so they come back exactly.
            list.ui().grid観測地域->setColWidth(2, 2400);
            list.ui().grid観測地域->setColWidth(3, 1500);
            list.move(120, 90);
        }
        frm歪List again;
        QCOMPARE(again.ui().grid観測地域->colWidth(2), 2400.0);
        QCOMPARE(again.ui().grid観測地域->colWidth(3), 1500.0);
        QCOMPARE(again.pos(), QPoint(120, 90));
        frm傾斜List other;  // a key of its own
        // The inclinometer list still has its default width, although the strain list's column of
        // the same number was changed.
        QCOMPARE(other.ui().grid観測地域->colWidth(2), 3000.0);
    }
};

QTEST_MAIN(SiteListQTest)
#include "SiteListQTest.moc"
