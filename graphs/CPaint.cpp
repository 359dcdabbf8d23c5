// The flood fill of a picture box at one point.

#include "CPaint.h"

#include "PictureBox.h"

void CPaint::Flood(float fX, float fY)
{
    if (m_device) m_device->Flood(fX, fY);
}
