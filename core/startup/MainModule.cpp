/*
 * Brings the program up in a fixed order: lock, fonts and texts, splash, initialisation,
 * wait-message window, main window. The start time is taken before all of this, so time spent
 * initialising counts towards the splash's minimum time. A failed lock or initialisation ends the
 * sequence with null, which becomes exit code 1.
 */
#include "MainModule.h"

#include "Initialize01.h"
#include "InstanceLock.h"
#include "KeyboardLayer.h"
#include "ProgramFonts.h"
#include "ProgramTranslations.h"
#include "UiServices.h"
#include "WaitMessage.h"
#include "frmMain.h"
#include "frmMessage.h"
#include "frmSplash.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTime>
#include <QTimer>

double TimeOfDaySeconds() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// The second test covers midnight: a start at 86399 would wait for 86401, which the clock does not
// reach, but just after midnight 0 is below 86299 and the wait ends.
bool SplashWaitOver(double startSeconds, double nowSeconds, double splashSeconds) {
    return !(nowSeconds < startSeconds + splashSeconds) || nowSeconds < startSeconds - 100;
}

namespace {

// A local event loop, rather than a sleep, lets the splash go on painting and animating while the
// time is polled.
void waitForSplash(double startSeconds, double splashSeconds) {
    if (SplashWaitOver(startSeconds, TimeOfDaySeconds(), splashSeconds)) return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (SplashWaitOver(startSeconds, TimeOfDaySeconds(), splashSeconds)) loop.quit();
    });
    poll.start();
    loop.exec();
}

void centre(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

}  // namespace

std::unique_ptr<frmMain> StartProgram(SingleInstanceLock& lock, double startSeconds, double splashSeconds,
                                      const QString& programFolder) {
    if (!lock.tryAcquire()) {
        MsgBox(QStringLiteral("すでにこのプログラムは起動しています！"), vbExclamation, QStringLiteral("起動エラー"));
        return nullptr;
    }
    // Substitutes and translators go in before the splash, the first window built here, so that
    // all later windows get them.
    InstallFontSubstitutes();
    InstallQtTranslations();
    InstallKeyboardLayer();

    auto splash = std::make_unique<frmSplash>();
    centre(splash.get());
    splash->show();
    // Initialisation runs on this thread without returning to the event loop, so the splash has to
    // be painted now.
    splash->repaint();
    QCoreApplication::processEvents();

    if (!(programFolder.isEmpty() ? InitializeApplication() : InitializeApplication(programFolder))) return nullptr;

    auto* message = new frmMessage();
    centre(message);
    message->show();
    // Init must follow the centring, because it remembers the window's present top edge for later
    // showing.
    message->Init();
    WaitMessageWindow = message;

    auto main = std::make_unique<frmMain>();
    waitForSplash(startSeconds, splashSeconds);
    splash.reset();
    main->show();
    return main;
}

int Main() {
    const double start = TimeOfDaySeconds();
    // Declared before the main window, so it is destroyed after it and the lock is held until the
    // window is gone.
    SingleInstanceLock lock;
    auto main = StartProgram(lock, start);
    if (!main) return 1;
    return QApplication::exec();
}
