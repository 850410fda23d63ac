#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

// A child's class on a school's server, kept in a file of the account's
// (<config>/Abacuro/class-<child>.json, mode 0600, written whole): where the server is,
// the class and the login (the password is libpq's, in its password file), and how far
// this computer's journal has been shipped there. The progress window writes the class
// when the child joins and removes the file when it leaves; the shipper writes its marks
// and how its last try went, only while the file still holds the same joining.
class ClassFile {
    Q_DECLARE_TR_FUNCTIONS(ClassFile)
public:
    // Why the last try to ship did not go through; stored by name.
    enum class Failure {
        None,
        Password,    // the server refused the login's password
        Unreachable, // no server answered
        Certificate, // no TLS, or the server's certificate was not accepted
        ReadOnly,    // the server refused to write
        Refused,     // the server refused the login otherwise (not a member, no such database)
        Journal,     // this computer's journal could not be read
        NoDriver,    // Qt's PostgreSQL driver is missing
        Failed,      // anything else
    };

    // The last local row id sent of each journal table, and the child's last session
    // sent (by id and start), by which a journal erased or replaced is told.
    struct Marks {
        std::int64_t sessions = 0;
        std::int64_t rangeChanges = 0;
        std::int64_t problems = 0;
        std::int64_t answers = 0;
        std::int64_t sessionStartedUtcMs = 0; // of the session `sessions`
        friend bool operator==(const Marks &, const Marks &) = default;
    };

    struct Joined {
        QString host;
        int port = 5432;
        QString database;
        QString className;
        QString login;
        QString rootCertificate; // the school's authority's certificate; empty: libpq's own
        QString joining;         // a UUID of this joining, which the shipper's writes check
        QString computer;        // a UUID of this computer's journal file, as the server keys rows
        Marks marks;
        QDateTime lastReceived; // when the server last took rows (UTC); invalid: never yet
        Failure failure = Failure::None;
        QString failureDetail; // the server's or libpq's own words
        QDateTime failedAt;
    };

    // <config>/Abacuro/class-<child>.json, beside the family's file.
    static QString defaultPath(int child);
    // class-<child>.json in folder.
    static QString pathIn(const QString &folder, int child);
    explicit ClassFile(QString path);

    QString path() const { return filePath; }
    bool exists() const;

    // The class, or none without a file; a file that cannot be read or understood reads
    // as none, with the reason in *error.
    std::optional<Joined> load(QString *error = nullptr) const;
    // Writes the file whole; false with the reason in *error.
    bool save(const Joined &joined, QString *error = nullptr) const;
    // A new joining: a fresh joining and computer id, nothing shipped yet.
    static Joined join(QString host, int port, QString database, QString className, QString login);
    bool remove(QString *error = nullptr) const;

    // The shipper's write: the marks and how the last try went, into the file as it is
    // now, when it still holds the joining of `shipped`. False when the file was removed
    // or joined anew since (the shipper then stops), or could not be written.
    bool update(const Joined &shipped, QString *error = nullptr) const;

    // That a folder for the class's files cannot be made, in the program's words.
    static QString folderProblem(const QString &folder);
    // The failure in the program's words, for the parent.
    static QString failureText(Failure failure);
    static QString failureName(Failure failure);
    static Failure failureNamed(const QString &name);

private:
    QString filePath;
};
