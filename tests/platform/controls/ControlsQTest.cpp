// The control stand-ins: the grid's row numbering and cell state, and the controls the
// helpers lean on.

#include <QApplication>
#include <cmath>
#include <functional>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "ActiveWindow.h"
#include "AnimatedLabel.h"
#include "ColorCombo.h"
#include "CheckListView.h"
#include "DatePicker.h"
#include "FlexGrid.h"
#include "KeyboardLayer.h"
#include "ModifierButton.h"
#include "NumberBox.h"
#include "NumberSpinBox.h"
#include "PictureList.h"
#include "ProgramWindowMark.h"
#include "RefusedKeyBell.h"
#include "ShownCells.h"
#include "TestPictures.h"
#include "Twips.h"
#include "TypedText.h"
#include "WheelTurn.h"

// Drives real widgets through Qt Test and compares what they show and report. Most slots build
// their own widget; where focus, clicks or popups matter, they show a window and wait for it
// before sending keys, clicks or wheel turns. The table-driven tests come in pairs: the slot
// ending in _data fills the rows, and its partner fetches one row per run. Grid tests number rows
// with the title row as 0, one ahead of the Qt model. Focus moves are part of several tests, since
// a spin box or date picker finishes a pending entry as the focus leaves it.
class ControlsQTest : public QObject {
    Q_OBJECT
private slots:
    void twipsAt96Dpi();
    void gridCountsTheTitleRow();
    void gridCurrentCellFollowsTheUser();
    void gridCellState();
    void gridSortsNumbersAsNumbers();
    void listGivesTheWholeValueOfANarrowCell_data();
    void listGivesTheWholeValueOfANarrowCell();
    void gridClipTextOfARange();
    void gridOwnEditorReportsEnter();
    void gridStartEditCanBeCancelled();
    void buttonCaptionPerModifier();
    void formattedNumberFollowsItsPattern();
    void numberBoxesTakeTheMinusSign_data();
    void numberBoxesTakeTheMinusSign();
    void datePickerKeepsWholeDays();
    void datePickerOptionsKeepTheTimeAndShowABlank();
    void datePickerTakesTypedDigits_data();
    void datePickerTakesTypedDigits();
    void datePickerRefusesDigitsPastItsRange_data();
    void datePickerRefusesDigitsPastItsRange();
    void theWheelStepsNoControlWithoutTheFocus_data();
    void theWheelStepsNoControlWithoutTheFocus();
    void anOpenListScrollsUnderTheWheel();
    void pictureListsByIndexAndKey();
    void animatedLabelEndsOnItsCaption();
    void dropListTellsAChoiceFromAClosingWithout();
};

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips. Going to pixels drops the fraction, 12800 /
// 15 = 853.33 giving 853, so a round trip need not return the same twips.
void ControlsQTest::twipsAt96Dpi()
{
    QCOMPARE(TwipsPerPixelX(), 15.0);
    QCOMPARE(TwipsToPixelsX(12800), 853);
    QCOMPARE(PixelsToTwipsY(40), 600.0);
}

// Two row counts live side by side: rows() includes the title row and rowCount() is Qt's count of
// the rows below it. With setRows(4) the addressable rows are 0 to 3, and grid row 3 is Qt item
// row 2. Row 0 lives in the horizontal header.
void ControlsQTest::gridCountsTheTitleRow()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(1);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.rowCount(), 0);
    grid.setRows(4);
    grid.setTextMatrix(0, 1, QStringLiteral("測定日"));
    grid.setTextMatrix(3, 2, QStringLiteral("x"));
    QCOMPARE(grid.horizontalHeaderItem(1)->text(), QStringLiteral("測定日"));
    QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("x"));
    QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("x"));
    QCOMPARE(grid.textMatrix(4, 0), QString()); // outside: empty, no crash
    // A write outside the grid is dropped without growing it; the row counts checked below come
    // from setRows alone.
    grid.setTextMatrix(9, 9, QStringLiteral("ignored"));

    grid.setCurrent(3, 2);
    grid.setRows(2); // the current row goes with its rows
    QCOMPARE(grid.row(), 1);
    // The title row cannot be removed: asking for 0 rows still leaves 1, and the current row falls
    // back to 0.
    grid.setRows(0);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.row(), 0);
}

