/*
 * Copies one login's history from the class server into a journal file through a
 * HistoryBulkWriter. Sessions go first, because each one gets a new number from the writer, and
 * the map of those numbers is what range changes, problems and answers need to find their session
 * in the file. One query object serves the reads in turn, and the copy counts as done only once
 * the writer has finished.
 */
#include "ClassChildCopy.h"

#include "ClassRows.h"
#include "HistoryBulkWriter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <utility>

namespace {

// Each select reads the child's rows oldest first, with the login bound.
bool select(QSqlQuery &query, const QString &columns, const char *table, const char *at,
            const QString &login, QString *problem) {
    // The rows are walked once from start to end, so the driver need not keep them for stepping
    // back.
    query.setForwardOnly(true);
    // SQL placeholders can stand for values but not for column or table names, so those are put
    // into the text and must come from the program itself, as they do here. The computer and
    // local_id order rows of equal time.
    if (!query.prepare(QStringLiteral("SELECT %1 FROM abacuro.%2 WHERE login = ? "
                                      "ORDER BY %3, computer, local_id")
                           .arg(columns, QLatin1String(table), QLatin1String(at)))) {
        *problem = query.lastError().text();
        return false;
    }
    query.addBindValue(login);
    if (!query.exec()) {
        *problem = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool ClassChildCopy::copy(const QSqlDatabase &db, const QString &login, const QString &journalPath,
                          QString *problem) {
    HistoryBulkWriter writer(journalPath);
    if (!writer.isOpen()) {
        *problem = writer.problem();
        return false;
    }
    // The session on the server (computer, local id) and its number in the file.
    std::map<std::pair<QString, std::int64_t>, std::int64_t> sessions;
    // The file's session of a row, by the row's columns of the computer and the session.
    const auto sessionIn = [&sessions](const QSqlQuery &query, int computer = 0,
                                       int session = 1) -> std::optional<std::int64_t> {
        // The local id alone is not enough: session 3 of one computer and session 3 of another are
        // different keys with different numbers in the file.
        const auto found =
            sessions.find({query.value(computer).toString(), query.value(session).toLongLong()});
        return found == sessions.end() ? std::nullopt : std::optional(found->second);
    };
    const auto failed = [&] {
        *problem = writer.problem();
        return false;
    };
    QSqlQuery query(db);
    if (!select(query, ClassRows::sessionColumns(), "sessions", "started_at", login, problem)) {
        return false;
    }
    while (query.next()) {
        const JournalSession session = ClassRows::sessionOf(query);
        const auto id = writer.beginSession(session.startedAt, session.cause, session.ranges);
        if (!id) {
            return failed();
        }
        // Column 0 has to be the computer, since the later lookups build their key from the same
        // pair.
        sessions[{query.value(0).toString(), session.id}] = *id;
    }
    // The rows of a table whose first columns are the computer and the session.
    const auto copyRows = [&](const QString &columns, const char *table, auto make, auto write) {
        if (!select(query, columns, table, "at", login, problem)) {
            return false;
        }
        while (query.next()) {
            auto row = make(query);
            if (const auto session = sessionIn(query)) {
                // The server's session id is replaced before the write, as the file knows the
                // session only by its new number.
                row.session = *session;
                if (!write(row)) {
                    return failed();
                }
            }
        }
        return true;
    };
    if (!copyRows(ClassRows::rangeChangeColumns(), "range_changes", ClassRows::rangeChangeOf,
                  [&](const RangeChange &change) { return writer.recordRangeChange(change); }) ||
        !copyRows(ClassRows::problemColumns(), "problems", ClassRows::problemOf,
                  [&](const DrawnProblem &drawn) { return writer.recordProblem(drawn); })) {
        return false;
    }
    // The answers' first columns are login, computer and session.
    const QString answers = ClassRows::answerColumns();
    if (!select(query, answers, "answers", "at", login, problem)) {
        return false;
    }
    while (query.next()) {
        // The login comes first here, so the default columns 0 and 1 would read the wrong values.
        const auto session = sessionIn(query, ClassRows::answerComputer, ClassRows::answerSession);
        if (!session) {
            continue;
        }
        JournalEntry entry = ClassRows::entryOf(query);
        // Both kinds of entry have a session field, so one generic visitor renumbers either.
        std::visit([&](auto &e) { e.session = *session; }, entry);
        const bool written = std::holds_alternative<JudgedAnswer>(entry)
                                 ? writer.recordAnswer(std::get<JudgedAnswer>(entry))
                                 : writer.recordSolve(std::get<SolvedProblem>(entry));
        if (!written) {
            return failed();
        }
    }
    // next() returns false both after the last row and on an error; only lastError tells them
    // apart.
    if (query.lastError().isValid()) {
        *problem = query.lastError().text();
        return false;
    }
    return writer.finish() || failed();
}
