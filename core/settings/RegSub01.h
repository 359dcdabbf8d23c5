#pragma once
// Program settings, window positions and grid column widths in the settings store.

#include "RegSub.h"
#include "WindowFrames.h"

#include <QString>

class QWidget;

// Reads the "Settings" section into MasterFilePath, RainfallFilePath, CurrentDataFilePath,
// InputDigits, ComputedDigits and RoundComputedValues (ProgramSettings.h), and the database
// passwords (DatabasePasswords.h). Missing or unreadable values give the defaults; the paths are
// read whole, however long (GetRegistryText).
void LoadProgramSettings();
// Writes the "Settings" section; an empty path is written and then removed.
void SaveProgramSettings();

// Window positions under "ＦormPosition", in twips against the primary screen: left, top,
// width and height of the outer frame (WindowFrames.h). Restoring gives the same outer frame back,
// also before the window manager has framed the window, and saving a hidden window stores the
// outer frame it had.
void SaveFormPosition(const QWidget* window, const QString& name);
void RestoreFormPosition(QWidget* window, const QString& name);

// Grid column widths under "GridCellWidth", one value per column: name + "_ColNo_" + the
// column in two digits ("傾斜一覧_ColNo_03"). Any grid with cols(), colWidth(c) and
// setColWidth(c, twips) in twips will do.
QString GridColumnValueName(const QString& gridName, int column);

template <typename Grid>
void SaveGridColumnWidths(const Grid& grid, const QString& name);
template <typename Grid>
void RestoreGridColumnWidths(Grid& grid, const QString& name);

// ---- implementation of the templates ----
#include "UiServices.h"

#include <cmath>

qint32 ReadRegistryLong(const QString& section, const QString& valueName, qint32 defaultValue);

template <typename Grid>
void SaveGridColumnWidths(const Grid& grid, const QString& name) {
    for (int c = 0; c < grid.cols(); ++c)
        SaveRegistryString(ApplicationTitle, QStringLiteral("GridCellWidth"), GridColumnValueName(name, c),
                           QString::number(qint64(std::nearbyint(double(grid.colWidth(c))))));
}

template <typename Grid>
void RestoreGridColumnWidths(Grid& grid, const QString& name) {
    for (int c = 0; c < grid.cols(); ++c)
        grid.setColWidth(c, ReadRegistryLong(QStringLiteral("GridCellWidth"), GridColumnValueName(name, c),
                                             qint32(std::nearbyint(double(grid.colWidth(c))))));
}
