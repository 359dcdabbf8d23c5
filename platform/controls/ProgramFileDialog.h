#pragma once
// Qt's own file dialog as the program shows it, whatever the system's locale: dates written as the
// program writes them (yyyy/MM/dd HH:mm), sizes in Japanese, and columns wide enough for both.

class QFileDialog;

// Dresses a dialog that does not use the desktop's native one; call before it is shown.
void DressFileDialog(QFileDialog& dialog);
