// A caller that binds to OvLibrary by name only: it loads the library file at run time, creates
// each class by its ProgID through the exported factory and calls one member of each by name.
// Usage: ovlibrary_by_name [path of libOvLibrary]; exits 0 when every call answered as expected.

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

using CreateObject = QObject* (*)(const char*);

// Counts failed checks across all the calls; main turns it into the exit code.
int failures = 0;

// QVariant lets one function compare bool and string answers. Each check prints a line, passed or
// not.
void report(const char* progId, const char* call, const QVariant& answer, const QVariant& expected)
{
    const bool ok = answer == expected;
    failures += ok ? 0 : 1;
    std::printf("%s %s.%s -> %s\n", ok ? "ok  " : "FAIL", progId, call, answer.toString().toUtf8().constData());
}

// Creates one object, runs the body on it and turns a missing object or a standard exception into
// a counted failure, so the remaining classes are still tried.
void call(CreateObject create, const char* progId, const std::function<void(QObject*)>& body)
{
    // The factory hands over a raw pointer; it is deleted when this function returns, while the
    // library is still loaded.
    std::unique_ptr<QObject> object(create(progId));
    if (!object) {
        ++failures;
        std::printf("FAIL %s could not be created\n", progId);
        return;
    }
    try {
        body(object.get());
    } catch (const std::exception& error) {
        ++failures;
        std::printf("FAIL %s raised %s\n", progId, error.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Settings written by the registry class go to a folder of this run only.
    QTemporaryDir settings;
    // Set before any object exists, so that the registry class finds this folder when it looks up
    // the configuration path.
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QCoreApplication app(argc, argv);

    // QLibrary adds the platform's prefix and suffix to a bare name, so OvLibrary is found as
    // libOvLibrary.so on Linux.
    QLibrary library(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("OvLibrary"));
    if (!library.load()) {
        std::printf("FAIL cannot load OvLibrary: %s\n", library.errorString().toUtf8().constData());
        return 1;
    }
    // resolve looks up the plain symbol name, so the factory has to be exported with C linkage;
    // the cast must match its real signature.
    const auto create = reinterpret_cast<CreateObject>(library.resolve("OvLibraryCreateObject"));
    if (create == nullptr) {
        std::printf("FAIL OvLibraryCreateObject is not exported\n");
        return 1;
    }

    call(create, "OvLibrary.CString", [](QObject* s) {
        s->setProperty("Buffer", QStringLiteral("abcdef"));
        // Starts as the opposite of the expected answer: if the call by name finds no member, the
        // variable keeps false and the report fails.
        bool answer = false;
        QMetaObject::invokeMethod(s, "Compare", Q_RETURN_ARG(bool, answer), Q_ARG(QString, QStringLiteral("abc")),
                                  Q_ARG(qint16, 1));
        report("OvLibrary.CString", "Compare(\"abc\", 1)", answer, true);
    });
    call(create, "OvLibrary.CTagString", [](QObject* t) {
        QString answer;
        // The new object's Tag is still empty, so the answer is the one element just set.
        QMetaObject::invokeMethod(t, "SetTagString", Q_RETURN_ARG(QString, answer), Q_ARG(QString, QStringLiteral("a")),
                                  Q_ARG(QString, QStringLiteral("1")));
        report("OvLibrary.CTagString", "SetTagString(\"a\", \"1\")", answer, QStringLiteral("<a>1</a>"));
    });
    call(create, "OvLibrary.CStringFilter", [](QObject* f) {
        f->setProperty("Buffer", QStringLiteral("abcdef"));
        QMetaObject::invokeMethod(f, "AddNotContain", Q_ARG(QString, QStringLiteral("def")), Q_ARG(qint16, 2));
        // Starts true because false is expected here; a Judge call that never ran would otherwise
        // pass.
        bool answer = true;
        QMetaObject::invokeMethod(f, "Judge", Q_RETURN_ARG(bool, answer));
        report("OvLibrary.CStringFilter", "Judge()", answer, false);
    });
    call(create, "OvLibrary.CRegistry", [](QObject* r) {
        bool saved = false;
        // Japanese text and a circled digit go into name and value to show that both survive being
        // saved and read back.
        QMetaObject::invokeMethod(r, "SaveSetting", Q_RETURN_ARG(bool, saved), Q_ARG(QString, QStringLiteral("Settings")),
                                  Q_ARG(QString, QStringLiteral("名前")), Q_ARG(QString, QStringLiteral("値①")));
        report("OvLibrary.CRegistry", "SaveSetting(\"Settings\", \"名前\", \"値①\")", saved, true);
        QString answer;
        // The last argument is an empty default, so a value that was not stored cannot look like
        // the expected one.
        QMetaObject::invokeMethod(r, "GetSetting", Q_RETURN_ARG(QString, answer), Q_ARG(QString, QStringLiteral("Settings")),
                                  Q_ARG(QString, QStringLiteral("名前")), Q_ARG(QString, QString()));
        report("OvLibrary.CRegistry", "GetSetting(\"Settings\", \"名前\")", answer, QStringLiteral("値①"));
    });

    if (create("OvLibrary.NoSuchClass") != nullptr) {
        ++failures;
        std::printf("FAIL an unknown ProgID created an object\n");
    }
    // Any number of failures gives 1, as a large count could wrap to 0 in an exit code.
    return failures == 0 ? 0 : 1;
}
