#pragma once
// The exchange between the rainfall entry window and its two dialogs: the station header and
// the annual table. Mode 1 fills the dialog; any other mode takes its result back.

#include <cstdint>

class frm雨量Input;
class frm雨量Detail;
class frm雨量InputList;

// Mode 1: the dialog shows the entry's key and place and the current station's number, water
// system and river. Other modes: the place goes to the entry and the current station, the
// other three texts to the current station (stored only with the entry).
void BindRainfallDetail(int32_t mode, frm雨量Input& entry, frm雨量Detail& dialog);

// Mode 1: the dialog shows the entry's key and place, and the working list is made of every
// row of the daily grid (the empty last one included) for the current year. Other modes: the
// daily grid shows the working list (date, rainfall and remarks) and one empty row, whose date
// cell becomes current, and takes the focus.
void BindRainfallYearTable(int32_t mode, frm雨量Input& entry, frm雨量InputList& dialog);
