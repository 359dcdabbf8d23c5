// Binders both ways, the fillers, the check-mark strings and the status panels on real controls.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "CheckListView.h"
#include "ControlTag.h"
#include "CtrlSub01.h"
#include "CtrlSub02.h"
#include "CtrlSub03.h"
#include "DatePicker.h"
#include "DateSerial.h"
#include "GraphTypeNames.h"
#include "KeyboardLayer.h"
#include "KeyedStatusBar.h"
#include "ModifierButton.h"
#include "NumberBox.h"
#include "PictureList.h"
#include "ProgramWindowMark.h"
#include "RecordingUi.h"
#include "ValueMarkers.h"

// Qt Test calls the private slots as tests in the order of their declaration. A slot whose name
// ends in _data isn't a test itself but supplies the rows for the slot of the same name without
// that ending. Each test builds its own controls, so no control state passes from one to the next.
class BinderQTest : public QObject {
    Q_OBJECT
private slots:
    void textBindersBothWays();
    void numberBindersBothWays();
    void formattedNumberShowsMarkersAndReadsThemBack();
    void checkBindersBothWays();
    void listAndColourBindersBothWays();
    void dateBinderShowsTodayForMissing();
    void dateBinderKeepsTheTimeOfDay_data();
    void dateBinderKeepsTheTimeOfDay();
    void controlTextCopiesFormatAndText();
    void fillers();
    void checkedItemCodesBothWays();
    void statusPanelsKeepLabels();
    void buttonCaptionsFollowShift();
    void selectComboByText();
    void patternImage();
};

void BinderQTest::textBindersBothWays()
{
    QLineEdit edit;
    QString text = QStringLiteral("調査名称");
    // The first argument of the binders is the direction: 1 puts the variable into the control, 0
    // reads the control back into the variable. The variable is passed by reference because of the
    // second case.
    BindText(1, text, &edit);
    QCOMPARE(edit.text(), text);
    edit.setText(QStringLiteral("変更"));
    BindText(0, text, &edit);
    QCOMPARE(text, QStringLiteral("変更"));

    QComboBox combo;
    // The combo box has no items, so it can only show the text through its edit field. It must be
    // editable before the text is bound.
    combo.setEditable(true);
    QString value = QStringLiteral("★");
    BindTextValue(1, value, &combo);
    QCOMPARE(combo.currentText(), QStringLiteral("★"));
    combo.setEditText(QStringLiteral("◎"));
    BindTextValue(0, value, &combo);
    QCOMPARE(value, QStringLiteral("◎"));
}

void BinderQTest::numberBindersBothWays()
{
    NumberBox box;
    double value = 12.75;
    BindNumber(1, value, &box);
    // A further zero changes the text but not the number, so the value read back must still be
    // 12.75.
    box.setText(box.text() + QStringLiteral("0"));
    BindNumber(0, value, &box);
    QCOMPARE(value, 12.75);
    // A text that isn't a number overwrites the variable with 0; the old value isn't kept.
    box.setText(QStringLiteral("abc"));
    BindNumber(0, value, &box);
    QCOMPARE(value, 0.0);
}

