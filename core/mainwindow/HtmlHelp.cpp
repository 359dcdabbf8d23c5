/*
 * Keeps at most one help window, reused while the same help file is asked for and rebuilt for
 * another.
 */
#include "HtmlHelp.h"

#include "HelpWindow.h"

#include <QPointer>

namespace {

// The window deletes itself on closing; QPointer then turns null, so the next call builds a new
// one.
QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow* helpWindowFor(const QString& helpFile) {
    QPointer<HelpWindow>& window = openWindow();
    // Deleting also nulls the pointer, so the block below runs.
    if (window && window->property("helpFile").toString() != helpFile) delete window.data();
    if (!window) {
        window = new HelpWindow(helpFile);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setProperty("helpFile", helpFile);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

HelpWindow* ShowHelpContents(QWidget*, const QString& helpFile) {
    HelpWindow* window = helpWindowFor(helpFile);
    window->showContents();
    return window;
}

HelpWindow* ShowHelpKeyword(QWidget*, const QString& helpFile, const QString& keyword) {
    HelpWindow* window = helpWindowFor(helpFile);
    window->showIndex(keyword);
    return window;
}

// With no window this deletes null, which does nothing.
void CloseHelpWindow() { delete openWindow().data(); }
