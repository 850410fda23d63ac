#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

class ClassConnection;

// What the school's administrator does with the class server, connected as the
// database's owner (a role with CREATEROLE): make the schema, add classes, and add
// teachers and children to them. Each person is a PostgreSQL role of their own (LOGIN,
// a SCRAM password, a member of the children's or the teachers' group and nothing
// else). Every value is bound or quoted by the server; each operation is one
// transaction. A failure says why in *failure, in the administrator's words.
class ClassAdmin {
public:
    enum class Kind { child, teacher };
    // A kind's name, as the members table keeps it.
    static QString kindName(Kind kind);

    struct Member {
        QString login;
        Kind kind = Kind::child;
        qint64 sessions = 0;
        qint64 problems = 0;
        qint64 answers = 0;
        QDateTime lastAnswer; // invalid without answers
    };
    struct Class {
        QString name;
        QList<Member> members; // teachers first, each kind by login
    };
    struct Status {
        int version = 0;
        QList<Class> classes; // by name
    };

    explicit ClassAdmin(ClassConnection &connection) : connection(connection) {}

    // Makes the schema or brings it to this program's version; nothing when it is there.
    bool init(QString *failure);
    // Adds a class; *added is false when it was there already.
    bool addClass(const QString &name, bool *added, QString *failure);
    // Adds login to the class as kind. A new login's role is made with the password that
    // password() gives, which is asked only then (nullopt: none to be had). *added is
    // false when login was in the class already.
    bool addMember(const QString &login, const QString &className, Kind kind,
                   const std::function<std::optional<QString>()> &password, bool *added,
                   QString *failure);
    bool status(Status *status, QString *failure);

private:
    bool schemaReady(QString *failure);
    bool makeRole(const QString &login, Kind kind,
                  const std::function<std::optional<QString>()> &password, QString *failure);
    bool addMemberNow(const QString &login, const QString &className, Kind kind,
                      const std::function<std::optional<QString>()> &password, bool *added,
                      QString *failure);

    ClassConnection &connection;
};
