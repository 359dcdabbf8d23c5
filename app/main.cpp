#include "CadOutput.h"
#include "MainModule.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    // The windows the main window opens from other parts register here (RegisterWorkWindow in
    // WorkWindows.h); until then their buttons stay disabled.
    InstallCadOutput();  // graph sheets sent to CAD are written as DXF drawings
    return Main();
}
