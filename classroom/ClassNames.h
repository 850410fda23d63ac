#pragma once

#include <QString>

// The names a school gives: a class's name and a person's login, which is the name of
// that person's PostgreSQL role. Any characters but control characters are fine (every
// statement passes them as values or quotes them on the server), within PostgreSQL's
// limits: a login is at most 63 bytes in UTF-8, does not begin with "pg_" (the server's
// own roles) and is none of the names the server keeps for itself or for the groups.
class ClassNames {
public:
    static constexpr int loginBytes = 63;
    static constexpr int classLength = 100;

    // Why login cannot be a login of a class; empty when it can.
    static QString loginProblem(const QString &login);
    // Why name cannot be a class's name; empty when it can.
    static QString classProblem(const QString &name);
};