void BinderQTest::formattedNumberShowsMarkersAndReadsThemBack()
{
    FormattedNumberBox box;
    double value = 123.456;
    // The last argument chooses the format, here one with two decimals. The box shows fewer digits
    // than the value has, yet the reading below returns 123.456 in full, so showing a number and
    // reading it back doesn't round it.
    BindFormattedNumber(1, value, &box, -8);
    QCOMPARE(box.formatString(), QStringLiteral("######0.00"));
    double back = 0;
    BindFormattedNumber(0, back, &box);
    QCOMPARE(back, 123.456);

    for (double marker : {MissingValue, NpValue, DashValue}) {
        double v = marker;
        BindFormattedNumber(1, v, &box, -8);
        // Starting from 0, which is none of the expected markers, shows that the reading really
        // wrote the variable. The bits are compared so that one marker can't pass for another.
        double read = 0;
        BindFormattedNumber(0, read, &box);
        QVERIFY(SameBits(read, marker));
    }
    // The box still shows the last marker of the loop, DashValue, as a full-width dash.
    QCOMPARE(box.text(), QStringLiteral("－"));

    int16_t small = 7;
    box.setText(QStringLiteral("2.5"));
    BindFormattedNumber(0, small, &box);
    QCOMPARE(small, int16_t(2)); // rounded halves to even
    box.setText(QStringLiteral("99999"));
    // An int16_t ends at 32767, so 99999 can't be stored, and the variable keeps the 2 from the
    // reading before.
    BindFormattedNumber(0, small, &box);
    QCOMPARE(small, int16_t(2)); // does not fit: left alone
}

void BinderQTest::checkBindersBothWays()
{
    QCheckBox box;
    // BindCheckValue works with -1 for checked. A flag of 1 leaves the box unchecked, so a
    // variable that holds 1 for yes must not be bound this way.
    int16_t flag = 1; // not True
    BindCheckValue(1, flag, &box);
    QVERIFY(!box.isChecked());
    flag = -1;
    BindCheckValue(1, flag, &box);
    QVERIFY(box.isChecked());
    BindCheckValue(0, flag, &box);
    QCOMPARE(flag, int16_t(-1));

    // A bool can be bound as well, and then reads back as plain true.
    bool on = false;
    box.setChecked(true);
    BindCheckValue(0, on, &box);
    QVERIFY(on);

    // BindCheckInteger is the counterpart that uses 1 and 0. Both binders work on the same kind of
    // check box, so the choice depends on which numbers the variable stores.
    int16_t value = 1;
    box.setChecked(false);
    BindCheckInteger(1, value, &box);
    QVERIFY(box.isChecked());
    box.setChecked(false);
    BindCheckInteger(0, value, &box);
    QCOMPARE(value, int16_t(0));
}

void BinderQTest::listAndColourBindersBothWays()
{
    QComboBox list;
    // The list is filled before binding, because a combo box can't select an index it has no item
    // for.
    FillScaleRatioCombo(&list);
    int32_t index = 3;
    BindListIndex(1, index, &list);
    QCOMPARE(list.currentIndex(), 3);
    index = 7; // beyond the list: the selection stays
    BindListIndex(1, index, &list);
    QCOMPARE(list.currentIndex(), 3);
    // The index that was refused is replaced by the one really selected, so the variable goes from
    // 7 back to 3.
    BindListIndex(0, index, &list);
    QCOMPARE(index, 3);

    QComboBox colours;
    FillColorCombo(&colours);
    int32_t color = 255; // red
    BindColorIndex(1, color, &colours);
    QCOMPARE(colours.currentIndex(), 4);
    color = 250 + 10 * 256 + 10 * 65536; // shown as the palette colour that stands for it
    BindColorIndex(1, color, &colours);
    QCOMPARE(colours.currentIndex(), 10);
    // Reading returns the colour of the selected entry, not the one that was put in: (250, 10, 10)
    // comes back as (128, 128, 128). Binding a colour there and back therefore changes it unless
    // it is in the palette.
    BindColorIndex(0, color, &colours);
    QCOMPARE(color, 128 + 128 * 256 + 128 * 65536);
}

void BinderQTest::dateBinderShowsTodayForMissing()
{
    DatePicker picker;
    double date = MissingValue;
    BindDateValue(1, date, &picker);
    QCOMPARE(picker.value(), Runtime::TodayDate());
    // A real date follows the missing one on the same picker and must replace the day that was
    // shown in its place.
    date = Runtime::DateSerial(2005, 4, 1);
    BindDateValue(1, date, &picker);
    QCOMPARE(picker.date(), QDate(2005, 4, 1));
    picker.setDate(QDate(2006, 1, 2));
    BindDateValue(0, date, &picker);
    QCOMPARE(date, Runtime::DateSerial(2006, 1, 2));
}