// The current cell can come from code or from a click, and both must read back in grid numbering.
// The click lands on model cell (2, 2), which the grid reports as row 3, column 2.
void ControlsQTest::gridCurrentCellFollowsTheUser()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(5);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrent(0, 1);
    // The title row is a header and has no model index, so making it current leaves Qt's current
    // index invalid.
    QCOMPARE(grid.currentIndex().isValid(), false);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(2, 2)).center());
    QCOMPARE(grid.row(), 3);
    QCOMPARE(grid.col(), 2);
    QCOMPARE(grid.mouseRow(), 3);
    grid.setRangeSelection(true);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(grid.row(), 3); // a title click leaves the cursor alone
    QCOMPARE(grid.col(), 2);
    grid.setRow(1);
    // Grid row 1 is Qt's row 0, the same shift by one in the other direction.
    QCOMPARE(grid.currentRow(), 0);
    QCOMPARE(grid.text(), QString());
    QVERIFY(grid.rowIsVisible(0));
    grid.setRowHeight(0, 0); // hides the title row
    QVERIFY(!grid.rowIsVisible(0));
    QCOMPARE(grid.rowHeight(0), 0.0);
}

// Colours, pictures and sizes are held per cell, row or column, and addressed with the title row
// as 0, so cell (1, 2) here is Qt item (0, 2).
void ControlsQTest::gridCellState()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setCellBackColor(1, 1, 0xC0FFFF);
    QCOMPARE(grid.cellBackColor(1, 1), 0xC0FFFF);
    // A cell that was never coloured also reads 0, the value of black. The getter cannot tell the
    // two apart, which is why the checks below look at the item's brush.
    QCOMPARE(grid.cellBackColor(1, 2), 0);
    // Black is a colour like any other (the series grid's later rows are black).
    grid.setCellBackColor(1, 2, 0);
    QCOMPARE(grid.item(0, 2)->background().color(), QColor(Qt::black));
    // -1 takes the colour away: the brush goes back to none, while the getter again answers 0.
    grid.setCellBackColor(1, 2, -1);
    QCOMPARE(grid.item(0, 2)->background().style(), Qt::NoBrush);
    QCOMPARE(grid.cellBackColor(1, 2), 0);
    grid.setCellPicture(2, 1, imlImage16().picture(QStringLiteral("ColorBtnUP")), QStringLiteral("ColorBtnUP"));
    grid.setCellPictureAlignment(2, 1, Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(grid.cellPictureKey(2, 1), QStringLiteral("ColorBtnUP"));
    QCOMPARE(grid.cellPictureAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
    // Setting a null pixmap clears the key along with the picture, so no key is left naming a
    // picture the cell no longer shows.
    grid.setCellPicture(2, 1, QPixmap());
    QVERIFY(grid.cellPicture(2, 1).isNull());
    QVERIFY(grid.cellPictureKey(2, 1).isEmpty());
    // Column widths are in twips; 1500 twips are 100 pixels at 96 dots per inch, a whole number,
    // so nothing is lost on reading back.
    grid.setColWidth(1, 1500);
    QCOMPARE(grid.colWidth(1), 1500.0);
    grid.setRowHeight(2, 0);
    QVERIFY(!grid.rowIsVisible(2));
}

// Compared as text, the keys would sort as 10, 100, 9. By value they come out as 9, 10, 100, so
// the first and last rows are enough to tell the two orders apart.
void ControlsQTest::gridSortsNumbersAsNumbers()
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(4);
    const QStringList keys = {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")};
    for (int r = 1; r <= 3; ++r)
        grid.setTextMatrix(r, 1, keys[r - 1]);
    grid.setTextMatrix(0, 1, QStringLiteral("観測ID"));
    grid.sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("9"));
    QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("100"));
    QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("観測ID")); // the title row stays put
}

// An empty tip means that the cell shows its text whole and needs none. The two wide rows cover a
// number and a name, and both must give their full text.
void ControlsQTest::listGivesTheWholeValueOfANarrowCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::newRow("a number that fits") << QStringLiteral("12.50") << QString();
    QTest::newRow("a number too wide") << QStringLiteral("123456789012.50") << QStringLiteral("123456789012.50");
    QTest::newRow("a name too wide") << QStringLiteral("赤谷地区地すべり観測") << QStringLiteral("赤谷地区地すべり観測");
}

