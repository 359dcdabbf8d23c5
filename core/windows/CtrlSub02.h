#pragma once
// Binders move one value between a program variable and a control: mode 1 writes the control
// from the variable, any other mode reads the control back into the variable. Fillers give the
// standard combos their items (list index = the value chosen).

#include <QString>
#include <cstdint>

class FormattedNumberBox;
class NumberBox;
class QCheckBox;
class QComboBox;
class QWidget;

void BindText(int32_t mode, QString& text, QWidget* control);
void BindTextValue(int32_t mode, QString& text, QComboBox* editableCombo);
void BindNumber(int32_t mode, double& value, NumberBox* box);
// Mode 1: the pattern of the format code (when not 0; width as FormatStringFromCode takes it),
// the value's text, and the value itself when its text reads back differently. Reading: the
// text the box shows once left (its settledText) read by TextToValue; an Integer variable is rounded, and left alone when it cannot hold it.
void BindFormattedNumber(int32_t mode, double& value, FormattedNumberBox* box, int32_t formatCode = 0,
                         int16_t width = 0);
void BindFormattedNumber(int32_t mode, int16_t& value, FormattedNumberBox* box, int32_t formatCode = 0,
                         int16_t width = 0);
// A yes/no flag: mode 1 ticks the box for True only (an Integer flag for exactly -1).
void BindCheckValue(int32_t mode, bool& flag, QCheckBox* box);
void BindCheckValue(int32_t mode, int16_t& flag, QCheckBox* box);
// An Integer switch: ticked for any value but 0; reads back 1 or 0.
void BindCheckInteger(int32_t mode, int16_t& value, QCheckBox* box);
// Mode 1 selects the index only when the list has it.
void BindListIndex(int32_t mode, int32_t& index, QComboBox* list);
// A colour as the palette entry that shows it.
void BindColorIndex(int32_t mode, int32_t& color, QComboBox* list);

void FillYearCombo(QComboBox* combo, bool selectCurrentYear);
void FillYearCombo(QComboBox* combo, bool selectCurrentYear, int16_t currentYear);
void FillSheetSizeCombo(QComboBox* combo);
void FillColorCombo(QComboBox* combo);
void FillLineTypeCombo(QComboBox* combo);
void FillMarkTypeCombo(QComboBox* combo);
void FillScaleRatioCombo(QComboBox* combo);
// Graph kinds 0 to 4, and 5 and 6 for borehole inclinometers (kind 1).
void FillGraphTypeCombo(QComboBox* combo, int32_t instrumentKind);

// The minor step of an axis step for a ratio choice (2: /2, 3: /4, 4: /5, 5: /6, 6: /10).
double ApplyScaleRatio(double value, int32_t ratio);
