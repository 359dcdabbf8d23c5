/*
 * Maps line and fill type numbers to Qt's pen and brush patterns through two independent lookups
 * without state. Unknown numbers fall back to solid, so the shape is still drawn.
 */
#include "PictureLists.h"

Qt::PenStyle LineTypePenStyle(int lineType) {
    switch (lineType) {
    case 0: return Qt::NoPen;
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Zero means solid here, whereas line type 0 draws nothing.
Qt::BrushStyle FillTypeBrushStyle(int fillType) {
    switch (fillType) {
    case 0: return Qt::SolidPattern;
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}
