// A month of rainfall typed by keys, under a real X server with a window manager (run-under-wm.sh starts both): from
// the main window a new station is made, its days typed into the daily grid of the rainfall window at its own size
// at a typist's pace, past the rows the grid shows, and stored with ＯＫ; the grid shows every day and the file read
// back holds every day with its value and nothing else. At every key the focus is on a control a user can see, and
// a cell editor holding it lies on the current cell, in view. Keys typed after the window is restored from maximised
// go to the cell they were meant for.

#include "DatePicker.h"
#include "DateSerial.h"
#include "KeyboardSteps.h"
#include "RainfallDayGrid.h"
#include "ShownCells.h"
#include "StoredRainfall.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "frm雨量Input.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// The time between two keys: a typist's pace.
constexpr int KeyPace = 150;

// Day d of the month gets this rainfall, typed as the text: whole numbers, tenths, and a few of each width.
QString rainfallOfDay(int day) {
    const int tenths = (day * 37) % 1000 + 1;
    return tenths % 10 == 0 ? QString::number(tenths / 10) : QString::number(tenths / 10.0, 'f', 1);
}

// The focus is safe when the control holding it shows, with some size, and a cell editor over the grid lies on the
// grid's current cell, which is in view. Answers what is wrong, or an empty text.
QString focusFault(QWidget* window, FlexGrid* grid) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("no control has the focus");
    if (focus->window() != window) return QStringLiteral("the focus is in ") + focus->window()->objectName();
    if (!focus->isVisible() || focus->width() < 2 || focus->height() < 2)
        return QStringLiteral("%1 holds the focus, hidden or %2×%3")
            .arg(ControlName(focus))
            .arg(focus->width())
            .arg(focus->height());
    if (focus == grid) return {};
    const QRect place(focus->mapToGlobal(QPoint(0, 0)), focus->size());
    const QRect gridPlace(grid->mapToGlobal(QPoint(0, 0)), grid->size());
    if (!gridPlace.intersects(place)) return {};
    if (!grid->rowIsVisible(grid->row()) || !grid->colIsVisible(grid->col()))
        return QStringLiteral("%1 has the focus while row %2 is out of view").arg(ControlName(focus)).arg(grid->row());
    const QRect cell = grid->currentCellRect();
    const QRect cellPlace(grid->mapToGlobal(cell.topLeft()), cell.size());
    const QRect shown = cellPlace.intersected(QRect(grid->viewport()->mapToGlobal(QPoint(0, 0)), grid->viewport()->size()));
    if (!place.contains(shown.center()) || !gridPlace.contains(place.center()))
        return QStringLiteral("%1 lies at %2, not on the cell (%3, %4) at %5")
            .arg(ControlName(focus), text(place))
            .arg(grid->row())
            .arg(grid->col())
            .arg(text(shown));
    return {};
}

}  // namespace