void BinderQTest::dateBinderKeepsTheTimeOfDay_data()
{
    // The names and types of these columns must match the QFETCH lines of the test, which look
    // them up by name when it runs.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QDate>("picked"); // null: the day is left as shown
    QTest::addColumn<double>("readBack");
    // Dates are counted in days, so a time of day is a fraction: ten o'clock is 10 / 24, added to
    // the whole number of the day.
    const double tenOClock = 10.0 / 24;
    const double day = Runtime::DateSerial(2005, 4, 1);
    QTest::newRow("left as shown") << day + tenOClock << QDate() << day + tenOClock;
    QTest::newRow("another day picked") << day + tenOClock << QDate(2006, 1, 2)
                                        << Runtime::DateSerial(2006, 1, 2) + tenOClock;
    QTest::newRow("midnight") << day << QDate() << day;
    // A row takes its type from the values streamed into it, so the marker is converted to the
    // double that the column was declared with. Read back, the missing date has become today's.
    QTest::newRow("missing shows today") << double(MissingValue) << QDate() << Runtime::TodayDate();
}

// A date read back through the picker is the one it was shown, to the minute, unless the user picked another day.
void BinderQTest::dateBinderKeepsTheTimeOfDay()
{
    QFETCH(double, stored);
    QFETCH(QDate, picked);
    QFETCH(double, readBack);
    DatePicker picker;
    double date = stored;
    BindDateValue(1, date, &picker);
    // A default QDate is invalid and stands for a user who touches nothing. Otherwise only the day
    // is set, and the stored time has to survive the change.
    if (picked.isValid())
        picker.setDate(picked);
    BindDateValue(0, date, &picker);
    // For doubles QCOMPARE allows a tiny relative difference, so rounding in the fraction of the
    // day doesn't fail the test.
    QCOMPARE(date, readBack);
}

void BinderQTest::controlTextCopiesFormatAndText()
{
    FormattedNumberBox source;
    FormattedNumberBox target;
    source.setFormatString(QStringLiteral("###0.00"));
    source.setText(QStringLiteral("1.50"));
    // Direction 1 copies from the first control to the second, format included; direction 0 takes
    // the text back from the second.
    BindControlText(1, &source, &target);
    QCOMPARE(target.formatString(), QStringLiteral("###0.00"));
    QCOMPARE(target.text(), QStringLiteral("1.50"));
    target.setText(QStringLiteral("2.25"));
    BindControlText(0, &source, &target);
    QCOMPARE(source.text(), QStringLiteral("2.25"));

    QLabel plain; // no FormatString: the text still copies
    BindControlText(1, &source, &plain);
    QCOMPARE(plain.text(), QStringLiteral("2.25"));
}