// A list's cell too narrow for its text gives the whole text as its tooltip.
void ControlsQTest::listGivesTheWholeValueOfANarrowCell()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    CheckListView list;
    list.setColumnTitles({QStringLiteral("測定日"), QStringLiteral("深度")});
    list.addItem(QStringLiteral("2008/01/01"));
    // The list counts its items from 1, so item 1 here is model row 0 in the tooltip check below.
    list.setItemText(1, 1, text);
    list.setColumnWidth(0, 120);
    // A stretched last section would take up the rest of the 260 pixel list and make room for the
    // text. With stretching off, the 60 pixels set next hold.
    list.header()->setStretchLastSection(false);
    list.setColumnWidth(1, 60);
    list.resize(260, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(RestingTip(&list, list.model()->index(0, 1)), tip);
    SaveTestPicture(&list, QStringLiteral("controls"),
                    QStringLiteral("check-list-") + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'));
}

// Copying joins cells with tabs and rows with CR LF, and pasting splits on the same signs. The
// cells are filled with their own row and column digits, so "21" is row 2, column 1 and a shifted
// range shows up at once.
void ControlsQTest::gridClipTextOfARange()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.setRangeSelection(true);
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    grid.selectRange(1, 1, 2, 2);
    QCOMPARE(grid.clipText(), QStringLiteral("11\t12\r\n21\t22"));
    grid.selectRange(2, 0, 3, 1);
    // The block is uneven on purpose: the range is two columns wide, so "c" has no cell and is
    // dropped, while the second line holds only "d" and leaves the cell after it at "31".
    grid.setClipText(QStringLiteral("a\tb\tc\r\nd"));
    QCOMPARE(grid.textMatrix(2, 0), QStringLiteral("a"));
    QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("b"));
    QCOMPARE(grid.textMatrix(2, 2), QStringLiteral("22")); // beyond the range
    QCOMPARE(grid.textMatrix(3, 0), QStringLiteral("d"));
    QCOMPARE(grid.textMatrix(3, 1), QStringLiteral("31"));
}

// Return in the cell editor must close it, store the text and report the cell. The window has to
// be active first, because the editor is found through the application's focus widget, which is
// null while no window of the program is active.
void ControlsQTest::gridOwnEditorReportsEnter()
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setFixedCols(1);
    grid.setEditable(true);
    grid.resize(300, 200);
    grid.show();
    QApplication::setActiveWindow(&grid);
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    QSignalSpy after(&grid, &FlexGrid::afterEdit);
    QSignalSpy enter(&grid, &FlexGrid::editorEnterPressed);

    grid.setCurrent(1, 0); // fixed column: no editor
    grid.editCell();
    QVERIFY(!grid.isEditing());

    grid.setCurrent(1, 2);
    grid.editCell();
    QVERIFY(grid.isEditing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("12.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!grid.isEditing());
    QCOMPARE(grid.textMatrix(1, 2), QStringLiteral("12.5"));
    QCOMPARE(enter.count(), 1);
    // The signal carries row and column in grid numbering, the same pair that was given to
    // setCurrent.
    QCOMPARE(enter.at(0).at(0).toInt(), 1);
    QCOMPARE(enter.at(0).at(1).toInt(), 2);
    // Only a lower bound: the test does not fix how often afterEdit is sent for one edit.
    QVERIFY(after.count() >= 1);
}

// The listener answers through the bool pointer. That works because sender and receiver share a
// thread, so the connection is direct and the answer is written before editCell goes on. Column 0
// is refused and column 1 allowed.
void ControlsQTest::gridStartEditCanBeCancelled()
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(3);
    grid.setEditable(true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    connect(&grid, &FlexGrid::startEdit, &grid, [](int, int col, bool* cancel) { *cancel = col == 0; });
    grid.setCurrent(1, 0);
    grid.editCell();
    QVERIFY(!grid.isEditing());
    grid.setCurrent(1, 1);
    grid.editCell();
    QVERIFY(grid.isEditing());
}

// The button remembers the modifiers it was last told about and picks the caption from them and
// the mode.
void ControlsQTest::buttonCaptionPerModifier()
{
    ModifierButton button(QStringLiteral("更新"));
    button.setCaptionShift(QStringLiteral("追加登録"));
    button.setCaptionCtrl(QStringLiteral("Ctrl"));
    button.setCaptionAlt(QStringLiteral("Alt"));
    button.showCaptionFor(Qt::ShiftModifier);
    QCOMPARE(button.text(), QStringLiteral("更新")); // mode 0 keeps the normal caption
    button.setCaptionMode(1);
    // No new call to showCaptionFor is made here: switching the mode alone applies the Shift that
    // was passed earlier.
    QCOMPARE(button.text(), QStringLiteral("追加登録"));
    button.showCaptionFor(Qt::ControlModifier | Qt::AltModifier);
    // With Ctrl and Alt both held, Ctrl's caption wins.
    QCOMPARE(button.text(), QStringLiteral("Ctrl"));
    button.showCaptionFor(Qt::AltModifier);
    QCOMPARE(button.text(), QStringLiteral("Alt"));
    button.showCaptionFor(Qt::NoModifier);
    QCOMPARE(button.text(), QStringLiteral("更新"));
}

// Halves round away from zero. 2.125 is exact in binary, so it is a true half: rounding to even
// would give 2.12. -7.5 gives -8, where rounding halves upward would give -7.
void ControlsQTest::formattedNumberFollowsItsPattern()
{
    FormattedNumberBox box;
    box.setFormatString(QStringLiteral("######0.00"));
    box.setValue(2.125);
    QCOMPARE(box.text(), QStringLiteral("2.13"));
    // The value is read back as shown, so the third decimal is gone after formatting.
    QCOMPARE(box.value(), 2.13);
    box.setFormatString(QStringLiteral("##########0"));
    box.setValue(-7.5);
    QCOMPARE(box.text(), QStringLiteral("-8"));
}

// The typed texts differ in signs that look alike: the mathematical minus, the full-width
// hyphen-minus and the ASCII hyphen all count as a minus, while the long-vowel mark is dropped and
// leaves a plain 3.
void ControlsQTest::numberBoxesTakeTheMinusSign_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byKeys"); // key by key, or committed by the input method
    QTest::addColumn<double>("expected");
    QTest::newRow("minus sign, keys") << QStringLiteral("−3") << true << -3.0;
    QTest::newRow("minus sign, input method") << QStringLiteral("−３") << false << -3.0;
    QTest::newRow("full-width hyphen-minus") << QStringLiteral("－２．５") << false << -2.5;
    QTest::newRow("ASCII") << QStringLiteral("-3") << true << -3.0;
    QTest::newRow("the long-vowel mark is refused") << QStringLiteral("ー3") << true << 3.0;
}

