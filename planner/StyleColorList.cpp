/*
 * Builds the colour choices for one grid cell and loads them into a combo box, keeping each colour
 * as item data. FillStyleColorList lays the choices over the items FillColorCombo has put in, so
 * both must list the palette in the same order. The two item queries read only the combo box and
 * therefore need a list filled here first.
 */
#include "StyleColorList.h"

#include "BindSeriesStyles.h"
#include "CtrlSub02.h"
#include "QuSub01.h"
#include "RgbColor.h"

#include <QBrush>
#include <QComboBox>

namespace {

constexpr int ColorRole = Qt::UserRole + 1;
const QString OtherColors = QStringLiteral("その他の色…");

} // namespace

QList<StyleColorChoice> StyleColorChoices(int32_t cellColor)
{
    QList<StyleColorChoice> choices;
    for (int16_t i = 0; i < PaletteSize; ++i)
        choices.append({PaletteColorName(i), StyleColorForGrid(PaletteColor(i))});
    if (StyleColorChoiceOf(choices, cellColor) < 0)
        choices.append({QStringLiteral("指定色"), cellColor});
    choices.append({OtherColors, -1});
    return choices;
}

int StyleColorChoiceOf(const QList<StyleColorChoice>& choices, int32_t cellColor)
{
    const int32_t shown = StyleColorForGrid(cellColor); // a black 0 is the palette's black
    // The test for 0 or more keeps the picker item's -1 from being taken for a colour.
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices[i].color >= 0 && choices[i].color == shown)
            return int(i);
    return -1;
}

void FillStyleColorList(QComboBox* list, int32_t cellColor)
{
    if (!list)
        return;
    const QList<StyleColorChoice> choices = StyleColorChoices(cellColor);
    FillColorCombo(list); // the palette's items, painted as every colour list paints them
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const int item = int(i);
        // Palette items are already there and only get their colour data; the cell's own colour
        // and the picker item are added here.
        if (item >= list->count()) {
            list->addItem(choices[i].name);
            if (choices[i].color >= 0) {
                const QColor back = ColorFromRgb(choices[i].color);
                list->setItemData(item, QBrush(back), Qt::BackgroundRole);
                // White text on a dark colour and black on a light one keeps the name readable.
                list->setItemData(item, QBrush(back.lightness() < 128 ? Qt::white : Qt::black), Qt::ForegroundRole);
            }
        }
        list->setItemData(item, choices[i].color, ColorRole);
    }
    list->setCurrentIndex(StyleColorChoiceOf(choices, cellColor));
}

int32_t StyleColorOfItem(const QComboBox* list, int index)
{
    if (!list || index < 0 || index >= list->count())
        return -1;
    return list->itemData(index, ColorRole).toInt();
}

bool OpensColorPicker(const QComboBox* list, int index)
{
    // The item is told by its text, because StyleColorOfItem answers -1 for an index out of range
    // as well.
    return list && index >= 0 && index < list->count() && list->itemText(index) == OtherColors;
}
