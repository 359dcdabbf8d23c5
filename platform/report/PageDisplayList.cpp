/*
 * Sorts page operations: which integers are PageOpKind values, and which kinds set state rather
 * than draw.
 */
#include "PageDisplayList.h"

// A new enumerator must be added here too, or its number is refused.
bool IsKnownPageOpKind(int kind) {
    switch (kind) {
    case 25: case 26: case 28: case 29: case 30: case 33: case 34:
    case 39: case 41: case 43: case 44: case 45:
        return true;
    default:
        return false;
    }
}

bool IsSettingOp(PageOpKind kind) {
    switch (kind) {
    case PageOpKind::LineStyle: case PageOpKind::Fill: case PageOpKind::Transparency:
    case PageOpKind::TextDirection: case PageOpKind::Frame: case PageOpKind::Font:
    case PageOpKind::Colour:
        return true;
    default:
        return false;
    }
}