// Three kinds of number box get the same input in one window, and each must come to the same
// value. The boxes are emptied by Ctrl+A and Delete first, so their starting text does not mix
// with what is typed.
void ControlsQTest::numberBoxesTakeTheMinusSign()
{
    QFETCH(QString, typed);
    QFETCH(bool, byKeys);
    QFETCH(double, expected);
    QWidget window;
    auto* whole = new NumberSpinBox(&window);
    auto* decimal = new NumberDoubleSpinBox(&window);
    auto* checked = new NumberBox(&window);
    whole->setRange(-10, 10);
    decimal->setRange(-10, 10);
    checked->setValidator(new NumberValidator(-10, 10, 2, checked));
    decimal->move(0, 30);
    checked->move(0, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto type = [&](QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        byKeys ? typeKeys(box, typed) : typeText(box, typed);
    };
    for (QWidget* box : {static_cast<QWidget*>(whole), static_cast<QWidget*>(decimal), static_cast<QWidget*>(checked)})
        type(box);
    checked->setFocus(); // the spin boxes take what was typed as the focus leaves them
    QCOMPARE(decimal->value(), expected);
    QCOMPARE(checked->value(), expected);
    // The whole-number box cannot hold -2.5, so it is compared only in rows whose expected value
    // has no fraction.
    if (expected == std::trunc(expected)) QCOMPARE(whole->value(), int(expected));
}

// Serial values count days from 1899/12/30, with the time as the fraction: .75 is 18:00. Without
// the time option the fraction is dropped, so 38443.75 reads back as 38443.
void ControlsQTest::datePickerKeepsWholeDays()
{
    DatePicker picker;
    picker.setValue(38443.75); // 2005/04/01 18:00
    QCOMPARE(picker.date(), QDate(2005, 4, 1));
    QCOMPARE(picker.value(), 38443.0);
    QCOMPARE(DatePicker::toSerial(QDate(1899, 12, 30)), 0.0);
    // Values no calendar holds leave the date as it was.
    for (double outside : {1e300, -1e300, 1e20, std::nan("")}) {
        picker.setValue(outside);
        QCOMPARE(picker.date(), QDate(2005, 4, 1));
    }
}

// Two options change how a value is read: one keeps the fraction of the day, the other names a
// value that is shown as a blank. The last block shows the same input on a picker with neither.
void ControlsQTest::datePickerOptionsKeepTheTimeAndShowABlank()
{
    const double missing = 1E-20;
    DatePicker picker;
    picker.setKeepsTimeOfDay(true);
    picker.setBlankValue(missing);
    picker.setValue(38443.75); // 2005/04/01 18:00
    QCOMPARE(picker.value(), 38443.75);
    // Another day picked keeps the time of day.
    picker.setDate(QDate(2005, 4, 3));
    // Two days later with the fraction kept: 38443.75 + 2 = 38445.75.
    QCOMPARE(picker.value(), 38445.75);

    picker.setValue(missing);
    // The blank is a single space, not an empty text, and the value still reads back as the exact
    // number that was set.
    QCOMPARE(picker.text(), QStringLiteral(" "));
    QCOMPARE(picker.value(), missing);
    // Until the user picks a date; then the day counts, with no time left over.
    picker.setDate(QDate(2008, 6, 1));
    QCOMPARE(picker.value(), DatePicker::toSerial(QDate(2008, 6, 1)));

    // A picker without the options shows whole days and never a blank.
    DatePicker plain;
    // To a plain picker 1E-20 is just a tiny fraction of day 0, so it shows 1899/12/30 and reads
    // back as 0.
    plain.setValue(missing);
    QCOMPARE(plain.date(), QDate(1899, 12, 30));
    QCOMPARE(plain.value(), 0.0);
}

// Clicks are given as a character position in the shown text, as in 2026/12/17: 0 to 3 are the
// year, 5 and 6 the month, 8 and 9 the day. A part that is not clicked or typed over keeps its old
// value, except that the day is cut to the length of the new month.
void ControlsQTest::datePickerTakesTypedDigits_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("focus"); // "tab", "click" at a character, or "all" (click, Ctrl+A)
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<bool>("blank");      // the picker shows MissingValue as a blank first
    QTest::addColumn<double>("timeOfDay"); // kept by a picker that keeps the time of day
    const QDate shown(2026, 12, 17);
    QTest::newRow("Tab selects the year") << shown << "tab" << 0 << "2025" << QDate(2025, 12, 17) << false << 0.0;
    QTest::newRow("digits move on") << shown << "tab" << 0 << "20250305" << QDate(2025, 3, 5) << false << 0.0;
    QTest::newRow("short parts and separators") << shown << "tab" << 0 << "2025/3/5" << QDate(2025, 3, 5) << false << 0.0;
    QTest::newRow("a whole date over the whole date") << shown << "all" << 6 << "2025/03/05" << QDate(2025, 3, 5) << false << 0.0;
    QTest::newRow("a click into the year") << shown << "click" << 2 << "2025" << QDate(2025, 12, 17) << false << 0.0;
    QTest::newRow("a click into the day") << shown << "click" << 9 << "9" << QDate(2026, 12, 9) << false << 0.0;
    QTest::newRow("a month too short for the day") << QDate(2026, 1, 31) << "click" << 6 << "2" << QDate(2026, 2, 28) << false << 0.0;
    // "11" fills the month and the entry moves on by itself, so the 3 that follows lands in the
    // day. The Tab at the end of the test then finishes the single digit.
    QTest::newRow("a month of two digits, then the day") << shown << "click" << 5 << "113" << QDate(2026, 11, 3) << false << 0.0;
    QTest::newRow("full-width digits") << shown << "tab" << 0 << QStringLiteral("２０２５／０３／０５")
                                       << QDate(2025, 3, 5) << false << 0.0;
    // Two digits leave the year unfinished. Only when the focus goes is 25 read as 2025.
    QTest::newRow("a short year ends with the focus") << shown << "tab" << 0 << "25" << QDate(2025, 12, 17) << false << 0.0;
    QTest::newRow("a blank takes a typed date") << shown << "tab" << 0 << "20250305" << QDate(2025, 3, 5) << true << 0.0;
    QTest::newRow("the time of day stays") << shown << "tab" << 0 << "2025" << QDate(2025, 12, 17) << false << 0.75;
    // A part typed past its end is its end: the nearest real date to what was typed.
    const auto row = [](const char* name, QDate from, const char* focus, int at, const QString& typed, QDate to) {
        // These rows share the last two columns: no blank and no time of day. Rows that need
        // either are written out in full.
        QTest::newRow(name) << from << QString::fromLatin1(focus) << at << typed << to << false << 0.0;
    };
    row("February 29 of a common year", shown, "all", 6, "2025/02/29", QDate(2025, 2, 28));
    row("February 30", shown, "all", 6, "2025/02/30", QDate(2025, 2, 28));
    row("April 31", shown, "all", 6, "2025/04/31", QDate(2025, 4, 30));
    row("February 29 of a leap year", shown, "all", 6, "2024/02/29", QDate(2024, 2, 29));
    row("digits alone past the end", shown, "tab", 0, "20250229", QDate(2025, 2, 28));
    row("a short month, then past the end", shown, "tab", 0, "2025/2/29", QDate(2025, 2, 28));
    row("31 into the day of April", QDate(2025, 4, 15), "click", 9, "31", QDate(2025, 4, 30));
    // Parts are held to their own limits too: month 13 becomes 12, and further down day 00 and
    // month 0 become 1.
    row("month 13", QDate(2026, 5, 17), "click", 6, "13", QDate(2026, 12, 17));
    row("a month that lacks the day", QDate(2025, 3, 31), "click", 6, "04", QDate(2025, 4, 30));
    row("day 00", QDate(2025, 4, 15), "click", 9, "00", QDate(2025, 4, 1));
    row("month 0, then Tab", QDate(2025, 4, 15), "click", 6, "0", QDate(2025, 1, 15));
    QTest::newRow("a blank takes a day past the end") << shown << "tab" << 0 << QStringLiteral("２０２５／０４／３１")
                                                      << QDate(2025, 4, 30) << true << 0.0;
    QTest::newRow("past the end keeps the time of day") << shown << "all" << 6 << "2025/02/29" << QDate(2025, 2, 28)
                                                        << false << 0.25;
}

