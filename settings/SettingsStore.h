#pragma once

#include <QString>

#include <map>
#include <tuple>

// Per-user text values by application, section and key, kept in one INI
// file per application in the user's configuration folder
// (<config>/<application>/<application>.ini).
class SettingsStore {
public:
    SettingsStore() = default;

    // The store of one of the family's children: child 1's is the store above;
    // child N's (N >= 2) is <config>/<application>/<application>-child-N.ini,
    // with the same sections and keys.
    static SettingsStore forChild(int childId);

    // The stored text, or defaultText when the key does not exist. A key
    // stored with an empty text gives the empty text. A file that cannot be
    // read counts as holding no keys.
    QString ReadSetting(const QString &application, const QString &section, const QString &key,
                        const QString &defaultText) const;

    // Creates or replaces the value. Nothing reaches the file until flush().
    void WriteSetting(const QString &application, const QString &section, const QString &key,
                      const QString &text);

    // Writes the pending values, replacing each file whole, and forgets them.
    // False when a file could not be written; the old file then stays as it was.
    bool flush();

    // Qt's own dialogs keep what they remember (the file dialog's folders) in a file that
    // every Qt program shares, <config>/QtProject.conf; from this call on, in the
    // application's folder beside its own file, <config>/<application>/QtProject.conf.
    static void keepQtDialogsMemoryWith(const QString &application);

private:
    // The stem of an application's file name: the application's own name, and
    // the child's part after it.
    QString fileStem(const QString &application) const { return application + childPart; }

    QString childPart;
    using Address = std::tuple<QString, QString, QString>; // application, section, key
    std::map<Address, QString> pending;
};
