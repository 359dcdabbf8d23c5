/*
 * Copies single values between variables and controls, and rebuilds the combo lists these values
 * index. A null control leaves the variable as it was. The position of an item is its meaning:
 * BindListIndex, BindColorIndex and ApplyScaleRatio rely on the order in which the fillers add
 * items. A list therefore has to be filled before an index is bound to it, and refilling discards
 * the earlier selection.
 */
#include "CtrlSub02.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAbstractButton>
#include <cmath>
#include <limits>

#include "CtrlSub01.h"
#include "CtrlSub03.h"
#include "DataHorizon.h"
#include "Compute00.h"
#include "NumberBox.h"
#include "QuSub01.h"
#include "RgbColor.h"
#include "StringSub01.h"

namespace {

QString controlText(const QWidget* control)
{
    // Known widget types are tried in turn; any other control answers through its "text" property,
    // which gives an empty text when absent.
    if (auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    if (auto* c = qobject_cast<const QLineEdit*>(control))
        return c->text();
    if (auto* c = qobject_cast<const QPlainTextEdit*>(control))
        return c->toPlainText();
    if (auto* c = qobject_cast<const QTextEdit*>(control))
        return c->toPlainText();
    if (auto* c = qobject_cast<const QLabel*>(control))
        return c->text();
    if (auto* c = qobject_cast<const QAbstractButton*>(control))
        return c->text();
    return control->property("text").toString();
}

void setControlText(QWidget* control, const QString& text)
{
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        // A fixed list can only select. findText gives -1 for a text it does not hold, and that
        // clears the selection.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* c = qobject_cast<QLineEdit*>(control)) {
        c->setText(text);
    } else if (auto* c = qobject_cast<QPlainTextEdit*>(control)) {
        c->setPlainText(text);
    } else if (auto* c = qobject_cast<QTextEdit*>(control)) {
        c->setPlainText(text);
    } else if (auto* c = qobject_cast<QLabel*>(control)) {
        c->setText(text);
    } else if (auto* c = qobject_cast<QAbstractButton*>(control)) {
        c->setText(text);
    } else {
        control->setProperty("text", text);
    }
}

void fillTexts(QComboBox* combo, std::initializer_list<const char16_t*> texts)
{
    // Clearing first lets a combo be filled again without doubling its items.
    combo->clear();
    for (const char16_t* t : texts)
        combo->addItem(QString::fromUtf16(t));
}

} // namespace

void BindText(int32_t mode, QString& text, QWidget* control)
{
    if (!control)
        return;
    if (mode == 1)
        setControlText(control, text);
    else
        text = controlText(control);
}

void BindTextValue(int32_t mode, QString& text, QComboBox* editableCombo)
{
    if (!editableCombo)
        return;
    // setEditText works on the combo's edit field, so it has no effect on a combo that is not
    // editable.
    if (mode == 1)
        editableCombo->setEditText(text);
    else
        text = editableCombo->currentText();
}

void BindNumber(int32_t mode, double& value, NumberBox* box)
{
    if (!box)
        return;
    if (mode == 1)
        box->setValue(value);
    else
        value = box->value();
}

void BindFormattedNumber(int32_t mode, double& value, FormattedNumberBox* box, int32_t formatCode, int16_t width)
{
    if (!box)
        return;
    if (mode != 1) {
        // The markers of TextToValue apply here: an emptied box stores MissingValue, not 0.
        value = TextToValue(box->settledText());
        return;
    }
    // The pattern is set before the text so the text meets the new format; code 0 keeps the
    // pattern the box has.
    if (formatCode != 0)
        box->setFormatString(FormatStringFromCode(formatCode, width));
    box->setText(ValueToText(value));
    // ValueToText keeps 7 significant digits: 1234567.89 becomes " 1234568", which reads back
    // differently, so the box is then given the exact number.
    if (TextToValue(box->text()) != value)
        box->setValue(value);
}

void BindFormattedNumber(int32_t mode, int16_t& value, FormattedNumberBox* box, int32_t formatCode, int16_t width)
{
    // The double overload does the work on a copy; only a reading needs to be carried back into
    // the Integer.
    double wide = value;
    BindFormattedNumber(mode, wide, box, formatCode, width);
    if (mode == 1)
        return;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(wide);
    // The range is tested after rounding, as converting an out-of-range double is undefined:
    // 32767.4 is stored as 32767, while 32767.5 rounds to 32768 and leaves the variable unchanged.
    if (std::isfinite(rounded) && rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max())
        value = static_cast<int16_t>(rounded);
}

void BindCheckValue(int32_t mode, bool& flag, QCheckBox* box)
{
    if (!box)
        return;
    if (mode == 1)
        box->setChecked(flag);
    else
        flag = box->isChecked();
}

