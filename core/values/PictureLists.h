#pragma once
// What the main window's four picture lists hold, as data the controls and the drawing code can
// build the pictures from: the keys, the line pattern of each line type and the fill pattern of
// each fill type. Pictures are counted from 1: line type n is picture n + 1.

#include <QString>
#include <QStringList>
#include <Qt>

// imlLineType: one picture per line type 0..5.
inline const QStringList LineTypeImageKeys = {
    QStringLiteral("LineNone"), QStringLiteral("LineSolid"),   QStringLiteral("LineDash"),
    QStringLiteral("LineDot"),  QStringLiteral("LineDashDot"), QStringLiteral("LineDashDotDot")};
inline constexpr int LineTypeCount = 6;

// imlImage16: the colour-button pictures of colour cells.
inline const QString ColorButtonUpKey = QStringLiteral("ColorBtnUP");
inline const QString ColorButtonDownKey = QStringLiteral("ColorBtnDown");

// imlToolbarIcons: the tool-bar pictures named by key.
inline const QStringList ToolbarImageKeys = {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Help")};

// imlfillType: eight fill patterns, in the classic fill-style order.
inline constexpr int FillTypeCount = 8;

// The pen pattern that draws line type 0..5 (0 draws nothing); Qt::SolidLine for other numbers.
Qt::PenStyle LineTypePenStyle(int lineType);
// The brush pattern of fill type 0..7: solid, none, horizontal, vertical, rising diagonal,
// falling diagonal, cross, diagonal cross; Qt::SolidPattern for other numbers.
Qt::BrushStyle FillTypeBrushStyle(int fillType);
// The 1-based picture number of a line type in its list (line type n is picture n + 1).
inline int LineTypePictureNumber(int lineType) { return lineType + 1; }