// Each row sets up a picker between two text boxes, enters it by Tab or by a click, types, and
// leaves it. Both options are on in every row; rows that do not need them use a time of 0 and no
// blank.
void ControlsQTest::datePickerTakesTypedDigits()
{
    QFETCH(QDate, shown);
    QFETCH(QString, focus);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QFETCH(bool, blank);
    QFETCH(double, timeOfDay);
    const double missing = 1E-20;
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    picker->setGeometry(0, 30, 140, 24);
    after->move(0, 60);
    picker->setKeepsTimeOfDay(true);
    picker->setBlankValue(missing);
    // A blank row starts from the missing value and ignores the date in its "shown" column.
    picker->setValue(blank ? missing : DatePicker::toSerial(shown) + timeOfDay);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    if (focus == QLatin1String("tab")) {
        QTest::keyClick(before, Qt::Key_Tab);
    } else {
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton, {}, characterPoint(picker->lineEdit(), at));
        if (focus == QLatin1String("all"))
            QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    }
    QVERIFY(picker->hasFocus());
    // On entry a part of the date must already be selected, so that the first digit replaces it. A
    // blank has no part to select and is left out of the check.
    QVERIFY(blank || picker->lineEdit()->hasSelectedText());
    typeText(picker, typed);
    // The picture is taken before Tab, while the entry is still as the typing left it.
    if (QByteArray(QTest::currentDataTag()) == "April 31")
        SaveTestPicture(&window, QStringLiteral("controls"), QStringLiteral("date-picker-april-31-typed"));
    QTest::keyClick(picker, Qt::Key_Tab); // on to the next box; a pending part is finished
    // The focus is moved by hand as well, so the values below are read with the picker left
    // behind.
    after->setFocus();
    QCOMPARE(picker->date(), expected);
    QCOMPARE(picker->value(), DatePicker::toSerial(expected) + timeOfDay);
}

