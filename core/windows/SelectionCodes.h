#pragma once
// Selection strings: the stored choice of the measurements or depth rows a graph sheet draws.
//
// Each chosen item's number (from 1) is written in ascending order, without separators:
//  - 1 to 255 as two upper-case hexadecimal digits ("01" .. "FF"), as the strings always were;
//  - 256 to 65535 as "#" and four hexadecimal digits ("#0100");
//  - above 65535 as "%" and eight hexadecimal digits.
// "#" and "%" are no hexadecimal digits, so no string written before the wider codes can hold
// them and every older string reads as it always did. The empty string chooses every item.

#include <QString>
#include <vector>

// chosen[i] tells whether item i is chosen (element 0 is no item). Every item chosen, no item
// chosen and an empty list all give the empty string.
QString EncodeSelection(const std::vector<bool>& chosen);

// The items of a list of itemCount that the string chooses (element 0 unused). The empty string
// chooses all. Two-digit codes follow the old reading: the number of codes of a run of them is
// half its length rounded halves to even, each pair is read as hexadecimal up to its first
// character that is not a digit of it; 0 and numbers beyond the list are ignored.
std::vector<bool> DecodeSelection(const QString& codes, int itemCount);

// The graph output's reading: blanks trimmed from both ends first.
std::vector<bool> DecodeStoredSelection(const QString& codes, int itemCount);
