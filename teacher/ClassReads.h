#pragma once

#include "ClassFigures.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The teacher's view's reads of the class server, on an open connection of the teacher's
// own role: the server's row-level security decides which children's rows come back.
// Each statement has its values bound. Used on the thread that opened the connection.
class ClassReads {
public:
    explicit ClassReads(const QSqlDatabase &db) : db(db) {}

    // The children of the teacher's classes with their figures of the 7 days up to today
    // (local dates), and the class's fact maps by each child's latest tries at a fact,
    // fluent when each is right within thresholdMs. Nothing, with *problem set to the
    // server's words, when a read fails.
    std::optional<ClassFigures> figures(QDate today, int thresholdMs, QString *problem);

    // The statements figures() runs, with their values in order, for the benchmarks'
    // EXPLAIN: the children, the week's answers, the week's problems done, the fact maps.
    struct Statement {
        QString sql;
        QVariantList values;
    };
    static std::vector<Statement> statements(QDate today, int thresholdMs);

    // The logins of the children whose rows the teacher may read, as a subquery.
    static QString childrenSql();

private:
    QSqlDatabase db;
};