void BinderQTest::fillers()
{
    QComboBox combo;
    // One combo box serves all the fillers below. This item and every earlier list must be gone
    // after the next filler, which the exact counts check.
    combo.addItem(QStringLiteral("left over"));
    FillYearCombo(&combo, true, 2008);
    // The years run from 1995 to 2008, both included: 2008 - 1995 + 1 = 14. The last one is
    // selected.
    QCOMPARE(combo.count(), 14);
    QCOMPARE(combo.itemText(0), QStringLiteral("1995"));
    QCOMPARE(combo.currentIndex(), 13);
    QCOMPARE(combo.currentText(), QStringLiteral("2008"));

    FillSheetSizeCombo(&combo);
    // The list offers ten sheets, although the sheet table also has filled slots from 21 on.
    QCOMPARE(combo.count(), 10);
    QCOMPARE(combo.itemText(0), QStringLiteral("A4 :A4判(横) 297x210"));

    FillColorCombo(&combo);
    QCOMPARE(combo.count(), 15);
    QCOMPARE(combo.itemText(4), QStringLiteral("赤"));
    QCOMPARE(combo.itemData(4, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QCOMPARE(combo.itemData(4, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 255, 255)); // complement
    // Entry 11 is dark red, (128, 0, 0). Its text colour is white and not (127, 255, 255), so the
    // complement is more than 255 minus each component.
    QCOMPARE(combo.itemData(11, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 255, 255));

    FillLineTypeCombo(&combo);
    QCOMPARE(combo.count(), 6);
    QCOMPARE(combo.itemText(5), QStringLiteral("２点鎖線"));
    FillMarkTypeCombo(&combo);
    QCOMPARE(combo.count(), 13);
    QCOMPARE(combo.itemText(12), QStringLiteral("◎"));
    FillScaleRatioCombo(&combo);
    QCOMPARE(combo.itemText(0), QStringLiteral("無 "));

    // The graph type names are set up before the combo box is filled with them.
    InitGraphTypeNames();
    // The second argument selects which group of graph types is listed: five entries for 2, seven
    // for 1. Each item checked for it carries its type number as data, so a caller need not rely
    // on the position.
    FillGraphTypeCombo(&combo, 2);
    QCOMPARE(combo.count(), 5);
    QCOMPARE(combo.itemText(4), QStringLiteral("深度別変動図"));
    QCOMPARE(combo.itemData(4).toInt(), 4);
    FillGraphTypeCombo(&combo, 1);
    QCOMPARE(combo.count(), 7);
    QCOMPARE(combo.itemText(6), QStringLiteral("変動方向図"));

    // The index is that of the scale ratio list: entry 3 is a quarter, 10 * 0.25 = 2.5. Index 7
    // lies beyond the list and leaves the size unchanged, as entry 1 does.
    QCOMPARE(ApplyScaleRatio(10, 3), 2.5);
    QCOMPARE(ApplyScaleRatio(10, 1), 10.0);
    QCOMPARE(ApplyScaleRatio(10, 7), 10.0);
}

void BinderQTest::checkedItemCodesBothWays()
{
    CheckListView list;
    for (int i = 1; i <= 300; ++i)
        list.addItem(QString::number(i));
    for (int i : {1, 3, 12, 256, 300})
        list.setChecked(i, true);
    const QString codes = GetCheckedItemCodes(&list);
    // Item numbers start at 1 and are written in hexadecimal: two digits up to 255, so 12 is 0C,
    // and "#" with four digits above that, so 256 is #0100 and 300 is #012C. The "#" tells a
    // reader how many digits to take.
    QCOMPARE(codes, QStringLiteral("01030C#0100#012C"));

    // An empty code text stands for every item, in both directions; a full list of 300 is
    // therefore stored as nothing.
    SetCheckedItemCodes(&list, QString());
    QVERIFY(list.isChecked(1) && list.isChecked(150) && list.isChecked(300));
    QCOMPARE(GetCheckedItemCodes(&list), QString()); // every item checked

    SetCheckedItemCodes(&list, codes);
    for (int i = 1; i <= 300; ++i)
        QCOMPARE(list.isChecked(i), i == 1 || i == 3 || i == 12 || i == 256 || i == 300);

    CheckListView five;
    for (int i = 1; i <= 5; ++i)
        five.addItem(QString::number(i));
    // The codes name items 2, 9 and 5. The list has no item 9, so that code is skipped, and
    // reading back gives only 2 and 5.
    SetCheckedItemCodes(&five, QStringLiteral("020905"));
    QCOMPARE(GetCheckedItemCodes(&five), QStringLiteral("0205"));
    SetCheckedItemCodes(&five, QStringLiteral("ZZ")); // nothing readable: no item
    QCOMPARE(GetCheckedItemCodes(&five), QString());
}

void BinderQTest::statusPanelsKeepLabels()
{
    KeyedStatusBar bar;
    // This panel starts with a label and a number in its text, the next one with no text at all.
    // In both cases the key, a colon and the new value must come out, without the old 9999.
    bar.addPanel(QStringLiteral("調査ID"), QStringLiteral("調査ID:9999"));
    bar.addPanel(QStringLiteral("図面№"), QString());
    SetStatusPanelValue(&bar, QStringLiteral("調査ID"), 40000);
    QCOMPARE(bar.panelText(QStringLiteral("調査ID")), QStringLiteral("調査ID: 40000"));
    QCOMPARE(GetStatusPanelValue(&bar, QStringLiteral("調査ID")), 40000);
    SetStatusPanelValue(&bar, QStringLiteral("図面№"), 2);
    QCOMPARE(bar.panelText(QStringLiteral("図面№")), QStringLiteral("図面№: 2"));
    // An unknown key reads as 0, which can't be told from a panel that shows 0.
    QCOMPARE(GetStatusPanelValue(&bar, QStringLiteral("none")), 0);
}

void BinderQTest::buttonCaptionsFollowShift()
{
    InstallKeyboardLayer(); // as the program starts: the captions follow the keys in the program's windows
    QWidget window;
    // The window is marked before it is shown, as the captions follow the keys in marked windows
    // only.
    MarkProgramWindow(&window);
    auto* ok = new ModifierButton(&window);
    auto* other = new QLineEdit(&window);
    // The four captions start with the normal one and the one for Shift; the third, for Ctrl, is
    // left empty.
    SetButtonCaptions(ok, QStringLiteral("更新"), QStringLiteral("追加登録"), QString(), QString());
    window.show();
    QApplication::setActiveWindow(&window);
    // A window becomes active with a delay, so the test waits for it before it sets the focus and
    // sends keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QCOMPARE(ok->text(), QStringLiteral("更新"));

    // The key goes to the edit field and not to the button: the caption must change although
    // another control has the focus.
    QTest::keyPress(other, Qt::Key_Shift);
    QCOMPARE(ok->text(), QStringLiteral("追加登録"));
    QTest::keyRelease(other, Qt::Key_Shift);
    QCOMPARE(ok->text(), QStringLiteral("更新"));
    QTest::keyPress(other, Qt::Key_Control);
    QCOMPARE(ok->text(), QStringLiteral("更新")); // empty Ctrl caption: the normal one
    QTest::keyRelease(other, Qt::Key_Control);
    // With both keys released the button is back in mode 1, that of the normal caption.
    QCOMPARE(ok->captionMode(), 1);
}

void BinderQTest::selectComboByText()
{
    QComboBox combo;
    combo.addItems({QStringLiteral("   3 東"), QStringLiteral("  12 西"), QStringLiteral("  12 南")});
    combo.setCurrentIndex(0);
    // The last argument limits the comparison to the first four characters. Items 1 and 2 both
    // begin with "  12", and the first of them is selected.
    SelectComboByText(&combo, QStringLiteral("  12"), 4);
    QCOMPARE(combo.currentIndex(), 1);
    // Without a match the selection stays where it was.
    SelectComboByText(&combo, QStringLiteral("  99"), 4);
    QCOMPARE(combo.currentIndex(), 1);
    // A length of 0 compares the whole text, which reaches item 2 past the item with the same
    // first four characters.
    SelectComboByText(&combo, QStringLiteral("  12 南"), 0);
    QCOMPARE(combo.currentIndex(), 2);
}

void BinderQTest::patternImage()
{
    QLabel image;
    ShowPatternImage(&image, 0);
    // The control's tag holds the line type as text, while the picture below is number 1 for type
    // 0, because pictures are numbered from 1.
    QCOMPARE(ControlTag(&image), QStringLiteral("0"));
    QCOMPARE(image.pixmap().toImage(), imlLineType().picture(1).toImage());
}

// The macro supplies a main function with the application object that the controls need. The class
// is declared in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(BinderQTest)
#include "BinderQTest.moc"
