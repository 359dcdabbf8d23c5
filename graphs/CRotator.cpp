// Turned text on a picture box at its current position.

#include "CRotator.h"

#include "PictureBox.h"

void CRotator::Label(const QString& sText)
{
    if (m_device) m_device->Print(sText, m_angle);
}
