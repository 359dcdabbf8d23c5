#pragma once
// The colour list that the keyboard opens on a colour cell of the series-style grid: the palette's colours as the
// grid holds them, the cell's own colour when it is none of them (so that taking the list as it opens changes
// nothing), and last "その他の色…", which opens the colour picker the cell's button opens.

#include <QList>
#include <QString>
#include <cstdint>

class QComboBox;

struct StyleColorChoice {
    QString name;
    int32_t color = -1; // as a grid cell holds it (StyleColorForGrid); -1 for the item that opens the picker
};

// The 15 palette colours in palette order, then, when cellColor is none of them, cellColor itself as "指定色", then
// "その他の色…".
QList<StyleColorChoice> StyleColorChoices(int32_t cellColor);
// The index of the choice that holds cellColor (a black 0 being the palette's black); -1 when none does.
int StyleColorChoiceOf(const QList<StyleColorChoice>& choices, int32_t cellColor);

// Fills list with the choices for cellColor, each colour painted in itself, and selects the cell's own.
void FillStyleColorList(QComboBox* list, int32_t cellColor);
// The colour of item index of a list so filled, as the grid holds it; -1 for "その他の色…" and for an index the list
// does not have.
int32_t StyleColorOfItem(const QComboBox* list, int index);
// Whether item index of a list so filled is "その他の色…".
bool OpensColorPicker(const QComboBox* list, int index);
