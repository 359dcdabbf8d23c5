#include "RegSub.h"

#include "FileFailureText.h"
#include "RegistryStore.h"
#include "UiServices.h"

#include <climits>
#include <optional>

namespace {

kreg::RegistryStore programStore() { return kreg::RegistryStore(kreg::Hive::LocalMachine); }

// A stored value as text: texts as they are, numbers in decimal, bytes as UTF-8.
QString valueText(const kreg::RegistryValue& value) {
    if (auto text = std::get_if<QString>(&value)) return *text;
    if (auto number = std::get_if<quint32>(&value)) return QString::number(*number);
    return QString::fromUtf8(std::get<QByteArray>(value));
}

// The read buffer holds any path the system can open (PATH_MAX bytes with the closing NUL): the file
// paths are the longest values the program keeps, and one that did not fit would be forgotten at the
// next start. Windows paths never came near 1024 bytes; a path of Japanese folders here easily does.
constexpr int ReadBufferBytes = PATH_MAX;

}  // namespace

QString RegistryKeyPath(const QString& application, const QString& section) {
    return QStringLiteral("SOFTWARE\\Orvalde\\") + application + QLatin1Char('\\') + section;
}

bool SaveRegistryString(const QString& application, const QString& section, const QString& valueName,
                        const QString& text) {
    kreg::RegistryStore store = programStore();
    const QString key = RegistryKeyPath(application, section);
    // A hive that cannot be read or written is told as a store that cannot be opened for writing;
    // the file that holds the hive is named.
    const auto failed = [&store](kreg::Status status, const char* message) {
        const bool storeFailed = status == kreg::Status::Unreadable || status == kreg::Status::WriteFailed;
        MsgBox(Runtime::FileFailureText(storeFailed ? QStringLiteral("レジストリエラーSave2") : QString::fromUtf8(message),
                                        store.FilePath()));
        return false;
    };
    const kreg::Status opened = store.OpenKey(key);
    if (opened == kreg::Status::NotFound) {
        if (const kreg::Status created = store.CreateKey(key); created != kreg::Status::Ok)
            return failed(created, "レジストリエラーSave1");
    } else if (opened != kreg::Status::Ok) {
        return failed(opened, "レジストリエラーSave2");
    }
    if (const kreg::Status set = store.SetValue(key, valueName, text); set != kreg::Status::Ok)
        return failed(set, "レジストリエラーSave3");
    return true;  // the store keeps no open handle: closing cannot fail
}

namespace {

// The stored text up to its first NUL, when there is one; longer than the read buffer takes
// only where bufferBytes is 0.
std::optional<QString> storedText(const QString& application, const QString& section, const QString& valueName,
                                  int bufferBytes) {
    kreg::RegistryValue value;
    if (programStore().QueryValue(RegistryKeyPath(application, section), valueName, &value) != kreg::Status::Ok)
        return std::nullopt;
    QString text = valueText(value);
    if (bufferBytes > 0 && text.toUtf8().size() >= bufferBytes) return std::nullopt;
    if (const int nul = text.indexOf(QChar(0)); nul >= 0) text.truncate(nul);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

QString GetRegistryString(const QString& application, const QString& section, const QString& valueName,
                          const QString& defaultText) {
    return storedText(application, section, valueName, ReadBufferBytes).value_or(defaultText);
}

QString GetRegistryText(const QString& application, const QString& section, const QString& valueName,
                        const QString& defaultText) {
    return storedText(application, section, valueName, 0).value_or(defaultText);
}

bool DeleteRegistryValue(const QString& application, const QString& section, const QString& valueName) {
    kreg::RegistryStore store = programStore();
    const QString key = RegistryKeyPath(application, section);
    if (valueName.isEmpty()) return store.DeleteKey(key) == kreg::Status::Ok;
    return store.DeleteValue(key, valueName) == kreg::Status::Ok;
}
