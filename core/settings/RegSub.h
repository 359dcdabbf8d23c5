#pragma once
// The three settings primitives. Every value lies in the settings store's machine hive under
// "SOFTWARE\Orvalde\" + application + "\" + section (on this platform the "machine" hive is a
// file of the user; see RegistryStore.h).

#include <QString>

// The key of a section: "SOFTWARE\Orvalde\<application>\<section>".
QString RegistryKeyPath(const QString& application, const QString& section);

// Writes one text value, creating the key when it is missing. Failures show
// "レジストリエラーSave1" (key not created), "レジストリエラーSave2" (key not opened),
// "レジストリエラーSave3" (value not written), each with the file of the store on the next line;
// true when the value was written.
bool SaveRegistryString(const QString& application, const QString& section, const QString& valueName,
                        const QString& text);

// The stored text (of any stored type) up to its first NUL; the default when the value is
// missing, unreadable, empty or 4096 bytes or longer (the longest path the system opens, where
// Windows read 1024 bytes).
QString GetRegistryString(const QString& application, const QString& section, const QString& valueName,
                          const QString& defaultText);

// The same, whatever the text's length: a file path kept longer than the system can reach is
// still the file the user chose, which start-up reports as one it cannot find.
QString GetRegistryText(const QString& application, const QString& section, const QString& valueName,
                        const QString& defaultText);

// Removes one value, or with an empty value name the section key itself; silent, true when
// removed.
bool DeleteRegistryValue(const QString& application, const QString& section, const QString& valueName);
