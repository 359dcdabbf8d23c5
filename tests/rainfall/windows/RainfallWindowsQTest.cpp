// The rainfall windows driven from the main window on a private copy of the samples: the
// station list, the daily entry with its date picker and editor, the header dialog, the annual
// table and the print dialog; the rainfall file is read back after each store.

#include "Connection.h"
#include "DamagedPage.h"
#include "DataBase01.h"
#include "DataBaseAccessRainfall.h"
#include "DatabasePasswords.h"
#include "DataHorizon.h"
#include "FlexGrid.h"
#include "Initialize01.h"
#include "ModalChild.h"
#include "Permeate.h"
#include "PrintJobControl.h"
#include "ProgramFolderFixture.h"
#include "ProgramFolders.h"
#include "PlayedKeys.h"
#include "ProgramSettings.h"
#include "RainfallDayGrid.h"
#include "RainfallWindows.h"
#include "RecordingReportControl.h"
#include "RecordingUi.h"
#include "ShownCells.h"
#include "ReportControl.h"
#include "StoredRainfall.h"
#include "StringSub01.h"
#include "TestPictures.h"
#include "TypedText.h"
#include "LeadingNumber.h"
#include "ValueMarkers.h"
#include "WaitMessage.h"
#include "WheelTurn.h"
#include "WorkWindows.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "frm雨量Detail.h"
#include "frm雨量Input.h"
#include "frm雨量InputList.h"
#include "frm雨量Print.h"
#include "ui_frm雨量Detail.h"
#include "ui_frm雨量Input.h"
#include "ui_frm雨量InputList.h"
#include "ui_frm雨量Print.h"

#include <QCalendarWidget>
#include <QCryptographicHash>
#include <QProcess>
#include <QHeaderView>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QtTest>

#include <functional>

// Stands in for a window's translucency control: the members dimming uses, recorded.
class VeilRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString OSPlatform MEMBER osPlatform)
    Q_PROPERTY(QString OSVersion MEMBER osVersion)
    Q_PROPERTY(int OpaqueRate MEMBER opaqueRate)
    Q_PROPERTY(int VeilMethod MEMBER veilMethod)
public:
    // Replaces the window's own control.
    explicit VeilRecorder(QWidget* window) : QObject(window) {
        // The window's own control goes before the recorder takes its object name, so a search by
        // that name finds the recorder and not the former control. Deleting a null pointer does
        // nothing, so a window without such a control is accepted too.
        delete FindPermeate(window);
        setObjectName(PermeateName);
    }
    // Q_INVOKABLE lets this be called by name through the meta-object, without the caller knowing
    // the recorder's type. The call is noted in order, so a test can tell that MakeVeil came
    // before BurstVeil.
    Q_INVOKABLE int MakeVeil() {
        calls << QStringLiteral("MakeVeil");
        return 0;
    }
    Q_INVOKABLE int BurstVeil() {
        calls << QStringLiteral("BurstVeil");
        return 0;
    }
    QString osPlatform = QStringLiteral("Windows NT");
    QString osVersion = QStringLiteral("5.1");
    // Starts at 100, so a test sees whether dimming changed it: the header dialog's test expects
    // 40 on the entry window behind it, the preview's test 60 on the print dialog.
    int opaqueRate = 100;
    int veilMethod = 0;
    QStringList calls;
};

namespace {

using Script = std::function<void(QDialog*)>;

// Reads the station back from the rainfall file, so the tests judge what was stored and not what a
// window shows. For a deleted station the head comes back with 観測ID 0, which deletingAsksTwice
// relies on.
RainfallStation storedStation(int32_t key) { return StoredRainfallStation(key); }

// The rainfall the file holds for the station on a day; MissingValue when it has no row of that day.
double storedRainfallOn(int32_t key, double date) {
    // The first row whose date serial equals the date exactly is taken. The callers pass whole
    // days from DateSerial or TextToDate, so a row that also carried a time of day would not
    // match.
    for (const RainfallRow& row : storedStation(key).Rows.Entries())
        if (row.観測日時 == date) return row.雨量;
    return MissingValue;
}

void shot(QWidget* w, const char* name) {
    // Pending events are worked off first, so that the layout and repaints already queued are in
    // the picture.
    QCoreApplication::processEvents();
    SaveTestPicture(w, QStringLiteral("rainfall"), QString::fromUtf8(name));
}

QPoint cellCentre(const FlexGrid* grid, int row, int col) {
    // The grid counts its title row as row 0 while the model begins with the first data row, hence
    // row - 1; the columns agree. The point is in the coordinates of the viewport, so clicks at it
    // must be sent to grid->viewport() and not to the grid.
    return grid->visualRect(grid->model()->index(row - 1, col)).center();
}

QByteArray rainfallFileHash() {
    // The databases are closed before the bytes are read, so the hash is taken with no connection
    // of the program open on the file. A file that cannot be opened gives an empty array instead
    // of a hash.
    CloseAllDatabases();
    QFile f(RainfallFilePath);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Runs statements on the rainfall file outside the program's connection.
bool executeOnRainfallFile(const QStringList& statements) {
    // The program's own connections are closed first, so the separate one opened here does not
    // meet them on the same file. The statements run in order and the first refusal ends the run
    // with false; callers check the result before going on.
    CloseAllDatabases();
    kdb::Connection c;
    if (c.Open(RainfallFilePath, DefaultDatabasePwd) != kdb::OpenResult::Ok) return false;
    for (const QString& sql : statements)
        if (!c.Execute(sql)) return false;
    return true;
}

// One text per row in the form No|ID|place, the title row included. Comparing two such lists shows
// in one step whether the order, the numbering or a name has changed.
QStringList listTexts(const FlexGrid* list) {
    QStringList texts;
    for (int r = 0; r < list->rows(); ++r)
        texts << list->textMatrix(r, 0) + u'|' + list->textMatrix(r, 1) + u'|' + list->textMatrix(r, 2);
    return texts;
}

// Opens the cell's editor the way a user does: the grid takes the focus on that cell.
void goToCell(FlexGrid* grid, int row, int col) {
    // The focus comes before the cell is set, as the note above says. The editor or the date
    // picker may open only after events have run, so callers wait with QTRY_VERIFY before they
    // type.
    grid->setFocus();
    grid->setCurrent(row, col);
}

}  // namespace

// Drives the real windows without a blocking modal loop. init replaces the runner of modal
// children by one that looks up a script under the dialog's object name and calls it directly, so
// a click that opens a dialog returns once the script has finished. Each test sets the scripts it
// needs, opens the entry window with runRainfall, and then reads the file back.
class RainfallWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> world;
    // The main window works on the folder that world provides, so cleanup destroys main before
    // world.
    std::unique_ptr<frmMain> main;
    // Keyed by the object name of the dialog. An entry stays until it is replaced or init clears
    // the table, so its captures by reference must still be alive whenever that dialog opens.
    QHash<QString, Script> scripts;
    // Object names of dialogs that opened without a script. runRainfall fails the test when there
    // are some, which is how a test notices a dialog that should not have come up.
    QStringList unexpected;

