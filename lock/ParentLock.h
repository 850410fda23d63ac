#pragma once

#include <QString>

// The parent's lock: a PIN of 4 to 8 digits that guards the range dialog and the
// progress window. Only a slow salted hash of it is kept (libsodium's Argon2id at its
// interactive limits, as crypto_pwhash_str writes it), in a file of its own that only
// its owner may read; the PIN itself is never written anywhere. No file: no lock.
//
// A file that is there but cannot be read or understood (damaged, or made unreadable)
// still locks: a child must not get in by spoiling it. No PIN matches it, and the
// prompt says that the lock cannot be read, so the parent knows to remove the file (as
// the README says) or set a new PIN over it.
//
// Every call reads the file afresh, so the game sees a lock that the progress window
// has set meanwhile.
class ParentLock {
public:
    static constexpr int shortestPin = 4;
    static constexpr int longestPin = 8;

    // <config>/Abacuro/parent-lock, beside the range store.
    static QString defaultPath();

    explicit ParentLock(QString path = defaultPath());

    QString path() const { return file; }

    // Whether the file is there (whatever it holds).
    bool isSet() const;
    // Whether the file is there and is not a hash this lock understands.
    bool isDamaged() const;
    // Replaces any earlier PIN, damaged or not. False, with the reason in *error in the
    // program's words, when pin is not PIN-shaped or the file could not be written (then
    // the lock is as it was).
    bool set(const QString &pin, QString *error = nullptr);
    // No lock from now on; true when there was none. False, with the reason, when the
    // file could not be removed.
    bool remove(QString *error = nullptr);
    // Whether a lock is set and pin is its PIN.
    bool matches(const QString &pin) const;

    // 4 to 8 of the digits 0 to 9.
    static bool isPinShaped(const QString &pin);
    // What a PIN must be, in the program's words.
    static QString pinShape();

private:
    // The stored hash; empty when there is no file or it cannot be read.
    QByteArray storedHash() const;

    QString file;
};