// A picker offering 2025/01/10 to 2025/11/25, showing 2025/11/20: a digit that would make a date outside that range
// is refused with the bell and the part stays as it was; the digits after it go on from there.
void ControlsQTest::datePickerRefusesDigitsPastItsRange_data()
{
    QTest::addColumn<int>("at"); // the character clicked: 2 the year, 6 the month, 9 the day
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("rings");
    QTest::newRow("a date inside") << 2 << "20250305" << QDate(2025, 3, 5) << 0;
    QTest::newRow("a year after the last") << 2 << "2026" << QDate(2025, 11, 20) << 1;
    QTest::newRow("a year before the first") << 2 << "2024" << QDate(2025, 11, 20) << 1;
    QTest::newRow("a short year left by Tab") << 2 << "26" << QDate(2025, 11, 20) << 1;
    // The 1 is taken as a possible month, but 12 would give 2025/12/20, past the last day, so the
    // 2 rings. Tab then finishes the lone 1 as January, and 2025/01/20 is inside the range.
    QTest::newRow("a month after the last") << 6 << "12" << QDate(2025, 1, 20) << 1;
    // 2 is taken, 28 is past the 25th and rings, and the 4 joins the 2 that is still there: 24.
    QTest::newRow("a day after the last, then one inside") << 9 << "284" << QDate(2025, 11, 24) << 1;
}

