#pragma once

#include <QSqlDatabase>
#include <QString>

// The class server's tables in the school's database (the schema "abacuro"), made and
// brought up to date in numbered steps, each in a transaction of its own, by the
// database's owner: the classes and their members, the journal's rows as the children's
// computers send them, the group roles of children and teachers, and the row-level
// security that decides who reads and writes which rows. The version a database holds
// is in abacuro.schema_version, which every member may read.
class ClassSchema {
public:
    // The version this program makes and understands.
    static constexpr int version = 2;
    // The group roles (NOLOGIN) that each child's and each teacher's login belongs to.
    static constexpr const char *childRole = "abacuro_child";
    static constexpr const char *teacherRole = "abacuro_teacher";

    explicit ClassSchema(const QSqlDatabase &db) : db(db) {}

    // The version the database holds: 0 when it has no class schema yet. False, with the
    // reason in *failure, when it cannot be read.
    bool storedVersion(int *stored, QString *failure) const;

    // Takes the database from its version to this one; nothing to do at this version.
    // A database of a newer version is refused: this program would not know its rules.
    // Safe when another administrator runs it at the same time (an advisory lock).
    bool upgrade(QString *failure);

private:
    bool step(int from, QString *failure) const;

    QSqlDatabase db;
};
