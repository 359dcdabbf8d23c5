#pragma once
// The rules of the survey header dialog that need no window: the tie between ground
// elevation, hole-mouth elevation and hole-mouth height, and the rain-gauge station items.

#include <QString>
#include <cstdint>

enum class ElevationField { Ground, Mouth, Height };

// The texts of the three elevation boxes: ground G, hole mouth M, height H (M = G + H).
struct ElevationTexts {
    QString ground;
    QString mouth;
    QString height;

    bool operator==(const ElevationTexts&) const = default;
};

// The boxes after the user left one of them: the field left is rewritten with two decimals
// (an empty text stays empty); when it holds a value, the first other field that holds one
// gives the third (G left: H from M, else M from H; M left: H from G, else G from H; H left:
// M from G, else G from M), computed from the two-decimal texts and written with two decimals.
ElevationTexts ApplyElevationRule(ElevationTexts texts, ElevationField left);

// A station's item in the station choice: its key right-aligned in four characters (a longer
// key whole), a full-width colon and the place name ("   7：赤谷").
QString StationItemText(int32_t key, const QString& placeName);
// The start of the item of a key, up to and including the colon: an item is chosen by it, so
// that a key of five or more digits never picks the item of a shorter one.
QString StationItemPrefix(int32_t key);
// The key a chosen item carries: the number at the start of the text before its colon (the
// first four characters of every item of a key up to 9999), 0 when there is none.
int32_t StationKeyOfItem(const QString& itemText);