// Counts the rings of the bell next to the date that results, so a digit that is refused silently
// fails as well as one that is taken.
void ControlsQTest::datePickerRefusesDigitsPastItsRange()
{
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QFETCH(int, rings);
    static int rung;
    // The counter is static so that the bell function can reach it without capturing anything. It
    // therefore outlives a row and has to be set back to 0 for each one.
    rung = 0;
    SetRefusedKeyBell([] { ++rung; });
    // A failed check returns from the function at once, so the bell is taken off by a scope guard
    // and not by a last line that might not be reached.
    const auto noBell = qScopeGuard([] { SetRefusedKeyBell(nullptr); });
    QWidget window;
    auto* picker = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    picker->setGeometry(0, 0, 140, 24);
    after->move(0, 30);
    picker->setDateRange(QDate(2025, 1, 10), QDate(2025, 11, 25));
    picker->setDate(QDate(2025, 11, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(picker->lineEdit(), Qt::LeftButton, {}, characterPoint(picker->lineEdit(), at));
    QVERIFY(picker->hasFocus());
    QTest::keyClicks(picker, typed);
    QTest::keyClick(picker, Qt::Key_Tab); // a pending part is finished
    QCOMPARE(picker->date(), expected);
    QCOMPARE(rung, rings);
}

// The expected text is the starting text where the wheel must do nothing. In these rows the wheel
// either changes the control or scrolls the panel, never both.
void ControlsQTest::theWheelStepsNoControlWithoutTheFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");   // reached by Tab, else the focus is in a text box above it
    QTest::addColumn<QString>("shown");  // after one notch toward the user
    QTest::addColumn<bool>("scrolls");   // the panel scrolled instead
    QTest::newRow("date picker") << "date" << false << "2025/06/15" << true;
    QTest::newRow("date picker, focused") << "date" << true << "2025/06/15" << true;
    QTest::newRow("number spin box") << "whole" << false << "5" << true;
    QTest::newRow("number spin box, focused") << "whole" << true << "4" << false;
    QTest::newRow("decimal spin box") << "decimal" << false << "2.50" << true;
    QTest::newRow("decimal spin box, focused") << "decimal" << true << "1.50" << false;
    // A list box that holds the focus takes the next item, as a desktop drop-down list does.
    for (const char* list : {"plain list", "drop list", "colour list", "line pattern list"}) {
        QTest::addRow("%s", list) << list << false << "二" << true;
        QTest::addRow("%s, focused", list) << list << true << "三" << false;
    }
}

// One notch of the wheel over a control in a panel that scrolls, in a window of the program: a control without the
// focus keeps its value and does not take the focus, and the panel scrolls; a focused spin box steps by one, a focused
// list box takes the next item, a focused date picker does not step (the desktop's picker has no wheel) and the panel
// scrolls.
void ControlsQTest::theWheelStepsNoControlWithoutTheFocus()
{
    QFETCH(QString, control);
    QFETCH(bool, focused);
    QFETCH(QString, shown);
    QFETCH(bool, scrolls);
    InstallKeyboardLayer();
    QScrollArea area;
    MarkProgramWindow(&area);
    auto* panel = new QWidget;
    // The panel is 800 pixels high in an area of 200, so there is something to scroll. The control
    // at y = 60 stays in view from the start.
    panel->resize(300, 800);
    // The text box is created before the control, and Tab follows the order of creation, so one
    // Tab from here reaches the control.
    auto* text = new QLineEdit(panel);
    text->setGeometry(10, 10, 120, 22);
    QWidget* box = nullptr;
    std::function<QString()> showing;
    if (control == u"date") {
        auto* picker = new DatePicker(panel);
        picker->setDate(QDate(2025, 6, 15));
        box = picker;
        showing = [picker] { return picker->text(); };
    } else if (control == u"whole") {
        auto* whole = new NumberSpinBox(panel);
        whole->setRange(0, 99);
        whole->setValue(5);
        box = whole;
        showing = [whole] { return whole->text(); };
    } else if (control == u"decimal") {
        auto* decimal = new NumberDoubleSpinBox(panel);
        decimal->setRange(0, 10);
        decimal->setValue(2.5);
        box = decimal;
        showing = [decimal] { return decimal->text(); };
    } else {
        // The cast gives the conditional a common type, QComboBox pointer, to which the other list
        // classes convert.
        QComboBox* list = control == u"plain list"    ? new QComboBox(panel)
                          : control == u"drop list"   ? new DropList(panel)
                          : control == u"colour list" ? static_cast<QComboBox*>(new ColorCombo(panel))
                                                      : new LinePatternCombo(panel);
        list->addItems({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        // The middle item leaves room for a step either way, so a wrong direction would show as
        // well. Index 1 is the second text only because the lists start out empty.
        list->setCurrentIndex(1);
        box = list;
        showing = [list] { return list->currentText(); };
    }
    box->setGeometry(10, 60, 120, 22);
    area.setWidget(panel);
    area.resize(320, 200);
    QVERIFY(ShowActive(&area));
    text->setFocus();
    if (focused) QTest::keyClick(text, Qt::Key_Tab);
    QWidget* focus = focused ? box : text;
    QVERIFY(focus->hasFocus());

    // One notch toward the user, which is down: a spin box loses one, a list goes to the next
    // item, and the panel scrolls away from 0.
    TurnWheelOver(box, -1);
    QCOMPARE(showing(), shown);
    // The focus must be where it was: the wheel neither gives it to the control under the pointer
    // nor takes it from a focused one.
    QVERIFY(focus->hasFocus());
    QCOMPARE(area.verticalScrollBar()->value() > 0, scrolls);
}

// A list dropped down by a click, in a window of the program, longer than the screen: the wheel over its items scrolls
// them and chooses none; the list stays open on the item it held.
void ControlsQTest::anOpenListScrollsUnderTheWheel() {
    InstallKeyboardLayer();
    QWidget window;
    MarkProgramWindow(&window);
    auto* list = new DropList(&window);
    // A hundred items are too many to show at once, so the open list has a scroll range to move
    // through.
    for (int item = 1; item <= 100; ++item) list->addItem(QString::number(item));
    list->setGeometry(10, 10, 120, 22);
    window.resize(200, 60);
    QVERIFY(ShowActive(&window));
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* items = list->view();
    // Waits until the list is really open; a wheel turn sent earlier would have no visible items
    // to land on.
    QTRY_VERIFY(items->isVisible());
    QCOMPARE(items->verticalScrollBar()->value(), 0);

    TurnWheelOver(items->viewport(), -2);
    QVERIFY(items->verticalScrollBar()->value() > 0);
    QVERIFY(items->isVisible());
    QCOMPARE(list->currentIndex(), 0);
    SaveTestPicture(items->window(), QStringLiteral("controls"), QStringLiteral("open-list-after-wheel"));
    list->hidePopup();
}

// Pictures are counted from 1. In a list of 6 both 0 and 7 are outside and give a null picture,
// while key 6 is the last one.
void ControlsQTest::pictureListsByIndexAndKey()
{
    QCOMPARE(imlLineType().count(), 6);
    QCOMPARE(imlLineType().key(1), QStringLiteral("LineNone"));
    QCOMPARE(imlLineType().indexOf(QStringLiteral("LineDashDotDot")), 6);
    QVERIFY(imlLineType().picture(0).isNull());
    QVERIFY(imlLineType().picture(7).isNull());
    QCOMPARE(imlfillType().count(), 8);
    QVERIFY(!imlImage16().picture(QStringLiteral("ColorBtnUP")).isNull());
    QVERIFY(!imlImage16().picture(QStringLiteral("ColorBtnDown")).isNull());
    // The pictures are compared as images, because QImage compares contents: two keys leading to
    // the same picture would fail here.
    QVERIFY(imlImage16().picture(QStringLiteral("ColorBtnUP")).toImage() !=
            imlImage16().picture(QStringLiteral("ColorBtnDown")).toImage());
    for (const char* key : {"New", "Open", "Help"})
        QVERIFY(!imlToolbarIcons().picture(QString::fromLatin1(key)).isNull());
}

// Whatever the animation does to the text on its way, it must end on the whole caption, including
// its trailing blank. The short interval and the large step keep the run brief, and the second
// type restarts the same label after the first has ended.
void ControlsQTest::animatedLabelEndsOnItsCaption()
{
    AnimatedLabel label;
    label.resize(200, 30);
    label.setCaption(QStringLiteral("ひずみ観測データ処理 "));
    label.setActionInterval(1);
    label.setActionStep(20);
    for (int type : {7, 10}) {
        label.setActionType(type);
        label.start();
        QTRY_VERIFY(!label.isRunning());
        QCOMPARE(label.text(), QStringLiteral("ひずみ観測データ処理 "));
    }
}

// Three signals are told apart: dropDownClosed for an open list that closes, listChoiceTaken for a
// choice, and listDismissed for closing without one. The counts add up over the whole test, so
// later checks include the earlier steps.
void ControlsQTest::dropListTellsAChoiceFromAClosingWithout()
{
    QWidget window;
    auto* list = new DropList(&window);
    list->addItems({QStringLiteral("無線"), QStringLiteral("実線"), QStringLiteral("破線")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closed(list, &DropList::dropDownClosed);
    QSignalSpy chosen(list, &DropList::listChoiceTaken);
    QSignalSpy dismissed(list, &DropList::listDismissed);

    // Disabling the list asks it to close a drop-down that is not open: nothing closed.
    window.setEnabled(false);
    window.setEnabled(true);
    QCoreApplication::processEvents();
    QCOMPARE(closed.count() + chosen.count() + dismissed.count(), 0);

    // Enter on an item: a choice, told after the key.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    // The choice is not yet reported when the key call returns; it arrives with the next round of
    // events. Code that reads it straight after the key would miss it.
    QCOMPARE(chosen.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(chosen.count(), 1);
    // The list starts on item 0, so one Down and Return choose index 1, which the signal carries.
    QCOMPARE(chosen.first().first().toInt(), 1);
    QCOMPARE(dismissed.count(), 0);

    // Escape: closed without a choice, the item held before kept.
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(chosen.count(), 1);
    // Both endings count as a closing, the choice and the Escape, so this is 2 while chosen and
    // dismissed are 1 each.
    QCOMPARE(closed.count(), 2);
    // Down had moved the highlight to item 2, but only a choice changes the current item, so it is
    // still the 1 chosen before.
    QCOMPARE(list->currentIndex(), 1);
}

// Supplies main with an application object, needed before any widget is made, and runs the private
// slots in the order they are declared. The moc file is included below because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_MAIN(ControlsQTest)
#include "ControlsQTest.moc"
