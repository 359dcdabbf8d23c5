#include "RegSub.h"

#include "RegistryStore.h"
#include "UiServices.h"

namespace {

kreg::RegistryStore programStore() { return kreg::RegistryStore(kreg::Hive::LocalMachine); }

// A stored value as text: texts as they are, numbers in decimal, bytes as UTF-8.
QString valueText(const kreg::RegistryValue& value) {
    if (auto text = std::get_if<QString>(&value)) return *text;
    if (auto number = std::get_if<quint32>(&value)) return QString::number(*number);
    return QString::fromUtf8(std::get<QByteArray>(value));
}

constexpr int ReadBufferBytes = 1024;

}  // namespace

QString RegistryKeyPath(const QString& application, const QString& section) {
    return QStringLiteral("SOFTWARE\\Orvalde\\") + application + QLatin1Char('\\') + section;
}

bool SaveRegistryString(const QString& application, const QString& section, const QString& valueName,
                        const QString& text) {
    kreg::RegistryStore store = programStore();
    const QString key = RegistryKeyPath(application, section);
    const kreg::Status opened = store.OpenKey(key);
    if (opened == kreg::Status::NotFound) {
        if (store.CreateKey(key) != kreg::Status::Ok) {
            MsgBox(QStringLiteral("レジストリエラーSave1"));
            return false;
        }
    } else if (opened != kreg::Status::Ok) {
        MsgBox(QStringLiteral("レジストリエラーSave2"));
        return false;
    }
    if (store.SetValue(key, valueName, text) != kreg::Status::Ok) {
        MsgBox(QStringLiteral("レジストリエラーSave3"));
        return false;
    }
    return true;  // the store keeps no open handle: closing cannot fail
}

QString GetRegistryString(const QString& application, const QString& section, const QString& valueName,
                          const QString& defaultText) {
    kreg::RegistryValue value;
    if (programStore().QueryValue(RegistryKeyPath(application, section), valueName, &value) != kreg::Status::Ok)
        return defaultText;
    QString text = valueText(value);
    if (text.toUtf8().size() >= ReadBufferBytes) return defaultText;
    if (const int nul = text.indexOf(QChar(0)); nul >= 0) text.truncate(nul);
    return text.isEmpty() ? defaultText : text;
}

bool DeleteRegistryValue(const QString& application, const QString& section, const QString& valueName) {
    kreg::RegistryStore store = programStore();
    const QString key = RegistryKeyPath(application, section);
    if (valueName.isEmpty()) return store.DeleteKey(key) == kreg::Status::Ok;
    return store.DeleteValue(key, valueName) == kreg::Status::Ok;
}
