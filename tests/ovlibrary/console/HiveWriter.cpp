// A process that saves settings through the class library, for the test of processes writing
// one hive at once: hive_writer <writer> <count> saves "w<writer>_<i>" = "<writer>-<i>" in the
// section "Concurrent" of the user hive, and exits 1 at the first save that answers False.

#include "OvLibrary/CRegistry.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const int writer = args[1].toInt();
    const int count = args[2].toInt();
    OvLibrary::CRegistry registry;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("w%1_%2").arg(writer).arg(i);
        if (!registry.SaveSetting(QStringLiteral("Concurrent"), name, QStringLiteral("%1-%2").arg(writer).arg(i)))
            return 1;
    }
    return 0;
}
