#pragma once
// What the About box's system-information button shows: a fixed report of what Qt knows about
// this system. It never starts a program.

#include <QDialog>
#include <QString>

// The report's lines: operating system, kernel, processor, host, screens, Qt and the program.
QString SystemInformationText();

class SystemInformationDialog : public QDialog {
public:
    explicit SystemInformationDialog(QWidget* parent = nullptr);
};