class RainfallMonthQTest : public QObject {
    Q_OBJECT

private slots:
    // 雨量 → 編集 → 新規観測所, a place name, Tab into the grid; the first date typed as digits and Enter, its
    // rainfall and Enter; then for every further day Enter on the date filled in, its rainfall and Enter.
    void aMonthTypedByKeysIsStoredWhole() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        KeyboardWorld world;
        QVERIFY(world.survey.started);
        constexpr int days = 30;  // June 2025
        const QDate first(2025, 6, 1);
        QStringList faults;
        int stationKey = 0;
        int rowsInView = 0;
        WindowScript script;
        script.on(QStringLiteral("frm雨量Input"), [&](QWidget* window) {
            auto* input = dynamic_cast<frm雨量Input*>(window);
            QVERIFY(input);
            auto* grid = input->findChild<FlexGrid*>(QStringLiteral("grid雨量"));
            auto* place = input->findChild<QLineEdit*>(QStringLiteral("txt観測地域"));
            auto* number = input->findChild<QLabel*>(QStringLiteral("lblNo"));
            QVERIFY(grid && place && number);
            auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                QTest::keyClick(window->windowHandle(), key, modifiers);
                QTest::qWait(KeyPace);
            };
            auto type = [&](const QString& keys, int day) {
                for (QChar c : keys) {
                    QTest::keyClick(window->windowHandle(), c.toLatin1());
                    QTest::qWait(KeyPace);
                    if (const QString fault = focusFault(window, grid); !fault.isEmpty())
                        faults << QStringLiteral("day %1, after \"%2\": %3").arg(day).arg(c).arg(fault);
                }
            };
            auto checkFocus = [&](int day, const char* after) {
                if (const QString fault = focusFault(window, grid); !fault.isEmpty())
                    faults << QStringLiteral("day %1, after %2: %3").arg(day).arg(after, fault);
            };

            press(Qt::Key_E, Qt::AltModifier);  // 編集(&E)
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            press(Qt::Key_N);  // 新規観測所(&N)
            QTRY_COMPARE(input->mode(), 1);
            QCOMPARE(number->text(), QStringLiteral("New"));
            QVERIFY(place->hasFocus());
            typeText(place, QStringLiteral("新潟観測所"));  // committed by the input method
            press(Qt::Key_Tab);
            checkFocus(1, "Tab into the grid");
            for (int r = 1; grid->rowIsVisible(r) || r == 1; ++r) rowsInView = r;

            for (int day = 1; day <= days && faults.isEmpty(); ++day) {
                if (day == 1)
                    type(first.toString(QStringLiteral("yyyyMMdd")), day);
                press(Qt::Key_Return);  // the date
                checkFocus(day, "Enter on the date");
                type(rainfallOfDay(day), day);
                press(Qt::Key_Return);  // the rainfall
                checkFocus(day, "Enter on the rainfall");
                if (!grid->rowIsVisible(grid->row()))
                    faults << QStringLiteral("day %1: the next row %2 is out of view").arg(day).arg(grid->row());
            }
            SaveTestPicture(ScreenPicture(window), QStringLiteral("windowmanager-rainfall"), QStringLiteral("month-typed"));

            for (int day = 1; day <= days; ++day) {
                const QString date = first.addDays(day - 1).toString(QStringLiteral("yyyy/MM/dd"));
                const QString rainfall = QString::number(rainfallOfDay(day).toDouble(), 'f', 1);  // as "####0.0" shows it
                if (grid->textMatrix(day, 0) != date || grid->textMatrix(day, 1) != rainfall)
                    faults << QStringLiteral("row %1 shows %2 %3, not %4 %5")
                                  .arg(day)
                                  .arg(grid->textMatrix(day, 0), grid->textMatrix(day, 1), date, rainfall);
            }
            // The last day typed is drawn with its value, as the column shows it.
            const DrawnCell last = DrawnCellOf(grid, days, 1);
            if (!last.drawn || last.text != QString::number(rainfallOfDay(days).toDouble(), 'f', 1))
                faults << QStringLiteral("the last day's rainfall is drawn as \"%1\"").arg(last.text);

            auto* ok = input->findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
            QVERIFY(TabTo(window, ok));
            press(Qt::Key_Space);
            QTRY_COMPARE(input->mode(), 0);
            stationKey = CurrentRainfallStationNo;
            QVERIFY(TabTo(window, input->findChild<QAbstractButton*>(QStringLiteral("cmdClose"))));
            press(Qt::Key_Space);
        });

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        auto* button = main.findChild<QAbstractButton*>(QStringLiteral("cmdMenuRainfallInput"));
        QVERIFY(button && TabTo(&main, button));
        PressKey(&main, Qt::Key_Space);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, QStringList{QStringLiteral("frm雨量Input")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(u'\n')));
        QVERIFY2(rowsInView < days, "the window shows the whole month: nothing was typed past its rows");

        QVERIFY(stationKey > 0);
        const RainfallStation stored = StoredRainfallStation(stationKey);
        QCOMPARE(stored.Head.観測場所名, QStringLiteral("新潟観測所"));
        QStringList held, expected;
        for (const RainfallRow& row : stored.Rows.Entries())
            held << QStringLiteral("%1 %2").arg(row.観測日時).arg(row.雨量);
        for (int day = 1; day <= days; ++day)
            expected << QStringLiteral("%1 %2")
                            .arg(Runtime::DateSerial(2025, 6, day))
                            .arg(rainfallOfDay(day).toDouble());
        QCOMPARE(held, expected);
    }

    // A day's picker opened by a click in the maximised window, the window restored to its own size so that the day
    // is out of view, then 「20251130」 and Enter typed by a user who did not notice: the date goes into that day's
    // cell, brought back into view, and no other row changes its date; the file holds what the grid showed.
    void aDateTypedAfterTheWindowWasRestoredGoesToItsCell() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        KeyboardWorld world;
        QVERIFY(world.survey.started);
        const int32_t key = StoreRainfallDays(QStringLiteral("十一月観測所"), QDate(2025, 11, 1), 25);
        QVERIFY(key > 0);
        QStringList faults, shown;
        WindowScript script;
        script.on(QStringLiteral("frm雨量Input"), [&](QWidget* window) {
            auto* input = dynamic_cast<frm雨量Input*>(window);
            QVERIFY(input);
            auto* list = input->findChild<FlexGrid*>(QStringLiteral("grid観測地域"));
            auto* grid = input->findChild<FlexGrid*>(QStringLiteral("grid雨量"));
            auto* picker = input->findChild<DatePicker*>(QStringLiteral("dtPick"));
            QVERIFY(list && grid && picker);
            int listRow = 1;
            while (listRow < list->rows() - 1 && list->textMatrix(listRow, 1) != QString::number(key)) ++listRow;
            script.perform(window, QStringLiteral("grid観測地域=%1").arg(listRow));
            script.perform(window, QStringLiteral("mnuInputData"));
            QCOMPARE(input->mode(), 1);
            QCOMPARE(grid->rows(), 27);

            window->showMaximized();
            QVERIFY(QTest::qWaitFor([window] { return window->isMaximized(); }));
            QVERIFY(WaitForSettledFrame(window));
            grid->scrollToTop();
            int day = 1;  // the lowest day the maximised window shows whole
            while (day < 25 && grid->cellIsWhollyVisible(day + 1, 0)) ++day;
            QList<RainfallDayText> expected = ReadDayTexts(*grid);
            expected[day - 1].date = QStringLiteral("2025/11/30");
            const QRect cell = grid->visualRect(grid->model()->index(day - 1, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTRY_VERIFY(picker->isVisible() && picker->hasFocus());
            QCOMPARE(picker->date(), QDate(2025, 11, day));

            window->showNormal();
            QVERIFY(QTest::qWaitFor([window] { return !window->isMaximized(); }));
            QVERIFY(WaitForSettledFrame(window));
            QCoreApplication::processEvents();
            if (grid->rowIsVisible(day))
                faults << QStringLiteral("the restored window still shows day %1: nothing was typed past its rows").arg(day);
            for (const char c : QByteArrayLiteral("20251130")) {
                QTest::keyClick(window->windowHandle(), c);
                QCoreApplication::processEvents();
            }
            QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            QCoreApplication::processEvents();
            const QList<RainfallDayText> after = ReadDayTexts(*grid);
            for (int r = 0; r < after.size(); ++r)
                if (after[r].date != expected[r].date)
                    faults << QStringLiteral("row %1 shows %2, not %3").arg(r + 1).arg(after[r].date, expected[r].date);
            if (grid->row() != day) faults << QStringLiteral("the cursor went to row %1").arg(grid->row());
            SaveTestPicture(ScreenPicture(window), QStringLiteral("windowmanager-rainfall"),
                            QStringLiteral("typed-after-restore"));
            shown = ShownRainfallDays(*grid);
            script.perform(window, QStringLiteral("cmdOK"));
            script.perform(window, QStringLiteral("cmdClose"));
        });

        frmMain main;
        QVERIFY(KeyboardWorld::showMain(main));
        QTest::mouseClick(main.findChild<QAbstractButton*>(QStringLiteral("cmdMenuRainfallInput")), Qt::LeftButton);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(u'\n')));
        QCOMPARE(script.opened, QStringList{QStringLiteral("frm雨量Input")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(StoredRainfallDays(key), shown);
    }
};

QTEST_MAIN(RainfallMonthQTest)
#include "RainfallMonthQTest.moc"
