#include "CadOutput.h"
#include "MainModule.h"
#include "MeasurementWindows.h"
#include "RainfallWindows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    // The windows the main window opens from other parts register here; until then their
    // buttons stay disabled.
    RegisterMeasurementWindows();
    RegisterRainfallWindows();
    InstallCadOutput();  // graph sheets sent to CAD are written as DXF drawings
    return Main();
}
