#include "SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QString keyPath(const QString &section, const QString &key) {
    return section + QLatin1Char('/') + key;
}

// QSettings keeps a parse error it met while re-reading the old file even
// when the new file was written after all; only the file itself can tell.
bool fileHoldsLines(const QString &fileName, const QStringList &lines) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringList present = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : present) {
        line = line.trimmed();
    }
    for (const QString &line : lines) {
        if (!present.contains(line)) {
            return false;
        }
    }
    return true;
}

} // namespace

SettingsStore SettingsStore::forChild(int childId) {
    SettingsStore store;
    if (childId >= 2) {
        store.childPart = QStringLiteral("-child-%1").arg(childId);
    }
    return store;
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultText) const {
    if (const auto it = pending.find({application, section, key}); it != pending.end()) {
        return it->second;
    }
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, application,
                             fileStem(application));
    if (settings.status() == QSettings::AccessError) {
        return defaultText;
    }
    const QVariant value = settings.value(keyPath(section, key));
    if (!value.isValid()) {
        return defaultText;
    }
    // INI syntax can make a value a list ("1, 2"); that is no text of ours.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text) {
    pending[{application, section, key}] = text;
}

void SettingsStore::keepQtDialogsMemoryWith(const QString &application) {
    const QSettings own(QSettings::IniFormat, QSettings::UserScope, application, application);
    // Qt's dialogs use the native format, which on this system is a file of its own path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QFileInfo(own.fileName()).path());
}

bool SettingsStore::flush() {
    std::map<QString, std::map<QString, QString>> byApplication;
    for (const auto &[address, text] : pending) {
        const auto &[application, section, key] = address;
        byApplication[application][keyPath(section, key)] = text;
    }
    pending.clear();

    bool written = true;
    for (const auto &[application, values] : byApplication) {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, application,
                           fileStem(application));
        // Whole-file replacement: a failed write never leaves half a file.
        settings.setAtomicSyncRequired(true);
        for (const auto &[path, text] : values) {
            settings.setValue(path, text);
        }
        settings.sync();
        switch (settings.status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            written = false;
            break;
        case QSettings::FormatError: {
            QStringList lines;
            for (const auto &[path, text] : values) {
                lines << path.section(QLatin1Char('/'), -1) + QLatin1Char('=') + text;
            }
            written = written && fileHoldsLines(settings.fileName(), lines);
            break;
        }
        }
    }
    return written;
}
