#pragma once
// Flood-fills an area of a picture box.

class PictureBox;

class CPaint {
public:
    void Device(PictureBox* device) { m_device = device; }
    // Fills the area around the point (the device's units) up to the fore colour with the fill colour.
    void Flood(float fX, float fY);

private:
    PictureBox* m_device = nullptr;
};
