// kes_template_generator <folder>: writes every template database file into folder.
// kes_template_generator --fixtures <folder>: writes the test files of other versions.

#include "TemplateKinds.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // args[1] is read only when there are three arguments, so a lone --fixtures is taken as a
    // folder name.
    const bool fixtures = args.size() == 3 && args[1] == QStringLiteral("--fixtures");
    // With the flag removed, the folder is at args[1] in both modes and one size check serves
    // both.
    if (fixtures) args.removeAt(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kes_template_generator <program folder>\n");
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    if (fixtures) {
        QString error;
        if (WriteMeasureFixtures(folder, &error)) return 0;
        std::fprintf(stderr, "fixtures: %s\n", qPrintable(error));
        return 1;
    }
    // Kinds are written in table order, and the first failure ends the run with exit code 1,
    // leaving earlier files in place.
    for (const TemplateKind& kind : TemplateKinds) {
        QString error;
        if (!kind.write(folder, &error)) {
            std::fprintf(stderr, "%s: %s\n", kind.fileName, qPrintable(error));
            return 1;
        }
    }
    return 0;
}
