/*
 * Keeps a table from window kind to factory, through which the main window opens dialogs it does
 * not know.
 */
#include "WorkWindows.h"

#include <map>

namespace {
std::map<WorkWindow, WorkWindowFactory>& factories() {
    static std::map<WorkWindow, WorkWindowFactory> all;
    return all;
}
}  // namespace

void RegisterWorkWindow(WorkWindow window, WorkWindowFactory factory) {
    // An empty factory erases the entry instead of being stored, so CreateWorkWindow can call what
    // it finds.
    if (factory) factories()[window] = std::move(factory);
    else factories().erase(window);
}

void UnregisterWorkWindow(WorkWindow window) { factories().erase(window); }

bool IsWorkWindowRegistered(WorkWindow window) { return factories().count(window) != 0; }

std::unique_ptr<QDialog> CreateWorkWindow(WorkWindow window, QWidget* owner) {
    const auto found = factories().find(window);
    return found == factories().end() ? nullptr : found->second(owner);
}