void BindCheckValue(int32_t mode, int16_t& flag, QCheckBox* box)
{
    if (!box)
        return;
    // Exactly -1 is True here, so a flag of 1 leaves the box unticked, unlike in BindCheckInteger.
    if (mode == 1)
        box->setChecked(flag == -1);
    else
        flag = box->isChecked() ? -1 : 0;
}

void BindCheckInteger(int32_t mode, int16_t& value, QCheckBox* box)
{
    if (!box)
        return;
    // The number itself does not survive a round trip: 5 ticks the box and reads back as 1.
    if (mode == 1)
        box->setChecked(value != 0);
    else
        value = box->isChecked() ? 1 : 0;
}

void BindListIndex(int32_t mode, int32_t& index, QComboBox* list)
{
    if (!list)
        return;
    if (mode == 1) {
        // An index past the end keeps the present selection, while -1 passes the test and clears
        // it.
        if (index < list->count())
            list->setCurrentIndex(index);
    } else {
        index = list->currentIndex();
    }
}

void BindColorIndex(int32_t mode, int32_t& color, QComboBox* list)
{
    if (!list)
        return;
    // Works on a list in palette order, as FillColorCombo builds it, because the list index is
    // used directly as the palette index.
    if (mode == 1)
        list->setCurrentIndex(PaletteIndexOf(color));
    else
        color = PaletteColor(static_cast<int16_t>(list->currentIndex()));
}

void FillYearCombo(QComboBox* combo, bool selectCurrentYear)
{
    FillYearCombo(combo, selectCurrentYear, CurrentYear());
}

void FillYearCombo(QComboBox* combo, bool selectCurrentYear, int16_t currentYear)
{
    if (!combo)
        return;
    combo->clear();
    // The width is taken from the combo itself, not its items, so the combo should have its final
    // size before it is filled.
    FitComboColumnWidth(combo);
    for (int year = FirstDataYear; year <= currentYear; ++year)
        combo->addItem(QString::number(year));
    // Years are added without gaps, so the index is the distance from the first one: with a first
    // year of 2000, 2005 would stand at 5.
    if (selectCurrentYear)
        combo->setCurrentIndex(currentYear - FirstDataYear);
}

void FillSheetSizeCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    FitComboColumnWidth(combo);
    // List index and table slot are the same number, 0 to 9.
    for (int slot = 0; slot <= 9; ++slot)
        combo->addItem(SheetTable[static_cast<size_t>(slot)].text);
}

void FillColorCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    FitComboColumnWidth(combo);
    for (int16_t i = 0; i <= 14; ++i) {
        const QColor back = ColorFromRgb(PaletteColor(i));
        // Entries 8 to 14 get white text; the others get the inverse of their background, so (255,
        // 255, 0) is written in (0, 0, 255).
        const QColor fore = i >= 8 ? QColor(255, 255, 255)
                                   : QColor(255 - back.red(), 255 - back.green(), 255 - back.blue());
        combo->addItem(PaletteColorName(i));
        // Row i is the item just added, which holds because the list was cleared before the loop.
        combo->setItemData(i, QBrush(back), Qt::BackgroundRole);
        combo->setItemData(i, QBrush(fore), Qt::ForegroundRole);
    }
}

void FillLineTypeCombo(QComboBox* combo)
{
    // Positions count from 0, so reordering these texts would change the number that each choice
    // stands for.
    if (combo)
        fillTexts(combo, {u"無線", u"実線", u"破線", u"点線", u"１点鎖線", u"２点鎖線"});
}

void FillMarkTypeCombo(QComboBox* combo)
{
    if (combo)
        fillTexts(combo, {u"○", u"●", u"□", u"■", u"△", u"▲", u"▽", u"▼", u"◇", u"◆", u"☆", u"★", u"◎"});
}

void FillScaleRatioCombo(QComboBox* combo)
{
    // These positions are the ratios ApplyScaleRatio takes: "1/5" stands at 4, and case 4 divides
    // by 5.
    if (combo)
        fillTexts(combo, {u"無 ", u"1/1", u"1/2", u"1/4", u"1/5", u"1/6", u"1/10"});
}

void FillGraphTypeCombo(QComboBox* combo, int32_t instrumentKind)
{
    if (!combo)
        return;
    combo->clear();
    FitComboColumnWidth(combo);
    for (int32_t n = 0; n <= 4; ++n)
        AddGraphTypeItem(combo, n);
    // Added last, so that kinds 5 and 6 also stand at the index equal to their number.
    if (instrumentKind == 1) {
        AddGraphTypeItem(combo, 5);
        AddGraphTypeItem(combo, 6);
    }
}

double ApplyScaleRatio(double value, int32_t ratio)
{
    switch (ratio) {
    case 2:
        return value / 2;
    case 3:
        return value / 4;
    case 4:
        return value / 5;
    case 5:
        return value / 6;
    case 6:
        return value / 10;
    // Ratios 0 and 1, and any number outside the list, leave the step undivided.
    default:
        return value;
    }
}
