#pragma once
// The translucency control every dimming window carries under the name "ctlPermeate".
// It is created with its window (as the window's child, so it goes with it) and found by name;
// a window whose control cannot be made (its plugin missing) simply has none.

#include <QString>

class QObject;
class QWidget;

inline const QString PermeateName = QStringLiteral("ctlPermeate");
inline const QString PermeateProgId = QStringLiteral("FadeVeilProj.FadeVeil");

// Makes the window's control; null when it cannot be made. Call once from the window's set-up.
QObject* CreatePermeate(QWidget* window);
// The window's control, or null.
QObject* FindPermeate(const QWidget* window);
