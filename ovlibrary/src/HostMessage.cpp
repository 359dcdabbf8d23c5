/*
 * Shows a text in a modal box and waits until it is closed, or writes it to standard error when no
 * box can be shown.
 */
#include "HostMessage.h"

#include "OvLibrary/OvLibraryGlobal.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>

namespace OvLibrary {

void showHostMessage(const QString& text)
{
    const QString title = QString::fromLatin1(LibraryTitle);
    // The cast gives null for a plain QCoreApplication too, where creating a widget would abort
    // the process.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Widgets live on the application's thread only.
    if (app != nullptr && QThread::currentThread() == app->thread()) {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box.exec();
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace OvLibrary
