#pragma once
// The bell a box rings when it refuses a typed key, so that a refused key is never silent.

// Rings for a refused key: the program's bell when one is set, else the desktop's (QApplication::beep).
void RingRefusedKeyBell();

// The injection point of that bell, in place of QApplication::beep. The program's message-box
// service sets it when it starts, so that a refused key rings where every other beep of the
// program rings (and a test's recorder counts it there); nullptr gives the desktop's bell back.
using RefusedKeyRinger = void (*)();
void SetRefusedKeyBell(RefusedKeyRinger ring);