    // Runs the rainfall window from the main window's button; script acts in it while it is up.
    void runRainfall(const std::function<void(frm雨量Input&, const Ui::frm雨量Input&)>& script) {
        // Set by the script itself, so a button that opens no window fails the test instead of
        // passing it without a single check. A QVERIFY inside the script leaves only that lambda;
        // the failure is recorded, and the code after the click still runs.
        bool ran = false;
        scripts[QStringLiteral("frm雨量Input")] = [&](QDialog* d) {
            ran = true;
            auto& w = dynamic_cast<frm雨量Input&>(*d);
            w.show();
            // Key events and focus checks need an active window, so the script starts only once
            // the window has become one.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            script(w, w.ui());
        };
        auto* button = main->findChild<QAbstractButton*>(QStringLiteral("cmdMenuRainfallInput"));
        QVERIFY(button && button->isEnabled());
        // The click returns only after the script has run, because the runner calls it
        // synchronously. That is why ran and the references captured above are still valid, and
        // why the checks can follow at once.
        button->click();
        QVERIFY(ran);
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u',')));
    }

    // Enters station key from the list (selected, then "観測所データ入力(&I)").
    static void enterStation(frm雨量Input& w, const Ui::frm雨量Input& u, int32_t key) {
        // The station is looked up by its ID in column 1, not by its row, since sorting and
        // dragging change the rows and the displayed numbers but not the ID. Row 0 holds the
        // titles, so the search begins at 1. Mode 1 is the entry of a station, mode 0 the list.
        FlexGrid* list = u.grid観測地域;
        for (int r = 1; r < list->rows(); ++r)
            if (list->textMatrix(r, 1) == QString::number(key)) list->setCurrent(r, 1);
        u.mnuInputData->trigger();
        QCOMPARE(w.mode(), 1);
    }

    // Opens station key's entry, its annual table (worked in by the script set for it) and stores what it shows by
    // the table's ＯＫ and then the entry's.
    void storeThroughAnnualTable(int32_t key) {
        // The click on cmdListInput runs the script set for frm雨量InputList and returns when that
        // has ended, so the script has to be set before this call and must press the table's own
        // ＯＫ. Only the second ＯＫ, on the entry window, writes to the file; mode 0 afterwards shows
        // that the store went through.
        runRainfall([key](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, key);
            u.cmdListInput->click();
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
    }

    // Shows the annual table the entry window opened, on the given year; null when it is none or
    // does not become active.
    static frm雨量InputList* showAnnualTable(QDialog* child, const QString& year) {
        // Returns null instead of checking here, because QVERIFY leaves with a plain return and
        // cannot stand in a function that returns a value. The caller checks the pointer. The year
        // is chosen after the window is active, so the table is switched while it is shown, as a
        // user would do it.
        auto* dialog = dynamic_cast<frm雨量InputList*>(child);
        if (!dialog) return nullptr;
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog)) return nullptr;
        dialog->ui().cbo年->setCurrentText(year);
        return dialog;
    }

    // The child's part: "6.5" typed into cell (8, 8) of 2008, the editor left open, and the
    // dialog destroyed while still shown, as when the program quits under it.
    void tearDownTheAnnualTableWithAnOpenEditor() {
        // The script ends without ＯＫ or キャンセル, so control goes back to the entry window while the
        // table is still visible with its editor open. The flag is set only if both were true at
        // the end; otherwise the run would have tested an ordinary close.
        bool typed = false;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            frm雨量InputList* dialog = showAnnualTable(d, QStringLiteral("2008"));
            QVERIFY(dialog);
            FlexGrid* table = dialog->ui().grid雨量年表;
            goToCell(table, 8, 8);
            QTRY_VERIFY(table->isEditing());
            qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6.5"));
            typed = table->isEditing() && dialog->isVisible();
            shot(dialog, "year-table-open-editor");
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            const QList<RainfallDayText> shown = ReadDayTexts(*u.grid雨量);
            u.cmdListInput->click();
            // The typed 6.5 must not reach the daily grid, since the table was never answered with
            // ＯＫ.
            QCOMPARE(ReadDayTexts(*u.grid雨量), shown);
            u.cmdCancel->click();
            u.cmdClose->click();
        });
        QVERIFY(typed);
    }

    // Types text into the own editor of a cell and presses Enter.
    static void typeInto(FlexGrid* grid, int row, int col, const QString& text) {
        // Waits for the cell's own editor, selects its whole text so that the typed text replaces
        // it, and confirms with Enter. Enter also moves the cursor on, so after this call the
        // current cell is in general no longer (row, col), and another editor may be open.
        goToCell(grid, row, col);
        QTRY_VERIFY(grid->isEditing());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        qobject_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    // Runs before each test and gives it a program folder of its own, so nothing stored by one
    // test is seen by the next. Globals that live longer than a test, such as
    // CurrentRainfallStationNo, are set here as well.
    void init() {
        world = std::make_unique<ProgramFolderFixture>();
        {
            // This recorder lives only for the start-up. A test that expects messages or the bell
            // creates its own RecordingUi, whose lists then begin empty.
            RecordingUi quiet;
            QVERIFY(InitializeApplication(world->programFolder()));
        }
        QVERIFY(QFile::exists(world->programFolder() + QStringLiteral("/SheetA4T_01.crf")));
        auto* message = new frmMessage();
        message->Init();
        // The global holds a plain pointer and does not own the window; cleanup deletes it and
        // sets the pointer back to null.
        WaitMessageWindow = message;
        main = std::make_unique<frmMain>();
        RegisterRainfallWindows();
        main->RefreshMainWindow();
        CurrentRainfallStationNo = 0;
        scripts.clear();
        unexpected.clear();
        SetModalChildRunner([this](QWidget*, QDialog* child) {
            // The function is copied out of the table before it runs. Scripts nest, as the annual
            // table opens from within the script of the entry window, and the copy stays whole
            // even if the table is changed in the meantime.
            const Script script = scripts.value(child->objectName());
            if (!script) {
                // A dialog without a script is noted and left at once, so an unexpected window
                // makes the test fail and does not leave it waiting for an answer nobody gives.
                unexpected << child->objectName();
                return;
            }
            script(child);
        });
    }
    // Undoes the globals in an order that matters. The runner captures this, and RunReportViewer
    // may hold a lambda with references to locals of the finished test, so both are dropped before
    // the windows go. The main window goes before world, because it works in the folder world
    // owns.
    void cleanup() {
        InitDataHorizon();
        SetModalChildRunner(nullptr);
        SetPrintJobControl(nullptr);
        RunReportViewer = nullptr;
        UnregisterWorkWindow(WorkWindow::RainfallInput);
        main.reset();
        delete dynamic_cast<frmMessage*>(WaitMessageWindow);
        WaitMessageWindow = nullptr;
        world.reset();
    }

    // The list has three rows: the titles and the two stations of the samples. In list mode the
    // edit menu is offered and the print menu hidden; aNewStationWithTypedDaysIsStored checks the
    // reverse in entry mode. Closing without an entry leaves pbRetuen at 0.
    void theListShowsTheStationsAndItsHeaderOffersPrintingOnly() {
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            QCOMPARE(w.windowTitle(), QStringLiteral("雨量入力"));
            QCOMPARE(w.mode(), 0);
            const FlexGrid* list = u.grid観測地域;
            QCOMPARE(list->rows(), 3);
            const QStringList titles = {list->textMatrix(0, 0), list->textMatrix(0, 1), list->textMatrix(0, 2)};
            QCOMPARE(titles, (QStringList{QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("観測地域")}));
            QCOMPARE(list->textMatrix(2, 2), QStringLiteral("清水観測所"));
            QVERIFY(u.mnuEdit->menuAction()->isVisible() && !u.mnuPrint->menuAction()->isVisible());
            QVERIFY(!u.cmdListInput->isEnabled() && !u.cmdDetail->isEnabled() && u.cndPrint->isEnabled());
            QVERIFY(!u.grid雨量->isVisible() && !u.txt観測地域->isVisible() && u.cmdClose->isVisible());
            shot(&w, "input-list");
            u.cmdClose->click();
            QVERIFY(w.isHidden());
            QCOMPARE(w.pbRetuen, 0);
        });
    }

    // The list opens on the current station's row, drawn highlighted and holding the focus; Enter there enters that
    // station as a double-click does, and back in the list the arrows and Enter enter another.
    void theListOpensOnTheCurrentStationAndEnterEntersIt() {
        // Set before the window opens, because the opening itself has to pick the row of this
        // station.
        CurrentRainfallStationNo = 2;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            FlexGrid* list = u.grid観測地域;
            QCOMPARE(list->textMatrix(list->row(), 1), QStringLiteral("2"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
            // The colours are taken from the cells as drawn, so the test fails if the row is
            // current but not painted as selected. Row 1 is the comparison: it must not carry the
            // highlight.
            const QColor highlight = QApplication::palette(list).color(QPalette::Highlight);
            for (int col : {0, 1, 2}) QCOMPARE(DrawnCellOf(list, list->row(), col).background, highlight);
            QVERIFY(DrawnCellOf(list, 1, 2).background != highlight);
            shot(&w, "input-list-current-station");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(w.mode(), 1);
            QCOMPARE(u.lblNo->text(), QStringLiteral("2"));
            QCOMPARE(u.txt観測地域->text(), storedStation(2).Head.観測場所名);
            u.cmdCancel->click();
            QCOMPARE(w.mode(), 0);
            // The focus may return to the list only after pending events have run, hence the
            // waiting comparison.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
            QCOMPARE(list->textMatrix(list->row(), 1), QStringLiteral("2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            // The earlier step used Key_Return, this one Key_Enter of the number pad, so both keys
            // are shown to enter a station. Up from row 2 has led to row 1, whose ID is 1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            QCOMPARE(w.mode(), 1);
            QCOMPARE(u.lblNo->text(), QStringLiteral("1"));
            u.cmdCancel->click();
            u.cmdClose->click();
        });
    }

    // Follows a new station from the empty entry to the file. The grid begins with the title row
    // and one empty day; each confirmed rainfall in the last row adds another row with the next
    // date.
    void aNewStationWithTypedDaysIsStored() {
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            u.mnuNewPoint->trigger();
            QCOMPARE(w.mode(), 1);
            QCOMPARE(u.lblNo->text(), QStringLiteral("New"));
            QVERIFY(u.txt観測地域->text().isEmpty());
            FlexGrid* grid = u.grid雨量;
            QCOMPARE(grid->rows(), 2);
            QCOMPARE(grid->textMatrix(1, 0), QString());
            QVERIFY(u.txt観測地域->hasFocus());
            QVERIFY(u.mnuPrint->menuAction()->isVisible() && !u.mnuEdit->menuAction()->isVisible());
            u.txt観測地域->insert(QStringLiteral("新潟観測所"));  // typed (the test keyboard knows ASCII only)

            // Only the focus is given: the grid stands on the empty date cell, so the picker must
            // open there by itself.
            grid->setFocus();
            QTRY_VERIFY(u.dtPick->isVisible());
            u.dtPick->setDate(QDate(2008, 5, 1));
            // The cell takes the date as soon as the picker changes, before Enter; Enter then
            // closes the picker and moves to the rainfall in column 1.
            QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("2008/05/01"));
            QTest::keyClick(u.dtPick, Qt::Key_Return);
            QVERIFY(u.dtPick->isHidden());
            QCOMPARE(grid->col(), 1);
            QTRY_VERIFY(grid->isEditing());
            QWidget* editor = QApplication::focusWidget();
            QTest::keyClicks(editor, QStringLiteral("5"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(grid->rows(), 3);
            QCOMPARE(grid->row(), 2);
            QCOMPARE(grid->col(), 0);
            QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("5.0"));  // through the column's pattern
            // The day after 1 May is offered in the new row, and the picker opens on it. No
            // rainfall is typed there, and the checks on the file below expect one row only: a
            // date without rainfall is not stored.
            QCOMPARE(grid->textMatrix(2, 0), QStringLiteral("2008/05/02"));
            QTRY_VERIFY(u.dtPick->isVisible());
            QCOMPARE(u.dtPick->date(), QDate(2008, 5, 2));
            shot(&w, "input-entry-new");

            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            QCOMPARE(u.grid観測地域->rows(), 4);
            QCOMPARE(CurrentRainfallStationNo, 3);
            QCOMPARE(u.grid観測地域->row(), 3);
            u.cmdClose->click();
        });
        const RainfallStation stored = storedStation(3);
        QCOMPARE(stored.Head.観測場所名, QStringLiteral("新潟観測所"));
        // Rows counts from 1, so an upper bound of 1 means a single day and Rows[1] is the first.
        QCOMPARE(stored.Rows.UpperBound(), 1);
        QCOMPARE(stored.Rows[1].観測日時, Runtime::DateSerial(2008, 5, 1));
        QCOMPARE(stored.Rows[1].雨量, 5.0);
    }

    void theDateCellTakesTypedDigits_data() {
        QTest::addColumn<QString>("how");  // "open": typed as the picker opens; "all": Ctrl+A first; "year": a click into it
        QTest::addColumn<QString>("typed");
        QTest::newRow("digits typed as the picker opens") << "open" << "20250305";
        QTest::newRow("a whole date over the selected date") << "all" << "2025/03/05";
        QTest::newRow("a click into the year") << "year" << "2025";
        QTest::newRow("full-width digits") << "open" << QStringLiteral("２０２５０３０５");
    }
    // Types into the date picker of row 3 in each of the ways listed above and looks in the file
    // for the new date. Date and rainfall must be found in the same row, which shows that the
    // value moved with its date and was not left under the former one.
    void theDateCellTakesTypedDigits() {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QDate expected;
        double rainfall = 0;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            const QDate before = QDate::fromString(grid->textMatrix(3, 0), QStringLiteral("yyyy/MM/dd"));
            QVERIFY(before.isValid());
            rainfall = Runtime::ReadLeadingNumber(grid->textMatrix(3, 1));  // as the store reads it
            // When only the year is typed, month and day stay as they were. The day is limited to
            // the length of that month in 2025, so 29 February would be expected as 28 February.
            expected = how == QLatin1String("year")
                           ? QDate(2025, before.month(), std::min(before.day(), QDate(2025, before.month(), 1).daysInMonth()))
                           : QDate(2025, 3, 5);
            goToCell(grid, 3, 0);
            QTRY_VERIFY(u.dtPick->isVisible() && u.dtPick->hasFocus());
            QVERIFY(u.dtPick->lineEdit()->hasSelectedText());
            if (how == QLatin1String("all")) QTest::keyClick(u.dtPick, Qt::Key_A, Qt::ControlModifier);
            if (how == QLatin1String("year")) {
                // A click beside a character of the year puts the typing into that part of the
                // date, so "2025" replaces the year alone.
                QTest::mouseClick(u.dtPick->lineEdit(), Qt::LeftButton, {}, characterPoint(u.dtPick->lineEdit(), 1));
            }
            typeText(u.dtPick, typed);
            shot(&w, "input-date-typed");
            QTest::keyClick(u.dtPick, Qt::Key_Return);
            QCOMPARE(grid->textMatrix(3, 0), expected.toString(QStringLiteral("yyyy/MM/dd")));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        // The place of the row in the file is not assumed, since a changed date may sort it
        // elsewhere; all rows are searched.
        const RainfallStation stored = storedStation(1);
        bool found = false;
        for (const RainfallRow& row : stored.Rows.Entries())
            found = found || (row.観測日時 == Runtime::DateSerial(expected.year(), expected.month(), expected.day()) &&
                              row.雨量 == rainfall);
        QVERIFY2(found, qPrintable(expected.toString()));
    }

    // Full-width digits and point must be read as 12.5. typeText is used here because the key
    // functions of QtTest take ASCII characters only.
    void aFullWidthRainfallIsStored() {
        QString date;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            date = grid->textMatrix(3, 0);
            goToCell(grid, 3, 1);
            QTRY_VERIFY(grid->isEditing());
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            editor->selectAll();
            typeText(editor, QStringLiteral("１２．５"));
            QTest::keyClick(editor, Qt::Key_Return);
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        const RainfallStation stored = storedStation(1);
        const double day = TextToDate(date);
        bool found = false;
        for (const RainfallRow& row : stored.Rows.Entries())
            if (row.観測日時 == day) {
                found = true;
                QCOMPARE(row.雨量, 12.5);
            }
        QVERIFY(found);
    }

    // Each row names the key, the grid row it is pressed in, whether the date is changed first,
    // whether that change survives, and where the cursor must stand afterwards. The last row
    // covers the upper edge: Up on row 1 stays on row 1, because row 0 holds the titles.
    void theDatePickerKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("changeDate");
        QTest::addColumn<bool>("keepsChange");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<int>("colAfter");
        QTest::newRow("Esc puts the former text back") << int(Qt::Key_Escape) << 3 << true << false << 3 << 0;
        QTest::newRow("Enter writes the date and moves right") << int(Qt::Key_Return) << 3 << true << true << 3 << 1;
        QTest::newRow("Up keeps the change and moves up") << int(Qt::Key_Up) << 3 << true << true << 2 << 0;
        QTest::newRow("Down moves down") << int(Qt::Key_Down) << 3 << false << false << 4 << 0;
        QTest::newRow("Up on the first row stays") << int(Qt::Key_Up) << 1 << false << false << 1 << 0;
    }
    // The picker is opened on a date cell, optionally moved three days on, and left by the key.
    // The change is visible in the cell at once, so Esc has to put the former text back, whereas
    // the other keys only have to leave the cell alone. The edits are cancelled at the end and
    // nothing is stored.
    void theDatePickerKeys() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(bool, changeDate);
        QFETCH(bool, keepsChange);
        QFETCH(int, rowAfter);
        QFETCH(int, colAfter);
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            const QString before = grid->textMatrix(row, 0);
            goToCell(grid, row, 0);
            QTRY_VERIFY(u.dtPick->isVisible());
            QCOMPARE(u.dtPick->date(), QDate::fromString(before, QStringLiteral("yyyy/MM/dd")));
            const QDate changed = u.dtPick->date().addDays(3);
            if (changeDate) {
                u.dtPick->setDate(changed);
                QCOMPARE(grid->textMatrix(row, 0), changed.toString(QStringLiteral("yyyy/MM/dd")));
            }
            QTest::keyClick(u.dtPick, Qt::Key(key));
            QVERIFY(u.dtPick->isHidden());
            QCOMPARE(grid->textMatrix(row, 0), keepsChange ? changed.toString(QStringLiteral("yyyy/MM/dd")) : before);
            QCOMPARE(grid->row(), rowAfter);
            QCOMPARE(grid->col(), colAfter);
            u.cmdCancel->click();
            u.cmdClose->click();
        });
    }

    // Column 2 holds the remarks. A click there must put the cursor on column 1 of the same row
    // and open its editor, so typing after such a click goes into the rainfall.
    void aClickInTheRemarksColumnGoesBackToTheRainfall() {
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            grid->scrollToTop();  // from the new day's row below
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 3, 2));
            QCOMPARE(grid->row(), 3);
            QCOMPARE(grid->col(), 1);
            QTRY_VERIFY(grid->isEditing());
            shot(&w, "input-entry");
            u.cmdCancel->click();
            u.cmdClose->click();
        });
    }

    // A click on a 雨量 cell, typing, Escape, a click on the same cell and 「9」 Enter: the cell and the file hold 9.
    void aRainfallTypedAfterEscapeAndAClickReplacesTheCell() {
        QString date, shown;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            grid->scrollToTop();
            date = grid->textMatrix(2, 0);
            // The old value needs two digits or more, so that a 9 which merely overwrote or joined
            // a part of it could not be taken for the expected 9.0.
            QVERIFY(Runtime::ReadLeadingNumber(grid->textMatrix(2, 1)) >= 10);  // a value of two digits or more
            auto clickCell = [&] {
                // QtTest delivers a click to exactly the widget it is given. If an editor covers
                // the cell, the click therefore goes to that editor, with the point converted to
                // its coordinates, as a real click at this place would.
                QWidget* under = grid->viewport()->childAt(cellCentre(grid, 2, 1));  // an editor open on it, or none
                QWidget* target = under ? under : grid->viewport();
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), cellCentre(grid, 2, 1)));
            };
            clickCell();
            QTRY_VERIFY(grid->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(grid->isEditing());  // the cell open for typing again, as the user sees it before the click
            clickCell();
            // No waiting here: the cell was already open before the click, and the click must not
            // close it. The 9 that follows replaces the whole text, although the earlier 3 was
            // given up with Escape.
            QVERIFY(grid->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
            shot(&w, "input-rainfall-retyped");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            shown = grid->textMatrix(2, 1);
            u.cmdOK->click();
            u.cmdClose->click();
        });
        QCOMPARE(shown, QStringLiteral("9.0"));
        QCOMPARE(storedRainfallOn(1, TextToDate(date)), 9.0);
    }

    // The picker of 2025/11/04 opened by a click, the mouse wheel turned over it until the row is out of view, then
    // 「20251130」 and Enter typed by a user who did not notice: the date goes into the cell of 11/04, brought back
    // into view, and no other row changes its date; the file holds what the grid showed.
    void aDateTypedAfterTheWheelScrolledThePickerAwayGoesToItsCell() {
        // Twenty-five days from 1 November fill rows 1 to 25, so the day of the month equals the
        // grid row: 4 November is row 4 of the grid and entry 3 of the list, which counts from 0.
        const int32_t key = StoreRainfallDays(QStringLiteral("十一月観測所"), QDate(2025, 11, 1), 25);
        QVERIFY(key > 0);
        QStringList shown;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, key);
            FlexGrid* grid = u.grid雨量;
            QList<RainfallDayText> expected = ReadDayTexts(*grid);
            expected[3].date = QStringLiteral("2025/11/30");
            grid->scrollToTop();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 4, 0));
            QTRY_VERIFY(u.dtPick->isVisible() && u.dtPick->hasFocus());
            QCOMPARE(u.dtPick->date(), QDate(2025, 11, 4));
            // The point is noted while the picker is still shown, because the wheel has to go on
            // turning at the same place after the picker is hidden.
            const QPoint overPicker = u.dtPick->mapTo(&w, u.dtPick->rect().center());
            // Stops as soon as row 4 is out of view; the limit of 20 keeps the loop from running
            // on if the grid does not scroll.
            for (int notch = 0; notch < 20 && grid->rowIsVisible(4); ++notch) TurnWheel(&w, overPicker, -1);
            QVERIFY(!grid->rowIsVisible(4));
            QVERIFY(u.dtPick->isHidden());
            QCOMPARE(QApplication::focusWidget(), grid);
            // The keys go to the window and not to a chosen widget, so they take the way of real
            // typing and land wherever the focus is. After the picker was hidden the focus is on
            // the grid, which must bring row 4 back and direct the digits to its date.
            for (const char c : QByteArrayLiteral("20251130")) QTest::keyClick(w.windowHandle(), c);
            QVERIFY(grid->rowIsVisible(4));
            shot(&w, "input-date-typed-after-the-wheel");
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
            // The whole grid is compared, not just row 4, so a date written into another row would
            // be noticed.
            QCOMPARE(ReadDayTexts(*grid), expected);
            QCOMPARE(grid->row(), 4);
            shown = ShownRainfallDays(*grid);
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QCOMPARE(StoredRainfallDays(key), shown);
    }

    // Today being 2025/11/25, the last day of the station: the empty row after it gets no date of tomorrow, and its
    // rainfall cell refuses a typed key with the bell; the picker of today refuses the year 2026 typed into it, with
    // the bell, and its calendar goes no further than today. The file holds the station as it was.
    void aDayAfterTodayCannotBeTypedIntoTheDailyGrid() {
        // The horizon is set before the station is stored and the window opened, so that all of
        // them work with the same today.
        InitDataHorizon(Runtime::DateSerial(2025, 11, 25));
        const int32_t key = StoreRainfallDays(QStringLiteral("十一月観測所"), QDate(2025, 11, 1), 25);
        QVERIFY(key > 0);
        const QStringList before = StoredRainfallDays(key);
        RecordingUi bell;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, key);
            FlexGrid* grid = u.grid雨量;
            // One title row, 25 days and the empty row at the end make 27. The last row has no
            // date because the next one would be 26 November, a day after the horizon.
            QCOMPARE(grid->rows(), 27);
            QCOMPARE(grid->textMatrix(26, 0), QString());

            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 26, 1));
            QCOMPARE(grid->row(), 26);
            QCOMPARE(grid->col(), 1);
            QTest::keyClick(w.windowHandle(), '5');
            // The bell rings once for the 5, and the cell, its text and the cursor stay as they
            // are. The count goes on through the test, so the next refusal is checked as 2.
            QCOMPARE(bell.beeps, 1);
            QCOMPARE(grid->textMatrix(26, 1), QString());
            QCOMPARE(grid->row(), 26);

            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, 25, 0));
            QTRY_VERIFY(u.dtPick->isVisible() && u.dtPick->hasFocus());
            QCOMPARE(u.dtPick->date(), QDate(2025, 11, 25));
            for (const char c : QByteArrayLiteral("2026")) QTest::keyClick(w.windowHandle(), c);
            // Four keys are typed but only one more bell is heard, so the refusal does not ring
            // for each key. The date stays at 25 November 2025.
            QCOMPARE(bell.beeps, 2);
            QCOMPARE(u.dtPick->date(), QDate(2025, 11, 25));
            QTest::keyClick(w.windowHandle(), Qt::Key_Down, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QCOMPARE(u.dtPick->calendarWidget()->maximumDate(), QDate(2025, 11, 25));
            // Right would choose 26 November. The calendar ends at today, so Return takes the 25th
            // again and the picker's date does not change.
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Right);
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QCOMPARE(u.dtPick->date(), QDate(2025, 11, 25));
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
            QCOMPARE(grid->textMatrix(25, 0), QStringLiteral("2025/11/25"));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QCOMPARE(StoredRainfallDays(key), before);
    }

    // Today being 2025/11/25: a value typed into the annual table is taken only on a day the store keeps; on any
    // other the key rings the bell and the cell stays empty. After ＯＫ in both windows the file holds the days taken.
    void theAnnualTableTakesOnlyDaysItStores_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("takes");
        QTest::newRow("today") << 2025 << 11 << 25 << true;
        QTest::newRow("a day after today") << 2025 << 11 << 26 << false;
        QTest::newRow("the last day of the year, after today") << 2025 << 12 << 31 << false;
        QTest::newRow("February 29 of a leap year") << 2024 << 2 << 29 << true;
        QTest::newRow("February 30") << 2024 << 2 << 30 << false;
        QTest::newRow("February 29 of another year") << 2023 << 2 << 29 << false;
        QTest::newRow("1995/1/1, before the first day stored") << 1995 << 1 << 1 << false;
    }
    // Row and column of the table are the day and the month themselves, so the cell to click is
    // found at (day, month). The station starts with 20 days, 1 to 20 November 2025, none of which
    // is a tested day; a day that is taken must therefore appear as an additional line.
    void theAnnualTableTakesOnlyDaysItStores() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, takes);
        InitDataHorizon(Runtime::DateSerial(2025, 11, 25));
        const int32_t key = StoreRainfallDays(QStringLiteral("十一月観測所"), QDate(2025, 11, 1), 20);
        QVERIFY(key > 0);
        QStringList expected = StoredRainfallDays(key);
        if (takes) {
            // The line has the form in which StoredRainfallDays lists a day. It begins with year,
            // month and day at fixed width, so sorting the texts also puts them in date order.
            expected << QDate(year, month, day).toString(QStringLiteral("yyyy/MM/dd ")) + QStringLiteral("5");
            expected.sort();
        }
        RecordingUi bell;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            frm雨量InputList* dialog = showAnnualTable(d, QString::number(year));
            QVERIFY(dialog);
            FlexGrid* table = dialog->ui().grid雨量年表;
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, day, month));
            QCOMPARE(table->row(), day);
            QCOMPARE(table->col(), month);
            // Only a cell that takes a value is expected to open an editor. For a refused day
            // there is nothing to wait for, and the key is sent at once.
            if (takes) QTRY_VERIFY(table->isEditing());
            QTest::keyClick(dialog->windowHandle(), '5');
            QCOMPARE(bell.beeps, takes ? 0 : 1);
            QCOMPARE(table->row(), day);
            dialog->ui().cmdOK->click();
            // The 5 was still in the open editor when ＯＫ was clicked, so this also shows that ＯＫ
            // takes over what is being typed. The pattern "###0.0" fills up to six characters,
            // which gives three spaces before 5.0.
            QCOMPARE(table->textMatrix(day, month), takes ? QStringLiteral("   5.0") : QString());
        };
        storeThroughAnnualTable(key);
        QCOMPARE(StoredRainfallDays(key), expected);
    }

    // The keys of a number cell as a number box takes them (each "refused:" key rings the bell and
    // changes nothing), typed over a day's rainfall in the daily grid and over an empty day of the annual
    // table; once left, each cell shows through "###0.0" what the file then holds for its day ("(kept)":
    // the text it had, no row: nothing or 0.0 shown).
    static void addTypedRainfallRows() {
        // The keys are played in sequence; those behind "refused:" must ring the bell and leave
        // the text alone. Thus "1", a refused comma and "250" leave 1250, not 1.25.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");  // MissingValue: no row of the day; -1: the rain the day had
        QTest::newRow("1,250") << QStringList{"1", "refused:,", "250"} << "1250.0" << 1250.0;
        QTest::newRow("2,5") << QStringList{"2", "refused:,", "5"} << "25.0" << 25.0;
        QTest::newRow("full-width comma") << QStringList{"１", "refused:，", "２"} << "12.0" << 12.0;
        QTest::newRow("long-vowel mark") << QStringList{"refused:ー", "3"} << "3.0" << 3.0;
        // The second point is refused, so the editor holds 1.25. Shown with one decimal this
        // becomes 1.3, and the file must hold 1.3 too, not 1.25.
        QTest::newRow("second point") << QStringList{"1.2", "refused:.", "5"} << "1.3" << 1.3;
        QTest::newRow("letters") << QStringList{"7", "refused:mm"} << "7.0" << 7.0;
        QTest::newRow("more decimals than shown") << QStringList{"12.34"} << "12.3" << 12.3;
        QTest::newRow("NP is no rainfall") << QStringList{"refused:NP"} << "(kept)" << -1.0;
        QTest::newRow("dash or minus") << QStringList{"refused:－-", "3"} << "3.0" << 3.0;
        // Zero and an emptied cell both leave the file without a row of that day, but they look
        // different: a typed 0 shows as 0.0, a deleted value as nothing.
        QTest::newRow("zero is no rainfall") << QStringList{"0"} << "0.0" << MissingValue;
        QTest::newRow("blank") << QStringList{"Delete"} << "" << MissingValue;
    }
    // Checks one cell against the file in three steps: the text shown, the value held, and the two
    // against each other. A stored value of -1 stands for an untouched day, where the held rain,
    // formatted as the cell does it, must give the text from before. Without a row, the shown text
    // has to read as 0, which holds for an empty cell and for 0.0.
    static void compareShownAndStored(const QString& shownNow, const QString& shownBefore, double held,
                                      const QString& shown, double stored) {
        QCOMPARE(shownNow, shown == QLatin1String("(kept)") ? shownBefore : shown);
        if (stored < 0) QCOMPARE(FormatFixedWidth(held, QStringLiteral("###0.0")).trimmed(), shownBefore);
        else QCOMPARE(held, stored);
        if (held > MissingValue) QCOMPARE(Runtime::ReadLeadingNumber(shownNow), held);  // the cell shows what the file holds
        else QVERIFY2(Runtime::ReadLeadingNumber(shownNow) == 0, qPrintable(shownNow));
    }

    void aTypedRainfallShowsWhatTheFileHolds_data() { addTypedRainfallRows(); }
    // Runs the key cases over the existing rainfall of row 2 in the daily grid. A value above 0 is
    // required at the start, otherwise "(kept)" could not be told from an empty cell. The recorder
    // counts the refusals for PlayKeys and must end without a message box.
    void aTypedRainfallShowsWhatTheFileHolds() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        RecordingUi ui;
        QString date, before, after;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            grid->scrollToTop();
            date = grid->textMatrix(2, 0);
            // The text is taken from the drawn cell and not from the grid's data, so the
            // comparison is with what a user sees.
            before = DrawnCellOf(grid, 2, 1).text.trimmed();
            QVERIFY(Runtime::ReadLeadingNumber(before) > 0);
            goToCell(grid, 2, 1);
            QTRY_VERIFY(grid->isEditing());
            PlayKeys(&w, keys, ui);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            after = DrawnCellOf(grid, 2, 1).text.trimmed();
            SaveTestPicture(&w, QStringLiteral("rainfall"), QStringLiteral("input-rainfall-typed-") + QString::fromUtf8(QTest::currentDataTag()));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        compareShownAndStored(after, before, storedRainfallOn(1, TextToDate(date)), shown, stored);
    }

    // 「12.34」 still in the cell's editor when ＯＫ is clicked: the file holds what the cell would show once left, 12.3.
    void aRainfallStillBeingTypedWhenOkIsClickedIsStoredAsShown() {
        RecordingUi ui;
        QString date;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            grid->scrollToTop();
            date = grid->textMatrix(2, 0);
            goToCell(grid, 2, 1);
            QTRY_VERIFY(grid->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.34"));
            QTest::mouseClick(u.cmdOK, Qt::LeftButton);
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        QCOMPARE(storedRainfallOn(1, TextToDate(date)), 12.3);
    }

    void theAnnualTableShowsWhatTheFileHolds_data() { addTypedRainfallRows(); }
    // Runs the same key cases on a day of January 2008 that holds no rainfall. With an empty cell
    // at the start, "(kept)" here means that the cell stays empty and the file gets no row, which
    // is why an empty text is handed to the comparison as the former one.
    void theAnnualTableShowsWhatTheFileHolds() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        RecordingUi ui;
        int day = 1;
        QString after;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            frm雨量InputList* dialog = showAnnualTable(d, QStringLiteral("2008"));
            QVERIFY(dialog);
            FlexGrid* table = dialog->ui().grid雨量年表;
            while (day < 28 && !table->textMatrix(day, 1).trimmed().isEmpty()) ++day;
            // The search stops at day 28 even if no empty day was found, so the cell is checked
            // again before anything is typed over it.
            QVERIFY(table->textMatrix(day, 1).trimmed().isEmpty());
            goToCell(table, day, 1);
            QTRY_VERIFY(table->isEditing());
            PlayKeys(dialog, keys, ui);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            after = DrawnCellOf(table, day, 1).text.trimmed();
            SaveTestPicture(dialog, QStringLiteral("rainfall"), QStringLiteral("year-table-typed-") + QString::fromUtf8(QTest::currentDataTag()));
            dialog->ui().cmdOK->click();
        };
        storeThroughAnnualTable(1);
        QVERIFY2(ui.boxes.isEmpty(), qPrintable(ui.texts().join(u'\n')));
        compareShownAndStored(after, QString(), storedRainfallOn(1, Runtime::DateSerial(2008, 1, day)), shown, stored);
    }

    // A click on the title of column 2 sorts by place name and puts 清水観測所 first. The numbers in
    // column 0 are given anew from the top, while the IDs in column 1 move with their stations.
    // Station 1 was selected, so the cursor follows it to row 2 and CurrentRainfallStationNo stays
    // 1.
    void sortingByPlaceRenumbersAndKeepsTheSelection() {
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            FlexGrid* list = u.grid観測地域;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 2));
            QCOMPARE(CurrentRainfallStationNo, 1);
            QHeaderView* header = list->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
            QCOMPARE(list->textMatrix(1, 2), QStringLiteral("清水観測所"));
            QCOMPARE(list->textMatrix(1, 0), QStringLiteral("1"));
            QCOMPARE(list->textMatrix(2, 0), QStringLiteral("2"));
            QCOMPARE(list->textMatrix(2, 1), QStringLiteral("1"));
            QCOMPARE(list->row(), 2);
            QCOMPARE(CurrentRainfallStationNo, 1);
            u.cmdClose->click();
        });
    }

    // Drags station 2 above station 1. Only the displayed numbers change, and they are not written
    // to the file.
    void aRowDraggedToAnotherPlaceIsRenumbered() {
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            FlexGrid* list = u.grid観測地域;
            QWidget* viewport = list->viewport();
            const QPoint start = cellCentre(list, 2, 2);
            const QPoint drop = cellCentre(list, 1, 2);
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            // The first move of 12 pixels makes the gesture a drag and not a click; the second one
            // brings the row to its target.
            QTest::mouseMove(viewport, start - QPoint(0, 12));
            QTest::mouseMove(viewport, drop);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);
            // Each text joins number, ID and place, so "12清水観測所" is number 1, ID 2. The dragged
            // station has the new number 1 and stays selected.
            const QStringList order = {list->textMatrix(1, 0) + list->textMatrix(1, 1) + list->textMatrix(1, 2),
                                       list->textMatrix(2, 0) + list->textMatrix(2, 1) + list->textMatrix(2, 2)};
            QCOMPARE(order, (QStringList{QStringLiteral("12清水観測所"), QStringLiteral("21赤谷観測所")}));
            QCOMPARE(list->row(), 1);
            QCOMPARE(CurrentRainfallStationNo, 2);
            u.cmdClose->click();
        });
        // Display numbers are not stored: the list comes back in key order.
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            QCOMPARE(u.grid観測地域->textMatrix(1, 2), QStringLiteral("赤谷観測所"));
            u.cmdClose->click();
        });
        QCOMPARE(storedStation(2).Head.ViewNo, int16_t(2));
    }

    // The answers are handed out in the order of the questions. Deletion needs both OK and Yes;
    // Cancel at the first question means the second is never asked, hence one box.
    void deletingAsksTwice_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Cancel at the first question") << QList<int>{vbCancel} << 1 << false;
        QTest::newRow("No at the final question") << QList<int>{vbOK, vbNo} << 2 << false;
        QTest::newRow("OK and Yes") << QList<int>{vbOK, vbYes} << 2 << true;
    }
    // The list has three rows with its titles, so a successful deletion leaves two. The selection
    // is lost once the first question is answered OK, even if the final one is then refused and
    // the station remains.
    void deletingAsksTwice() {
        QFETCH(QList<int>, answers);
        QFETCH(int, boxes);
        QFETCH(bool, deleted);
        RecordingUi ui;
        ui.answers = answers;
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            u.grid観測地域->setCurrent(2, 1);
            u.mnuDelData->trigger();
            QCOMPARE(u.grid観測地域->rows(), deleted ? 2 : 3);
            // After the first question is answered OK, no station stays selected.
            QCOMPARE(CurrentRainfallStationNo, answers[0] == vbOK ? 0 : 2);
            QCOMPARE(u.grid観測地域->row(), answers[0] == vbOK ? 0 : 2);
            u.cmdClose->click();
        });
        QCOMPARE(ui.boxes.size(), boxes);
        QCOMPARE(ui.boxes[0].text, QStringLiteral("データを削除しますか？"));
        QCOMPARE(ui.boxes[0].style, int(vbOKCancel));
        QCOMPARE(ui.boxes[0].title, ApplicationTitle);
        if (boxes == 2) {
            QCOMPARE(ui.boxes[1].text, QStringLiteral("データを削除しますか。"));
            QCOMPARE(ui.boxes[1].style, int(vbYesNo | vbQuestion));
            QCOMPARE(ui.boxes[1].title, QStringLiteral("最終確認"));
        }
        // A station that no longer exists reads back with ID 0. Station 1 is checked as well, so
        // that deleting must hit only the selected one.
        QCOMPARE(storedStation(2).Head.観測ID, deleted ? 0 : 2);
        QCOMPARE(storedStation(1).Head.観測ID, 1);
    }

    // The same edit is made twice, first given up with キャンセル and then stored with ＯＫ. Entering the
    // station again after the cancel must show the value from the file, which proves that the
    // first edit did not linger in memory.
    void cancelDiscardsTheEditsAndOkStoresThem() {
        RecordingUi ui;
        const RainfallStation before = storedStation(1);
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            typeInto(u.grid雨量, 1, 1, QStringLiteral("77.7"));
            QCOMPARE(u.grid雨量->textMatrix(1, 1), QStringLiteral("77.7"));
            u.cmdCancel->click();
            QCOMPARE(w.mode(), 0);
            enterStation(w, u, 1);
            QCOMPARE(u.grid雨量->textMatrix(1, 1), DayTextsOfStation(before).value(0).rainfall);
            typeInto(u.grid雨量, 1, 1, QStringLiteral("77.7"));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            QCOMPARE(u.grid観測地域->row(), 1);
            u.cmdClose->click();
        });
        QVERIFY(ui.boxes.isEmpty());
        const RainfallStation after = storedStation(1);
        // The number of rows is unchanged: the empty row offered for a new day is not stored. Only
        // the first day has the new value, and its neighbour is equal in all its fields.
        QCOMPARE(after.Rows.UpperBound(), before.Rows.UpperBound());
        QCOMPARE(after.Rows[1].雨量, 77.7);
        QCOMPARE(after.Rows[2], before.Rows[2]);
    }

    void theHeaderDialogAnswers_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ＯＫ") << true;
        QTest::newRow("キャンセル") << false;
    }
    // Changes all four texts in the header dialog and closes it by ＯＫ or キャンセル. The entry window
    // is then stored in both cases, so after キャンセル the file must hold the former texts because the
    // dialog handed nothing back, not because nothing was stored.
    void theHeaderDialogAnswers() {
        QFETCH(bool, ok);
        int dimDuring = 0;
        scripts[QStringLiteral("frm雨量Detail")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量Detail&>(*d);
            const Ui::frm雨量Detail& du = dialog.ui();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("雨量詳細"));
            QCOMPARE(du.lblNo->text(), QStringLiteral("1"));
            QCOMPARE(du.txt観測地域->text(), QStringLiteral("赤谷観測所"));
            QCOMPARE(du.txt観測所番号->text(), QStringLiteral("305011"));
            QCOMPARE(du.txt水系->text(), QStringLiteral("信濃川"));
            QCOMPARE(du.txt河川->text(), QStringLiteral("魚野川"));
            // Read while the dialog is up: it is the window behind, the dialog's parent, that is
            // dimmed. The value is compared with 40 after the windows are closed.
            dimDuring = d->parentWidget()->findChild<VeilRecorder*>()->opaqueRate;
            dialog.show();
            shot(&dialog, "detail");
            du.txt観測地域->setText(QStringLiteral("赤谷第二観測所"));
            du.txt観測所番号->setText(QStringLiteral("305099"));
            du.txt水系->setText(QStringLiteral("阿賀野川"));
            du.txt河川->setText(QStringLiteral("只見川"));
            (ok ? du.cmdOK : du.cmdCancel)->click();
            QVERIFY(dialog.isHidden());
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            // The recorder belongs to the window as its child and is destroyed with it, so it must
            // not be read after runRainfall returns. MakeVeil and BurstVeil have to come exactly
            // once each, in this order.
            auto* veil = new VeilRecorder(&w);
            enterStation(w, u, 1);
            u.cmdDetail->click();
            QCOMPARE(veil->calls, (QStringList{QStringLiteral("MakeVeil"), QStringLiteral("BurstVeil")}));
            QCOMPARE(u.txt観測地域->text(), ok ? QStringLiteral("赤谷第二観測所") : QStringLiteral("赤谷観測所"));
            u.cmdOK->click();
            u.cmdClose->click();
        });
        QCOMPARE(dimDuring, 40);
        const RainfallHead head = storedStation(1).Head;
        QCOMPARE(head.観測場所名, ok ? QStringLiteral("赤谷第二観測所") : QStringLiteral("赤谷観測所"));
        QCOMPARE(head.観測所番号, ok ? QStringLiteral("305099") : QStringLiteral("305011"));
        QCOMPARE(head.水系, ok ? QStringLiteral("阿賀野川") : QStringLiteral("信濃川"));
        QCOMPARE(head.河川, ok ? QStringLiteral("只見川") : QStringLiteral("魚野川"));
    }

    void theAnnualTableTypesAndWritesBack_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ＯＫ") << true;
        QTest::newRow("キャンセル") << false;
    }
    // Types into the annual table across a change of year and follows the values into the daily
    // grid and the file. With キャンセル the daily grid must be as before and the file must not gain a
    // row. With ＯＫ the rows of 2008 are put together anew at the end of the grid.
    void theAnnualTableTypesAndWritesBack() {
        QFETCH(bool, ok);
        const RainfallStation before = storedStation(1);
        int rows2008 = 0;
        // Each comparison adds 1 or 0, which counts the rows of 2008. The check that follows makes
        // sure there is a block of that year to replace.
        for (const RainfallRow& r : before.Rows.Entries()) rows2008 += Runtime::SplitDate(r.観測日時).year == 2008;
        QVERIFY(rows2008 > 0);
        // Typed below: an empty day of January, and December 31 (a new day unless it rained).
        const bool rainedOnDec31 = std::any_of(before.Rows.Entries().begin(), before.Rows.Entries().end(),
                                               [](const RainfallRow& r) { return r.観測日時 == Runtime::DateSerial(2008, 12, 31); });
        // The empty day in January adds a row in any case; 31 December adds one only if it had no
        // rainfall yet. So the number of new rows is 1 or 2, and the counts below are built on it.
        const int added2008 = rainedOnDec31 ? 1 : 2;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量InputList&>(*d);
            const Ui::frm雨量InputList& du = dialog.ui();
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("雨量年表入力"));
            QCOMPARE(du.lblNo->text(), QStringLiteral("1"));
            QCOMPARE(du.lbl観測地域->text(), QStringLiteral("赤谷観測所"));
            // The table opens on the last year that can hold data, not on a year the station has
            // rainfall in. pbModify is 0 until a value changes, then -1.
            QCOMPARE(dialog.pbCurrentYear, LastDataYear);
            QCOMPARE(dialog.pbModify, int16_t(0));
            du.cbo年->setCurrentText(QStringLiteral("2008"));
            QCOMPARE(dialog.pbCurrentYear, int16_t(2008));
            FlexGrid* table = du.grid雨量年表;
            // Thirty-three rows are the titles, 31 days and the month totals; fourteen columns are
            // the day titles, 12 months and the day totals. Totals thus stand in row 32 and column
            // 13.
            QCOMPARE(table->rows(), 33);
            QCOMPARE(table->cols(), 14);
            QCOMPARE(table->textMatrix(0, 13), QStringLiteral("合計"));
            // Totals keep every digit: a day or grand total of five whole digits fits its column,
            // a month total of four its own.
            const QFontMetrics metrics(table->font());
            // The 8 pixels are room besides the digits themselves. Measuring with the table's own
            // font keeps the check valid whichever font is installed.
            QVERIFY(metrics.horizontalAdvance(QStringLiteral("99999.9")) + 8 <= table->columnWidth(13));
            QVERIFY(metrics.horizontalAdvance(QStringLiteral("9999.9")) + 8 <= table->columnWidth(1));
            // 30 February exists in no year and has this background colour. For 2007 the check
            // below uses 29 February, which is a real day in 2008, so the marking has to follow
            // the chosen year.
            QCOMPARE(table->cellBackColor(30, 2), 12640511);
            // An empty day of 2008 gets 12.5; its totals follow.
            int day = 1, month = 1;
            while (day < 28 && !table->textMatrix(day, month).trimmed().isEmpty()) ++day;
            QVERIFY(table->textMatrix(day, month).trimmed().isEmpty());
            const double monthBefore = table->textMatrix(32, month).toDouble();
            typeInto(table, day, month, QStringLiteral("12.5"));
            // The text is filled up to the six characters of "###0.0". The month total must have
            // grown by exactly the new value.
            QCOMPARE(table->textMatrix(day, month), QStringLiteral("  12.5"));
            QCOMPARE(table->textMatrix(32, month).toDouble(), monthBefore + 12.5);
            QCOMPARE(dialog.pbModify, int16_t(-1));
            // The cursor never rests in the totals.
            goToCell(table, 32, 13);
            // The totals cell asked for is replaced by the nearest value cell, 31 December, and
            // that is where the 3 is typed.
            QCOMPARE(table->row(), 31);
            QCOMPARE(table->col(), 12);
            // 3 typed there and left in the open editor goes with 2008 when the year changes,
            // never into the year shown next.
            QTRY_VERIFY(table->isEditing());
            qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
            double dec31of2007 = MissingValue;
            for (const RainfallRow& r : before.Rows.Entries())
                if (r.観測日時 == Runtime::DateSerial(2007, 12, 31)) dec31of2007 = r.雨量;
            du.cbo年->setCurrentText(QStringLiteral("2007"));
            QCOMPARE(dialog.pbCurrentYear, int16_t(2007));
            QCOMPARE(table->cellBackColor(29, 2), 12640511);
            // Switching to 2007 must show that year's own last day, empty if it has no row. A 3
            // here would mean that the open editor was written into the wrong year.
            QCOMPARE(table->textMatrix(31, 12), IsMissing(dec31of2007) ? QString() : FormatFixedWidth(dec31of2007, QStringLiteral("###0.0")));
            // Back in 2008 both typed values show again.
            du.cbo年->setCurrentText(QStringLiteral("2008"));
            QCOMPARE(table->textMatrix(day, month), QStringLiteral("  12.5"));
            QCOMPARE(table->textMatrix(31, 12), QStringLiteral("   3.0"));
            shot(&dialog, "year-table");
            (ok ? du.cmdOK : du.cmdCancel)->click();
            QCOMPARE(dialog.pbRetuen, ok ? 1 : 0);
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            FlexGrid* grid = u.grid雨量;
            // A day typed without a date, and a remark on a day of 2008.
            const int last = grid->rows() - 1;
            // The last row gets a rainfall but no date, a state the windows have to carry through
            // the annual table without dropping the value from the grid. The cells are set
            // directly, past the picker and the editor.
            grid->setTextMatrix(last, 0, QString());
            grid->setTextMatrix(last, 1, QStringLiteral("4.0"));
            int remarkRow = 1;
            while (!grid->textMatrix(remarkRow, 0).startsWith(QStringLiteral("2008"))) ++remarkRow;
            grid->setTextMatrix(remarkRow, 2, QStringLiteral("点検"));
            const QList<RainfallDayText> shown = ReadDayTexts(*grid);
            u.cmdListInput->click();
            if (!ok) {
                // After キャンセル the daily grid has to be text for text as it was, the dateless row
                // and the remark included.
                QCOMPARE(ReadDayTexts(*grid), shown);
                u.cmdCancel->click();
                u.cmdClose->click();
                return;
            }
            const QList<RainfallDayText> back = ReadDayTexts(*grid);
            // Other years first (2006, 2007, the dateless day, 2009), then 2008 with the new day.
            QCOMPARE(back.size(), before.Rows.UpperBound() + 1 + added2008 + 1);
            QCOMPARE(back.last(), RainfallDayText{});
            const auto dayless = std::find_if(back.begin(), back.end(), [](const RainfallDayText& t) {
                // 1899/12/30 is how date serial 0 is written, so the row without a date comes back
                // with this text. It is kept in the grid only; the last check of the test finds no
                // such date in the file.
                return t.date == QStringLiteral("1899/12/30");
            });
            QVERIFY(dayless != back.end());
            QCOMPARE(dayless->rainfall, QStringLiteral("   4.0"));
            QStringList years;
            // The empty last row is left out because it has no year. The two checks after the
            // count then show that 2008 is one unbroken block and that it stands at the end.
            for (const RainfallDayText& t : back.mid(0, back.size() - 1)) years << t.date.left(4);
            const qsizetype first2008 = years.indexOf(QStringLiteral("2008"));
            QCOMPARE(years.count(QStringLiteral("2008")), rows2008 + added2008);
            QCOMPARE(years.lastIndexOf(QStringLiteral("2008")) - first2008, rows2008 + added2008 - 1);  // one block
            QCOMPARE(first2008, years.size() - rows2008 - added2008);  // at the end
            QVERIFY(std::any_of(back.begin(), back.end(),
                                [](const RainfallDayText& t) { return t.remark == QStringLiteral("点検"); }));
            QCOMPARE(grid->row(), grid->rows() - 1);
            QCOMPARE(grid->col(), 0);
            u.cmdOK->click();
            u.cmdClose->click();
        });
        const RainfallStation after = storedStation(1);
        // Only the added days of 2008 enlarge the station. The dateless 4.0 is in neither case
        // among the stored rows, and the loop below confirms that each stored date is later than
        // serial 1.
        QCOMPARE(after.Rows.UpperBound(), before.Rows.UpperBound() + (ok ? added2008 : 0));
        for (const RainfallRow& r : after.Rows.Entries()) QVERIFY(r.観測日時 > 1);
    }

    // The annual table of an empty year walked by keys alone from a click on one cell: the arrows cross months and
    // days and stop at the edges, Ctrl+Home and Ctrl+End land on value cells, Enter goes on to the next day (over the
    // end of February), an arrow stores what was typed. Every cell only passed through keeps its text, here and in
    // a year that holds rainfall; the daily grid and the file get exactly the five days typed.
    void theAnnualTableIsWalkedByArrowsAndEnter() {
        const RainfallStation before = storedStation(1);
        const auto daysOf = [](const RainfallStation& station, int year) {
            QList<RainfallRow> days;
            for (const RainfallRow& r : station.Rows.Entries())
                if (Runtime::SplitDate(r.観測日時).year == year) days << r;
            return days;
        };
        // The walk needs both kinds of year: 2005 without rainfall, so that any text in the table
        // must come from the test, and 2008 with rainfall, so that a lost or changed value would
        // be seen.
        QVERIFY(daysOf(before, 2005).isEmpty());
        QVERIFY(!daysOf(before, 2008).isEmpty());
        // Collected here because press returns a point, and QVERIFY cannot be used in a function
        // with a return value. The list is checked once the table has been closed.
        QStringList faults;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            frm雨量InputList* dialog = showAnnualTable(d, QStringLiteral("2005"));
            QVERIFY(dialog);
            FlexGrid* table = dialog->ui().grid雨量年表;
            // Where the cursor stands after a key pressed where the focus is, once the editor is open on it.
            const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                // The key goes to whatever has the focus, normally the cell's editor, so the
                // editor has to pass the movement on. The answer is given as (month, day), because
                // x is the column and y the row; textMatrix takes them the other way round.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
                if (!QTest::qWaitFor([table] { return table->isEditing(); }))
                    faults << QStringLiteral("no editor on (%1, %2)").arg(table->row()).arg(table->col());
                return QPoint(table->col(), table->row());
            };
            const auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 10, 6));
            QTRY_VERIFY(table->isEditing());
            QCOMPARE(press(Qt::Key_End, Qt::ControlModifier), QPoint(12, 31));
            QCOMPARE(press(Qt::Key_Right), QPoint(12, 31));  // never the day totals
            QCOMPARE(press(Qt::Key_Down), QPoint(12, 31));   // never the month totals
            QCOMPARE(press(Qt::Key_Home, Qt::ControlModifier), QPoint(1, 1));
            QCOMPARE(press(Qt::Key_Left), QPoint(1, 1));  // never the day titles
            QCOMPARE(press(Qt::Key_Up), QPoint(1, 1));
            // Moving alone must not count as a change, even though each cell passed had its editor
            // open.
            QCOMPARE(dialog->pbModify, int16_t(0));
            type(QStringLiteral("3"));
            QCOMPARE(press(Qt::Key_Return), QPoint(1, 2));
            type(QStringLiteral("4.5"));
            QCOMPARE(press(Qt::Key_Return), QPoint(1, 3));
            QCOMPARE(press(Qt::Key_Right), QPoint(2, 3));  // into February
            // From 3 February one step down for each day to the 28th, checking every stop. Enter
            // there skips the day that 2005 lacks and goes on to 1 March.
            for (int day = 4; day <= 28; ++day) QCOMPARE(press(Qt::Key_Down), QPoint(2, day));
            type(QStringLiteral("2"));
            QCOMPARE(press(Qt::Key_Return), QPoint(3, 1));  // 2005 has no February 29
            type(QStringLiteral("6"));
            // Right instead of Enter leaves the cell here, and the 6 must be kept all the same.
            // The two steps back to the left then pass over it without changing it.
            QCOMPARE(press(Qt::Key_Right), QPoint(4, 1));
            QCOMPARE(press(Qt::Key_Left), QPoint(3, 1));
            QCOMPARE(press(Qt::Key_Left), QPoint(2, 1));
            QCOMPARE(press(Qt::Key_Down, Qt::AltModifier), QPoint(2, 2));  // Alt+arrows move as well
            QCOMPARE(press(Qt::Key_End, Qt::ControlModifier), QPoint(12, 31));
            type(QStringLiteral("7"));
            QCOMPARE(press(Qt::Key_Up), QPoint(12, 30));
            QCOMPARE(dialog->pbModify, int16_t(-1));
            shot(dialog, "year-table-walked");
            // The keys are (day, month), in the order of the grid's row and column. For a cell not
            // listed, value() gives an empty text, so the loop demands that all the others have
            // stayed empty.
            const QMap<QPair<int, int>, QString> typed = {{{1, 1}, QStringLiteral("   3.0")},
                                                          {{2, 1}, QStringLiteral("   4.5")},
                                                          {{28, 2}, QStringLiteral("   2.0")},
                                                          {{1, 3}, QStringLiteral("   6.0")},
                                                          {{31, 12}, QStringLiteral("   7.0")}};
            for (int day = 1; day <= 31; ++day)
                for (int month = 1; month <= 12; ++month)
                    QCOMPARE(table->textMatrix(day, month), typed.value({day, month}));
            // The grand total is the sum of the five typed days: 3 + 4.5 + 2 + 6 + 7 = 22.5.
            QCOMPARE(table->textMatrix(YearTotalsRow, YearTotalsCol), QStringLiteral("  22.5"));
            // 2008 holds rainfall: cells passed there keep their texts.
            dialog->ui().cbo年->setCurrentText(QStringLiteral("2008"));
            QStringList shown;
            for (int day = 1; day <= 31; ++day)
                for (int month = 1; month <= 12; ++month) shown << table->textMatrix(day, month);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, 1));
            QTRY_VERIFY(table->isEditing());
            // From 1 January the cursor goes right to 1 December, down to the 28th and left to 28
            // January. Twelve times Enter then lead over 29, 30 and 31 January to 9 February, nine
            // steps into the month, which is the point checked next.
            for (int k = 0; k < 11; ++k) press(Qt::Key_Right);
            for (int k = 0; k < 27; ++k) press(Qt::Key_Down);
            for (int k = 0; k < 11; ++k) press(Qt::Key_Left);
            for (int k = 0; k < 12; ++k) press(Qt::Key_Return);
            QCOMPARE(QPoint(table->col(), table->row()), QPoint(2, 9));
            QStringList after;
            for (int day = 1; day <= 31; ++day)
                for (int month = 1; month <= 12; ++month) after << table->textMatrix(day, month);
            QCOMPARE(after, shown);
            dialog->ui().cmdOK->click();
            QCOMPARE(dialog->pbRetuen, 1);
        };
        storeThroughAnnualTable(1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const RainfallStation after = storedStation(1);
        QCOMPARE(daysOf(after, 2005).size(), 5);
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2005, 1, 1)), 3.0);
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2005, 1, 2)), 4.5);
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2005, 2, 28)), 2.0);
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2005, 3, 1)), 6.0);
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2005, 12, 31)), 7.0);
        // Every other day's rainfall as it was, in tenths of a millimetre (rows of one day come back as one).
        const auto rainfallByDay = [](const RainfallStation& station) {
            QMap<double, double> days;
            for (const RainfallRow& r : station.Rows.Entries())
                if (Runtime::SplitDate(r.観測日時).year != 2005) days[r.観測日時] += r.雨量;
            QMap<double, qint64> tenths;
            for (auto it = days.cbegin(); it != days.cend(); ++it) tenths[it.key()] = qRound64(it.value() * 10);
            return tenths;
        };
        QCOMPARE(rainfallByDay(after), rainfallByDay(before));
    }

    // 1234567 typed into a day cell of the annual table: the cell and its totals show the whole
    // number or "###" with the whole value as their tooltip, the open editor shows every digit,
    // and the daily grid and the file get 1234567.
    void aNumberWiderThanItsDayCellIsNeverShownCut() {
        int day = 0, month = 0;
        scripts[QStringLiteral("frm雨量InputList")] = [&](QDialog* d) {
            frm雨量InputList* dialog = showAnnualTable(d, QStringLiteral("2008"));
            QVERIFY(dialog);
            FlexGrid* table = dialog->ui().grid雨量年表;
            // An empty day of February is searched up to the 28th. The day after it is used as
            // well, and that exists in each case, since 2008 has a 29 February.
            day = 1, month = 2;
            while (day < 28 && !table->textMatrix(day, month).trimmed().isEmpty()) ++day;
            QVERIFY(table->textMatrix(day, month).trimmed().isEmpty());
            typeInto(table, day, month, QStringLiteral("1234567"));
            // Nine characters go beyond the six of the pattern "###0.0"; the text must grow and
            // not lose digits.
            QCOMPARE(table->textMatrix(day, month), QStringLiteral("1234567.0"));
            // Back on the cell (Enter went on to the next day), the editor shows every digit of what it edits.
            QTRY_VERIFY(table->isEditing() && table->row() == day + 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QTRY_VERIFY(table->isEditing() && table->row() == day);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor);
            QCOMPARE(editor->text(), QStringLiteral("1234567.0"));
            // The editor has to be wider than the column needs to be, at least the width of its
            // text in its own font and 4 pixels more.
            QVERIFY(editor->width() >= editor->fontMetrics().horizontalAdvance(editor->text()) + 4);
            SaveTestPicture(dialog, QStringLiteral("rainfall"), QStringLiteral("year-table-big-number-editing"));
            // The cursor leaves the cell so that it is drawn as a resting cell; with the editor on
            // top, the drawn text could not be judged.
            goToCell(table, day + 1, month);
            QTRY_VERIFY(table->isEditing());
            // The cell and every total it goes into; the day is wider than its cell in this font.
            QVERIFY(!DrawnCellOf(table, day, month).showsOwnText(table->textMatrix(day, month), ViewPixelSize(table)));
            // The typed day enters its month total, its day total and the grand total, so each of
            // these may have become too wide as well. Whichever of them shows its own text must
            // have no tooltip; a cell that does not must offer the whole number in one.
            const QList<QPair<int, int>> cells = {{day, month}, {YearTotalsRow, month}, {day, YearTotalsCol},
                                                  {YearTotalsRow, YearTotalsCol}};
            for (const auto& [row, col] : cells) {
                VerifyShownWholeOrHashes(table, row, col, table->textMatrix(row, col).trimmed());
                const bool own = DrawnCellOf(table, row, col).showsOwnText(table->textMatrix(row, col), ViewPixelSize(table));
                QCOMPARE(RestingTip(table, row, col), own ? QString() : table->textMatrix(row, col).trimmed());
            }
            QCOMPARE(RestingTip(table, day, month), QStringLiteral("1234567.0"));
            SaveTestPicture(dialog, QStringLiteral("rainfall"), QStringLiteral("year-table-big-number"));
            dialog->ui().cmdOK->click();
            QCOMPARE(dialog->pbRetuen, 1);
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            u.cmdListInput->click();
            FlexGrid* grid = u.grid雨量;
            // The row is searched by its date text with two-digit month and day, because its place
            // in the daily grid depends on how many rows the station has. 0 means not found, as
            // row 0 holds the titles.
            int shownAt = 0;
            for (int r = 1; r < grid->rows(); ++r)
                if (grid->textMatrix(r, 0) == QStringLiteral("2008/%1/%2").arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0')))
                    shownAt = r;
            QVERIFY(shownAt > 0);
            QCOMPARE(TextToValue(grid->textMatrix(shownAt, 1)), 1234567.0);
            VerifyShownWholeOrHashes(grid, shownAt, 1, QStringLiteral("1234567.0"));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QCOMPARE(storedRainfallOn(1, Runtime::DateSerial(2008, month, day)), 1234567.0);
    }

    // A trigger makes the file refuse new rainfall rows, so the store fails part-way. The typed
    // value must stay on the screen in entry mode, the message must name the file and the reason,
    // and the file must keep its former rows.
    void aStoreThatFailsKeepsTheEntryOnTheScreen() {
        RecordingUi ui;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            typeInto(u.grid雨量, 2, 1, QStringLiteral("33.3"));
            const QList<RainfallDayText> typed = ReadDayTexts(*u.grid雨量);
            // The program's connection is closed before the trigger is added over a separate one,
            // and that one is closed again before ＯＫ, so that the store meets no other open
            // connection and fails by the trigger alone.
            CloseAllDatabases();
            kdb::Connection c;
            QVERIFY(c.Open(RainfallFilePath, DefaultDatabasePwd) == kdb::OpenResult::Ok);
            QVERIFY(c.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"雨量Data\" "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
            c.Close();
            u.cmdOK->click();
            QCOMPARE(w.mode(), 1);
            QCOMPARE(ReadDayTexts(*u.grid雨量), typed);
            // Printing from the entry stores first. Since this fails as well, the same message
            // comes a second time and no print dialog opens; an opened one would be reported
            // through unexpected.
            u.cndPrint->click();  // the store before printing fails too: no print dialog
            QCOMPARE(w.mode(), 1);
            u.cmdCancel->click();
            u.cmdClose->click();
        });
        const QString refused = QStringLiteral("雨量データを保存できませんでした。\n") + RainfallFilePath +
                                QStringLiteral("\nデータベースが変更を受け付けませんでした。(エラー番号 1811)");
        QCOMPARE(ui.texts(), (QStringList{refused, refused}));
        QVERIFY(storedStation(1).Rows[2].雨量 != 33.3);
    }

    // A new key is normally one above the largest. If the largest is already 2147483647, the upper
    // limit of a 32-bit number, the lowest free key is taken: 3 after the stations 1 and 2, or 4
    // when 3 and 5 are in use too. The keys are kept as qint64 here, so the sums cannot overflow.
    void aNewStationNeverTakesAnotherStationsKey_data() {
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("a largest key of 40000") << QList<qint64>{40000} << qint64(40001);
        QTest::newRow("a key one below the limit") << QList<qint64>{2147483646} << qint64(2147483647);
        QTest::newRow("a key at the limit") << QList<qint64>{2147483647} << qint64(3);
        QTest::newRow("keys that leave gaps") << QList<qint64>{3, 5, 2147483647} << qint64(4);
    }
    void aNewStationNeverTakesAnotherStationsKey() {
        QFETCH(QList<qint64>, keys);
        QFETCH(qint64, expected);
        // Besides the samples' stations 1 and 2, each key holds one day, 2009/06/01 with 7.0.
        QStringList sql;
        for (const qint64 key : keys)
            sql << QStringLiteral("INSERT INTO 雨量Head (観測ID, 観測場所名) VALUES (%1, '観測所%1')").arg(key)
                << QStringLiteral("INSERT INTO 雨量Data (観測ID, 観測日時, 雨量) VALUES (%1, %2, 7.0)")
                       .arg(key)
                       .arg(Runtime::DateSerial(2009, 6, 1));
        // Written before the window opens, because the list is to show these stations from the
        // start.
        QVERIFY(executeOnRainfallFile(sql));
        RecordingUi ui;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            // The titles and the two stations of the samples make 3, and each added key brings one
            // more row. After the store the list has one row more again.
            QCOMPARE(u.grid観測地域->rows(), int(3 + keys.size()));
            u.mnuNewPoint->trigger();
            QCOMPARE(u.lblNo->text(), QStringLiteral("New"));
            u.txt観測地域->insert(QStringLiteral("湯沢観測所"));  // typed (the test keyboard knows ASCII only)
            FlexGrid* grid = u.grid雨量;
            grid->setFocus();
            QTRY_VERIFY(u.dtPick->isVisible());
            u.dtPick->setDate(QDate(2010, 1, 1));
            QTest::keyClick(u.dtPick, Qt::Key_Return);
            QTRY_VERIFY(grid->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.5"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::mouseClick(u.cmdOK, Qt::LeftButton);
            QCOMPARE(w.mode(), 0);
            QCOMPARE(qint64(CurrentRainfallStationNo), expected);
            const FlexGrid* list = u.grid観測地域;
            QCOMPARE(list->rows(), int(4 + keys.size()));
            QCOMPARE(list->textMatrix(list->row(), 1), QString::number(expected));
            QCOMPARE(list->textMatrix(list->row(), 2), QStringLiteral("湯沢観測所"));
            u.cmdClose->click();
        });
        QVERIFY(ui.boxes.isEmpty());
        const RainfallStation added = storedStation(int32_t(expected));
        QCOMPARE(added.Head.観測場所名, QStringLiteral("湯沢観測所"));
        QCOMPARE(added.Rows.UpperBound(), 1);
        QCOMPARE(added.Rows[1].観測日時, Runtime::DateSerial(2010, 1, 1));
        QCOMPARE(added.Rows[1].雨量, 1.5);
        // Each prepared station must still have its own name and its single day. If the new
        // station had taken one of these keys, the name or the 7.0 would be different.
        for (const qint64 key : keys) {
            const RainfallStation kept = storedStation(int32_t(key));
            QCOMPARE(kept.Head.観測場所名, QStringLiteral("観測所%1").arg(key));
            QCOMPARE(kept.Rows.UpperBound(), 1);
            QCOMPARE(kept.Rows[1].観測日時, Runtime::DateSerial(2009, 6, 1));
            QCOMPARE(kept.Rows[1].雨量, 7.0);
        }
        // Station 2 of the samples has 709 days, and none of them may be lost or added to.
        QCOMPARE(storedStation(2).Rows.UpperBound(), 709);
    }

    void aStationWhoseDaysCannotBeReadLeavesTheListAsItWas_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("観測所データ入力(&I)") << QStringLiteral("menu");
        QTest::newRow("a double-click") << QStringLiteral("double-click");
        QTest::newRow("印　刷 from the list") << QStringLiteral("print");
    }
    // The stations can be listed but their days cannot be read. Whichever way the station is
    // opened, one message must come, the window must stay in the list with the same row selected,
    // and the file must not be written.
    void aStationWhoseDaysCannotBeReadLeavesTheListAsItWas() {
        QFETCH(QString, path);
        RecordingUi ui;
        QByteArray before;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            // Another station is entered and left first, while the file is still whole. The entry
            // fields thus hold its texts, and the failing attempt on station 1 must not bring them
            // to the screen.
            enterStation(w, u, 2);
            QCOMPARE(u.txt観測地域->text(), QStringLiteral("清水観測所"));
            u.cmdCancel->click();
            CloseAllDatabases();
            // Only the first page of 雨量Data is damaged, so the station list from 雨量Head can still
            // be read. The connections are closed before, as the file is changed outside the
            // program.
            QVERIFY(DamageFirstPageOf(RainfallFilePath, DefaultDatabasePwd, QStringLiteral("雨量Data")));
            // Taken after the damage: the comparison at the end shows that the window itself wrote
            // nothing.
            before = rainfallFileHash();
            FlexGrid* list = u.grid観測地域;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 2));
            QCOMPARE(CurrentRainfallStationNo, 1);
            const QStringList shown = listTexts(list);
            if (path == QStringLiteral("menu"))
                u.mnuInputData->trigger();
            else if (path == QStringLiteral("double-click"))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, 1, 2));
            else
                QTest::mouseClick(u.cndPrint, Qt::LeftButton);
            QCOMPARE(ui.texts(), QStringList{QStringLiteral("雨量データを読み込めませんでした。\n") + RainfallFilePath +
                                             QStringLiteral("\nファイルが壊れています。")});
            QCOMPARE(w.mode(), 0);
            QVERIFY(list->isVisible() && !u.grid雨量->isVisible() && !u.cmdOK->isVisible());
            QCOMPARE(listTexts(list), shown);
            QCOMPARE(list->row(), 1);
            QCOMPARE(CurrentRainfallStationNo, 1);
            QCOMPARE(u.lblNo->text(), QStringLiteral("1"));
            QVERIFY(!u.cmdListInput->isEnabled() && !u.cmdDetail->isEnabled());
            shot(&w, "input-unreadable-days");
            u.cmdClose->click();
        });
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(rainfallFileHash(), before);
    }

    // Here the station list itself is unreadable. With the existing keys unknown, a new station or
    // a deletion must not be possible, so the commands have to be off and the file must stay the
    // same byte for byte.
    void aStationListThatCannotBeReadOffersNothingThatWrites() {
        const QString backup = world->path(QStringLiteral("readable.AME"));
        CloseAllDatabases();
        QVERIFY(QFile::copy(RainfallFilePath, backup));
        QVERIFY(DamageFirstPageOf(RainfallFilePath, DefaultDatabasePwd, QStringLiteral("雨量Head")));
        const QByteArray before = rainfallFileHash();
        RecordingUi ui;
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            // The message is already there when the script begins, so it comes from opening the
            // window and not from a command.
            QCOMPARE(ui.texts(), QStringList{QStringLiteral("雨量データを読み込めませんでした。\n") + RainfallFilePath +
                                             QStringLiteral("\nファイルが壊れています。")});
            QCOMPARE(u.grid観測地域->rows(), 1);
            for (const QAction* command : {u.mnuInputData, u.mnuNewPoint, u.mnuDelData})
                QVERIFY2(!command->isEnabled(), qPrintable(command->text()));
            QVERIFY(!u.cndPrint->isEnabled() && !u.cmdListInput->isEnabled() && !u.cmdDetail->isEnabled());
            // Triggering a disabled action has no effect, so the mode stays 0. The click on the
            // column title then tries sorting a list that has only its title row.
            u.mnuNewPoint->trigger();
            QCOMPARE(w.mode(), 0);
            QHeaderView* header = u.grid観測地域->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
            shot(&w, "input-unreadable-list");
            // popup returns at once, unlike exec, so the test can take the picture and hide the
            // menu itself.
            u.mnuEdit->popup(w.mapToGlobal(QPoint(10, 20)));
            QTRY_VERIFY(u.mnuEdit->isVisible());
            shot(u.mnuEdit, "input-unreadable-list-menu");
            u.mnuEdit->hide();
            u.cmdClose->click();
        });
        QCOMPARE(ui.boxes.size(), 1);
        QCOMPARE(rainfallFileHash(), before);
        // A readable file offers the stations again.
        QVERIFY(QFile::remove(RainfallFilePath) && QFile::copy(backup, RainfallFilePath));
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            QCOMPARE(u.grid観測地域->rows(), 3);
            QVERIFY(u.mnuNewPoint->isEnabled() && u.mnuInputData->isEnabled() && u.cndPrint->isEnabled());
            u.cmdClose->click();
        });
        QCOMPARE(ui.boxes.size(), 1);
    }

    // The annual table torn down while shown, a cell editor open: run in a child process, which
    // a use after free would end.
    void theAnnualTableGoesWithAnOpenEditor() {
        // The test starts its own program once more. The variable tells the child to do the real
        // work, whereas the parent only starts it and judges its end; without this branch each
        // child would start another one.
        if (qEnvironmentVariableIsSet("KES_TEARDOWN_CHILD")) {
            tearDownTheAnnualTableWithAnOpenEditor();
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KES_TEARDOWN_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // The name of the test as the argument makes the child run this test function only.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("theAnnualTableGoesWithAnOpenEditor")});
        QVERIFY(child.waitForFinished(-1));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
        // A crash in the child gives an abnormal exit and a failed check a code other than 0. The
        // PASS line is required as well, so that a child which ended early or ran nothing does not
        // count as success.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : RainfallWindowsTest::theAnnualTableGoesWithAnOpenEditor")),
                 qPrintable(output));
    }

    // Station 1 is edited and stored just before station 2 is selected and printed. The sheet must
    // show station 2, and its rows in the file must not be touched, so the data left from the last
    // entry may not be used for printing.
    void printingFromTheListPrintsTheSelectedStationAsStored() {
        RecordingReportControl control;
        SetPrintJobControl(&control);
        const RainfallStation stationB = storedStation(2);
        QStringList printed;
        scripts[QStringLiteral("frm雨量Print")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量Print&>(*d);
            const Ui::frm雨量Print& du = dialog.ui();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("雨量印刷"));
            QCOMPARE(du.lblNo->text(), QStringLiteral("2"));
            QCOMPARE(du.lbl観測地域->text(), QStringLiteral("清水観測所"));
            QCOMPARE(du.cbo年->currentText(), QString::number(LastDataYear));
            du.cbo年->setCurrentText(QStringLiteral("2008"));
            dialog.show();
            shot(&dialog, "print");
            du.cmdPrint->click();
            // Only the calls of the first print are wanted, and they are copied while the dialog
            // is still open.
            printed = control.log->only({QStringLiteral("textBox")});
            du.cmdCancel->click();
            QVERIFY(dialog.isHidden());
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            enterStation(w, u, 1);
            typeInto(u.grid雨量, 1, 1, QStringLiteral("66.6"));
            u.cmdOK->click();
            u.grid観測地域->setCurrent(2, 1);
            u.cndPrint->click();
            QCOMPARE(w.mode(), 0);
            u.cmdClose->click();
        });
        QCOMPARE(storedStation(2), stationB);
        QCOMPARE(storedStation(1).Rows[1].雨量, 66.6);
        QVERIFY(printed.size() > 5);
        // The texts come in the order of the sheet's header: 0 is the station's number, 3 its name
        // and 4 the year. The first rainfall follows at 5, so more than five texts are needed.
        QVERIFY(printed[0].endsWith(QStringLiteral(",305014)")));
        QVERIFY(printed[3].endsWith(QStringLiteral(",清水観測所)")));
        QVERIFY(printed[4].endsWith(QStringLiteral(",2008年)")));
        // The first number is B's first rain day of 2008.
        const auto first = std::find_if(stationB.Rows.Entries().begin(), stationB.Rows.Entries().end(),
                                        [](const RainfallRow& r) { return Runtime::SplitDate(r.観測日時).year == 2008; });
        // One decimal, as the sheet prints it. The comma before and the bracket after the number
        // make sure that the whole number is compared and not just its last digits.
        QVERIFY(printed[5].endsWith(u',' + QString::number(first->雨量, 'f', 1) + u')'));
    }

    // Two different failures follow each other in the same dialog: printing without a printer,
    // then a preview without the form file. After each one the dialog must still be open, and
    // after the preview it must be usable again, since a preview disables it while it runs.
    void thePrintDialogStaysOpenAfterAFailure() {
        RecordingReportControl control;
        SetPrintJobControl(&control);
        RecordingUi ui;
        scripts[QStringLiteral("frm雨量Print")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量Print&>(*d);
            dialog.show();
            control.printers = 0;
            dialog.ui().cmdPrint->click();
            QVERIFY(dialog.isVisible());
            // A printer is available again, so the second attempt gets past that check and fails
            // only because of the missing form.
            control.printers = 1;
            QVERIFY(QFile::remove(world->programFolder() + QStringLiteral("/SheetA4T_01.crf")));
            dialog.ui().cmdPreview->click();
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.isEnabled());
            dialog.ui().cmdCancel->click();
        };
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            u.grid観測地域->setCurrent(1, 1);
            u.cndPrint->click();
            u.cmdClose->click();
        });
        QCOMPARE(ui.texts(), (QStringList{QStringLiteral("プリンタがインストールされていません "),
                                         QStringLiteral("フォームファイルがありません！\n") +
                                             world->programFolder() + QStringLiteral("/SheetA4T_01.crf")}));
    }

    void aPreviewDimsAndDisablesTheDialogUntilTheViewerCloses() {
        RecordingReportControl control;
        SetPrintJobControl(&control);
        QStringList callsDuring, callsAfter;
        int rateDuring = 0;
        // The starting values are the opposite of what is expected, so the test also fails if the
        // viewer is never called.
        bool enabledDuring = true, enabledAfter = false;
        scripts[QStringLiteral("frm雨量Print")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量Print&>(*d);
            dialog.show();
            auto* veil = new VeilRecorder(&dialog);
            // The state is recorded from inside the viewer, the only moment at which the dialog is
            // dimmed and disabled. The lambda refers to the script's own variables, so it may be
            // called only while this script runs; cleanup removes it from the global.
            RunReportViewer = [&](const QString&) {
                enabledDuring = dialog.isEnabled();
                callsDuring = veil->calls;
                rateDuring = veil->opaqueRate;
            };
            dialog.ui().cmdPreview->click();
            callsAfter = veil->calls;
            enabledAfter = dialog.isEnabled();
            dialog.ui().cmdCancel->click();
        };
        runRainfall([&](frm雨量Input&, const Ui::frm雨量Input& u) {
            u.grid観測地域->setCurrent(2, 1);
            u.cndPrint->click();
            u.cmdClose->click();
        });
        QVERIFY(!enabledDuring);
        QCOMPARE(callsDuring, QStringList{QStringLiteral("MakeVeil")});
        QCOMPARE(rateDuring, 60);
        // BurstVeil comes only after the viewer has returned: during the preview the list held
        // MakeVeil alone.
        QCOMPARE(callsAfter, (QStringList{QStringLiteral("MakeVeil"), QStringLiteral("BurstVeil")}));
        QVERIFY(enabledAfter);
    }

    // No control is set for the print jobs here, so the preview has to find the one of the main
    // window and write a real document with it. The station is a new one that has just been
    // stored, and it stays selected in row 3, so it can be printed without being chosen again.
    void aPreviewRunsOnTheMainWindowsReportControl() {
        QStringList viewed;
        RunReportViewer = [&](const QString& path) { viewed << path; };
        scripts[QStringLiteral("frm雨量Print")] = [&](QDialog* d) {
            auto& dialog = dynamic_cast<frm雨量Print&>(*d);
            dialog.ui().cbo年->setCurrentText(QStringLiteral("2008"));
            dialog.ui().cmdPreview->click();
            dialog.ui().cmdCancel->click();
        };
        runRainfall([&](frm雨量Input& w, const Ui::frm雨量Input& u) {
            u.mnuNewPoint->trigger();
            u.txt観測地域->insert(QStringLiteral("湯沢観測所"));  // typed (the test keyboard knows ASCII only)
            u.grid雨量->setTextMatrix(1, 0, QStringLiteral("2008/07/10"));
            typeInto(u.grid雨量, 1, 1, QStringLiteral("21.5"));
            u.cmdOK->click();
            QCOMPARE(w.mode(), 0);
            QCOMPARE(u.grid観測地域->row(), 3);
            u.cndPrint->click();
            u.cmdClose->click();
        });
        QCOMPARE(viewed.size(), 1);
        QVERIFY(viewed[0].endsWith(QStringLiteral("PrintTemp.Cid")));
        // Checked while world still exists, since cleanup takes the program folder away. A size
        // above 0 shows that a document was really written.
        QVERIFY(QFileInfo(viewed[0]).size() > 0);
        const RainfallStation stored = storedStation(3);
        QCOMPARE(stored.Head.観測場所名, QStringLiteral("湯沢観測所"));
        QCOMPARE(stored.Rows.UpperBound(), 1);
        QCOMPARE(stored.Rows[1].雨量, 21.5);
    }
};

// Creates the QApplication the windows need and runs the test slots of the class. The moc file is
// included below because the classes with Q_OBJECT are declared in this source file and not in a
// header.
QTEST_MAIN(RainfallWindowsTest)
#include "RainfallWindowsQTest.moc"
