#include "ParentLock.h"

#include "AccountFile.h"

#include <algorithm>

#include <sodium.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A stored hash is one line of crypto_pwhash_str's text; a file much longer than that is
// no lock of ours, and is not read whole.
constexpr qint64 longestFile = 4 * crypto_pwhash_STRBYTES;

// libsodium is made ready once per process, before its first use.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The PIN as the bytes hashed, wiped from memory when it goes.
class PinBytes {
public:
    explicit PinBytes(const QString &pin) : bytes(pin.toLatin1()) {}
    ~PinBytes() { sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size())); }
    PinBytes(const PinBytes &) = delete;
    PinBytes &operator=(const PinBytes &) = delete;

    const char *data() const { return bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes.size()); }

private:
    QByteArray bytes;
};

} // namespace

QString ParentLock::defaultPath() {
    return AccountFile::folder() + QStringLiteral("/parent-lock");
}

ParentLock::ParentLock(QString path) : file(std::move(path)) {}

bool ParentLock::isSet() const {
    // A dangling link or a folder in its place locks too: it is damaged, not absent.
    const QFileInfo info(file);
    return info.exists() || info.isSymLink();
}

bool ParentLock::isDamaged() const {
    if (!isSet()) {
        return false;
    }
    const QByteArray hash = storedHash();
    return hash.isEmpty() || !sodiumReady() ||
           crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0;
}

QByteArray ParentLock::storedHash() const {
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = stored.read(longestFile + 1).trimmed();
    // Verification needs the whole string, ended by a zero byte, within STRBYTES.
    if (text.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES) || text.contains('\0')) {
        return {};
    }
    return text;
}

bool ParentLock::set(const QString &pin, QString *error) {
    const auto fail = [error](const QString &why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (!isPinShaped(pin)) {
        return fail(pinShape());
    }
    if (!sodiumReady()) {
        return fail(QCoreApplication::translate(
            "ParentLock", "The parent's lock cannot be made on this computer."));
    }
    char hash[crypto_pwhash_STRBYTES];
    {
        const PinBytes bytes(pin);
        if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
            return fail(QCoreApplication::translate(
                "ParentLock", "There is not enough memory to make the parent's lock."));
        }
    }

    // The new file is readable by its owner alone from the start, whatever the old one was.
    QString why;
    if (AccountFile::writeWhole(file, QByteArray(hash) + '\n', &why) !=
        AccountFile::Written::Whole) {
        return fail(
            QCoreApplication::translate("ParentLock", "The parent's lock could not be saved: %1")
                .arg(why));
    }
    return true;
}

bool ParentLock::remove(QString *error) {
    QFile stored(file);
    if (!isSet() || stored.remove()) {
        return true;
    }
    if (error != nullptr) {
        *error =
            QCoreApplication::translate("ParentLock", "The parent's lock could not be removed: %1")
                .arg(stored.errorString());
    }
    return false;
}

bool ParentLock::matches(const QString &pin) const {
    if (!isPinShaped(pin) || !sodiumReady()) {
        return false;
    }
    const QByteArray hash = storedHash();
    if (hash.isEmpty()) {
        return false;
    }
    const PinBytes bytes(pin);
    return crypto_pwhash_str_verify(hash.constData(), bytes.data(), bytes.size()) == 0;
}

QString ParentLock::pinShape() {
    return QCoreApplication::translate("ParentLock", "A PIN is 4 to 8 digits.");
}

bool ParentLock::isPinShaped(const QString &pin) {
    if (pin.size() < shortestPin || pin.size() > longestPin) {
        return false;
    }
    // Only ASCII digits: QChar::isDigit takes other scripts' digits too.
    return std::all_of(pin.begin(), pin.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
