#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallQtTranslations() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = true;
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // For display only (calendar and file-dialog dates, Qt's labels): the program reads and
    // writes numbers and dates by its own locale-free rules.
    QLocale::setDefault(japanese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase", "qt_help"}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(japanese, QLatin1String(name), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
