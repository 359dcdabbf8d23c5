#pragma once
// Prints a text turned by an angle on a picture box, at the box's current position.

#include <QString>

#include <cstdint>

class PictureBox;

class CRotator {
public:
    // The angle in whole degrees, counter-clockwise.
    void setAngle(int16_t degrees) { m_angle = degrees; }
    int16_t Angle() const { return m_angle; }
    // Prints the text turned by Angle at the device's current position, in its font.
    void Label(const QString& sText);
    void Device(PictureBox* device) { m_device = device; }

private:
    PictureBox* m_device = nullptr;
    int16_t m_angle = 0;
};
