#pragma once

#include <QString>

// libpq's password file: $PGPASSFILE, else ~/.pgpass. Each line is
// host:port:database:login:password with ':' and '\' escaped by '\'. The class's
// password is kept there and nowhere else, so that libpq finds it when the shipper
// connects without one. The file is written whole (mode 0600, libpq ignores it
// otherwise); the lines of other servers and logins, and comments, stay as they were.
class PgPassFile {
public:
    // Where libpq reads it: $PGPASSFILE when set, else $HOME/.pgpass.
    static QString defaultPath();
    explicit PgPassFile(QString path = defaultPath());

    QString path() const { return filePath; }

    // The line for host, port, database and login, with its password; replaces the line
    // of the same four fields, or adds one at the end. False, with the reason in *error,
    // when the file could not be read or written.
    bool put(const QString &host, int port, const QString &database, const QString &login,
             const QString &password, QString *error = nullptr) const;
    // Removes the line of those four fields, if there is one.
    bool remove(const QString &host, int port, const QString &database, const QString &login,
                QString *error = nullptr) const;

    // A field as the file writes it: ':' and '\' behind a '\'.
    static QString escaped(const QString &field);

private:
    // The file's lines without the one of key (the four fields, escaped and joined by
    // ':'), and its line end; false when it exists but cannot be read.
    bool linesWithout(const QString &key, QStringList &lines, QString *error) const;
    bool write(const QStringList &lines, QString *error) const;

    QString filePath;
};
