// kes_template_generator <folder>: writes every template database file into folder.

#include "TemplateKinds.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kes_template_generator <program folder>\n");
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const TemplateKind& kind : TemplateKinds) {
        QString error;
        if (!kind.write(folder, &error)) {
            std::fprintf(stderr, "%s: %s\n", kind.fileName, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
