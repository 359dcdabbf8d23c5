#pragma once
// Small window and control helpers every window calls. Positions and sizes are twips.

#include <QString>
#include <cstdint>
#include <functional>

class DatePicker;
class FlexGrid;
class KeyedStatusBar;
class ModifierButton;
class QComboBox;
class QLabel;
class QObject;
class QWidget;

// Dims (flag 0, to percent opacity) or restores (any other flag) the window through its
// ctlPermeate when that reports "Windows NT" 5 or later; otherwise, or without a control,
// moves the window off the screen and back.
void DimForm(QWidget* window, int16_t flag, int16_t percent);

// 11 shows the wait cursor over the whole application (once, however often it is asked);
// any other code brings back the normal cursor.
void SetHourglass(int32_t code);

// Keyed status panels holding a label, ":" and a number (32-bit).
void SetStatusPanelValue(KeyedStatusBar* bar, const QString& key, int32_t value);
int32_t GetStatusPanelValue(const KeyedStatusBar* bar, const QString& key);

// CaptionMode 1 and the four captions; an empty modifier caption takes the normal one.
void SetButtonCaptions(ModifierButton* button, const QString& caption, const QString& shiftCaption,
                       const QString& ctrlCaption, const QString& altCaption);

// Selects the first item matching the text (its first n characters, or the whole text for
// n = 0); without a match the selection stays.
void SelectComboByText(QComboBox* combo, const QString& text, int16_t n);
// The list's column as wide as the combo less 20 pixels.
void FitComboColumnWidth(QComboBox* combo);
// Lays the target exactly over the source.
void CopyControlBounds(const QWidget* source, QWidget* target);
// In normal state only: the window's client area (below any menu bar) becomes this high.
void SetFormInnerHeight(QWidget* window, double clientHeight);

// Key handling of the floating cell editors (Qt key codes): Esc puts the old text (the editor's
// Tag) back and hides the editor; Enter writes the list index (combo) or the text (text editor),
// hides it and moves one column right; Up and Down hide it and move a data row up or down.
// An editor that does not lie on the current cell (EditorLiesOnCurrentCell) writes nothing into it.
// The key code is left as it is.
void HandleCellComboKey(QComboBox* editor, FlexGrid* grid, int& keyCode, int shift);
void HandleCellTextKey(QWidget* editor, FlexGrid* grid, int& keyCode, int shift);

// Tag := n; picture := line-pattern picture n + 1.
void ShowPatternImage(QLabel* image, int32_t n);

// The colour dialog at the given screen place (twips), starting from the colour; answers the
// chosen colour, or the given one when the user cancels.
int32_t PickColor(int32_t color, float left, float top);
// Replaces the colour dialog (tests answer it by script); an empty runner brings the dialog back.
using ColorPickerRunner = std::function<int32_t(int32_t color, float left, float top)>;
void SetColorPickerRunner(ColorPickerRunner runner);

// Mode 1: target's FormatString and Text from the source; other modes: source's Text from the
// target. A property a control lacks is skipped.
void BindControlText(int32_t mode, QObject* source, QObject* target);
// Mode 1: the picker shows the date (today for a date below 1); other modes read it back, with the time of day it
// was given kept on whatever day is picked.
void BindDateValue(int32_t mode, double& date, DatePicker* picker);
