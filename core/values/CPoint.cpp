/*
 * Marks points as not drawn; one missing coordinate is enough.
 */
#include "CPoint.h"

#include "ValueMarkers.h"

void CPoint::Clear() {
    x = MissingValue;
    y = MissingValue;
}

bool CPoint::IsCleared() const { return IsMissing(x) || IsMissing(y); }
