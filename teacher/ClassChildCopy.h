#pragma once

#include <QSqlDatabase>
#include <QString>

// One child's rows on the class server copied into a practice journal file of its own,
// as the child's computer keeps it, so that the progress window shows that child as it
// does at home. The rows of all the child's computers go into the one file, their
// sessions numbered anew; a row of a session the server does not hold is left out.
class ClassChildCopy {
public:
    // On an open connection of the teacher's role; the file is made. False, with
    // *problem set, when a read or a write fails.
    static bool copy(const QSqlDatabase &db, const QString &login, const QString &journalPath,
                     QString *problem);
};
