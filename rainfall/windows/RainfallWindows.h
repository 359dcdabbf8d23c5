#pragma once
// Registers the rainfall windows that the main window opens.

// Call once from the program's start.
void RegisterRainfallWindows();
