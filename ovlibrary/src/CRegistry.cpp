/*
 * Stores, reads and deletes text settings under a key made of a fixed base path, an application
 * name and a section. SetRegistLocate chooses the hive and application, and later calls build
 * their key from what it left in the object. SaveSetting2 and GetSetting2 call it first, so they
 * also redirect the plain calls that follow. Each operation makes its own store object, so only
 * the location lives on between calls.
 */
#include "OvLibrary/CRegistry.h"

#include "HostMessage.h"
#include "RegistryStore.h"

#include <QtEndian>

namespace OvLibrary {

namespace {

kreg::RegistryStore storeOf(bool machine)
{
    return kreg::RegistryStore(machine ? kreg::Hive::LocalMachine : kreg::Hive::CurrentUser);
}

// The bytes of a stored value, whatever its type, as the text reader sees them.
QByteArray bytesOf(const kreg::RegistryValue& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return text->toUtf8();
    if (const auto* number = std::get_if<quint32>(&value)) {
        // A number is read as its four raw bytes, low byte first, not as decimal digits: 65 gives
        // 41 00 00 00 in hex, which GetSetting cuts at the first zero byte and returns as "A".
        QByteArray bytes(4, '\0');
        qToLittleEndian(*number, bytes.data());
        return bytes;
    }
    // std::get throws when the variant holds another type, so a new kind of value needs its own
    // branch above.
    return std::get<QByteArray>(value);
}

} // namespace

CRegistry::CRegistry(QObject* parent) : QObject(parent)
{
    // Until a caller picks a location, the object works in the user hive under the application
    // name "Nothing".
    SetRegistLocate(erlUser, QStringLiteral("Nothing"));
}

CRegistry::~CRegistry() = default;

void CRegistry::SetRegistLocate(qint32 vType, const QString& vAppName)
{
    m_machine = vType == erlMachine;
    m_basePath = QStringLiteral("SOFTWARE\\Orvalde");
    m_appName = vAppName;
}

bool CRegistry::SaveSetting2(qint32 vType, const QString& vAppName, const QString& vSection,
                             const QString& vKey, const QString& vSetting)
{
    SetRegistLocate(vType, vAppName);
    return SaveSetting(vSection, vKey, vSetting);
}

QString CRegistry::GetSetting2(qint32 vType, const QString& vAppName, const QString& vSection,
                               const QString& vKey, const QString& vDefault)
{
    SetRegistLocate(vType, vAppName);
    return GetSetting(vSection, vKey, vDefault);
}

QString CRegistry::sectionKey(const QString& section) const
{
    return m_basePath + QLatin1Char('\\') + m_appName + QLatin1Char('\\') + section;
}

bool CRegistry::SaveSetting(const QString& vSection, const QString& vKey, const QString& vSetting)
{
    kreg::RegistryStore store = storeOf(m_machine);
    const QString key = sectionKey(vSection);
    // A hive that cannot be read or written is told once, as a store that cannot be opened
    // for writing.
    const auto answer = [](kreg::Status status) {
        // Other failures answer false without a message.
        if (status == kreg::Status::Unreadable || status == kreg::Status::WriteFailed)
            showHostMessage(QStringLiteral("レジストリエラーSave2"));
        return status == kreg::Status::Ok;
    };
    // An existing key is written to directly and a missing one is created first; with other
    // results the call ends before anything is written.
    switch (const kreg::Status opened = store.OpenKey(key)) {
    case kreg::Status::Ok:
        break;
    case kreg::Status::NotFound:
        if (!answer(store.CreateKey(key)))
            return false;
        break;
    default:
        return answer(opened);
    }
    // The text is stored whole: no character is lost to a code page.
    return answer(store.SetValue(key, vKey, vSetting));
}

QString CRegistry::GetSetting(const QString& vSection, const QString& vKey, const QString& vDefault) const
{
    const kreg::RegistryStore store = storeOf(m_machine);
    kreg::RegistryValue value;
    if (store.QueryValue(sectionKey(vSection), vKey, &value) != kreg::Status::Ok)
        return vDefault;
    const QByteArray bytes = bytesOf(value);
    // The limit counts UTF-8 bytes, before the cut at a zero byte, so Japanese text reaches it
    // with far fewer characters than ASCII. A longer value is not shortened but replaced by the
    // default.
    if (bytes.size() > MaxValueBytes)
        return vDefault;
    const qsizetype nul = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    // A stored empty text cannot be told from a missing value: both give the default.
    return text.isEmpty() ? vDefault : text;
}

bool CRegistry::DeleteSetting(const QString& vSection, const QString& vKey)
{
    kreg::RegistryStore store = storeOf(m_machine);
    const QString key = sectionKey(vSection);
    // An empty key name changes the target from one value to the section key itself.
    if (!vKey.isEmpty())
        return store.DeleteValue(key, vKey) == kreg::Status::Ok;
    // Only a section without subkeys is deleted.
    return store.DeleteKey(key) == kreg::Status::Ok;
}

} // namespace OvLibrary
