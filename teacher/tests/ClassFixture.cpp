/*
 * Makes a class server for the tests and fills it. The constructor has the schema made over an
 * owner connection; addClass and addMember each open an owner connection of their own; ship
 * connects as the child instead and replays a local journal into the abacuro tables, row by row.
 * The calls build on one another: a class comes before its members, and a login must have been
 * added before ship or the text from as can connect with it. Passwords are worked out from the
 * login, so these methods agree on them without storing any.
 */
#include "ClassFixture.h"

#include "ClassAdmin.h"
#include "ClassConnection.h"
#include "HistoryStore.h"
#include "JournalCodes.h"
#include "JournalRows.h"

#include <cstdio>
#include <variant>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString code(std::string_view c) {
    return QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
}

// A time as the server keeps it: its instant and its offset from UTC.
void bindTime(QSqlQuery &query, const QDateTime &at) {
    // Fills two placeholders, the instant and then the offset in seconds, so each statement must
    // name its columns in that order. A timestamptz keeps the instant alone; 08:05 at UTC+2 needs
    // the 7200 beside it to be shown as 08:05 again.
    query.addBindValue(JournalRows::isoWithOffset(at, true));
    query.addBindValue(at.offsetFromUtc());
}

// Fills six placeholders, in the order add_low, add_high, minus_low, minus_high, multi_low,
// multi_high.
void bindRanges(QSqlQuery &query, const DrillRanges &r) {
    for (const std::int16_t bound :
         {r.addLow, r.addHigh, r.minusLow, r.minusHigh, r.multiLow, r.multiHigh}) {
        query.addBindValue(bound);
    }
}

bool done(QSqlQuery &query) {
    if (query.exec()) {
        return true;
    }
    std::fprintf(stderr, "insert failed: %s\n", qPrintable(query.lastError().text()));
    return false;
}

} // namespace

ClassFixture::ClassFixture() {
    reason = server.unavailable();
    if (!reason.isEmpty()) {
        return;
    }
    ClassConnection owner(server.owner());
    QString failure;
    // init runs only on an open connection. The reason joins both texts because either step may
    // have been the one that failed.
    if (!owner.isOpen() || !ClassAdmin(owner).init(&failure)) {
        reason = QStringLiteral("the class schema could not be made: %1 %2")
                     .arg(owner.reason(), failure);
    }
}

bool ClassFixture::addClass(const QString &name) {
    ClassConnection owner(server.owner());
    bool added = false;
    QString failure;
    // A call that succeeds but adds nothing counts as a failure too, so a test does not go on with
    // a class it did not make.
    if (!ClassAdmin(owner).addClass(name, &added, &failure) || !added) {
        std::fprintf(stderr, "the class %s was not added: %s\n", qPrintable(name),
                     qPrintable(failure));
        return false;
    }
    return true;
}

bool ClassFixture::addMember(const QString &login, const QString &className, const char *kind) {
    ClassConnection owner(server.owner());
    bool added = false;
    QString failure;
    // Compares the characters, not the pointers. Any word other than "teacher" makes a child.
    const ClassAdmin::Kind as =
        QByteArrayView(kind) == "teacher" ? ClassAdmin::Kind::teacher : ClassAdmin::Kind::child;
    if (!ClassAdmin(owner).addMember(
            login, className, as, [&] { return std::optional(passwordOf(login)); }, &added,
            &failure) ||
        !added) {
        std::fprintf(stderr, "%s was not added to %s: %s\n", qPrintable(login),
                     qPrintable(className), qPrintable(failure));
        return false;
    }
    return true;
}

QString ClassFixture::as(const QString &login) const {
    return server.tcpText(login, passwordOf(login));
}

// Stops at the first row the server refuses and returns false, leaving the later rows unsent.
bool ClassFixture::ship(const QString &login, HistoryStore &local, int child) {
    ClassConnection connection(server.overTcp(login, passwordOf(login)));
    if (!connection.isOpen()) {
        std::fprintf(stderr, "%s cannot connect: %s\n", qPrintable(login),
                     qPrintable(connection.reason()));
        return false;
    }
    // One new id for each call, so the rows of one call share a computer and a second call counts
    // as another computer.
    const QString computer = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery query(connection.database());
    // One count runs through range changes, problems and answers, over all sessions: after one
    // range change and two problems the first answer gets 4. Sessions keep the journal's own id
    // instead.
    std::int64_t localId = 0;
    // Fills the four placeholders that the three statements below start with; the caller binds the
    // rest in column order and then calls done.
    const auto begin = [&](const QString &sql, std::int64_t session) {
        query.prepare(sql);
        query.addBindValue(computer);
        query.addBindValue(child);
        query.addBindValue(static_cast<qint64>(++localId));
        query.addBindValue(static_cast<qint64>(session));
    };
    // The store stays set to this child after the call.
    local.setChild(child);
    for (const JournalSession &session : local.sessions()) {
        query.prepare(QStringLiteral(
            "INSERT INTO abacuro.sessions (computer, local_child, local_id, started_at, "
            "started_offset_s, cause, add_low, add_high, minus_low, minus_high, multi_low, "
            "multi_high) VALUES (?::uuid, ?, ?, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The session goes in before its rows, which name its id as local_session.
        query.addBindValue(computer);
        query.addBindValue(child);
        query.addBindValue(static_cast<qint64>(session.id));
        bindTime(query, session.startedAt);
        query.addBindValue(code(causeCode(session.cause)));
        bindRanges(query, session.ranges);
        if (!done(query)) {
            return false;
        }
        for (const RangeChange &change : local.rangeChanges(session.id)) {
            begin(QStringLiteral("INSERT INTO abacuro.range_changes (computer, local_child, "
                                 "local_id, local_session, at, at_offset_s, add_low, add_high, "
                                 "minus_low, minus_high, multi_low, multi_high) VALUES "
                                 "(?::uuid, ?, ?, ?, ?::timestamptz, ?, ?, ?, ?, ?, ?, ?)"),
                  session.id);
            bindTime(query, change.at);
            bindRanges(query, change.ranges);
            if (!done(query)) {
                return false;
            }
        }
        for (const DrawnProblem &problem : local.problems(session.id)) {
            begin(QStringLiteral("INSERT INTO abacuro.problems (computer, local_child, "
                                 "local_id, local_session, at, at_offset_s, operation, num1, "
                                 "num2, prob_count, clock) VALUES "
                                 "(?::uuid, ?, ?, ?, ?::timestamptz, ?, ?, ?, ?, ?, ?)"),
                  session.id);
            bindTime(query, problem.at);
            query.addBindValue(code(operationCode(problem.op)));
            query.addBindValue(problem.num1);
            query.addBindValue(problem.num2);
            query.addBindValue(problem.probCount);
            query.addBindValue(problem.clock);
            if (!done(query)) {
                return false;
            }
        }
        for (const JournalEntry &entry : local.entries(session.id)) {
            begin(QStringLiteral("INSERT INTO abacuro.answers (computer, local_child, local_id, "
                                 "local_session, at, at_offset_s, operation, drawn_as, num1, "
                                 "num2, typed, expected, verdict, try, clock, think_ms, "
                                 "answer_ms) VALUES (?::uuid, ?, ?, ?, ?::timestamptz, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  session.id);
            // Judged answers and solves both have these members, so one generic lambda binds the
            // columns they share.
            std::visit(
                [&](const auto &e) {
                    bindTime(query, e.at);
                    query.addBindValue(code(operationCode(e.op)));
                    query.addBindValue(code(operationCode(e.drawnAs)));
                    query.addBindValue(e.num1);
                    query.addBindValue(e.num2);
                },
                entry);
            // Both branches must bind the same seven columns, typed to answer_ms, in the same
            // order.
            if (const auto *answer = std::get_if<JudgedAnswer>(&entry)) {
                query.addBindValue(answer->typed);
                query.addBindValue(answer->expected);
                query.addBindValue(
                    code(answer->verdict == Verdict::Correct ? correctCode : wrongCode));
                query.addBindValue(answer->tryNumber);
                query.addBindValue(answer->clock);
                // A missing think time is sent as a typed NULL, which keeps it apart from a time
                // of 0 ms.
                query.addBindValue(answer->thinkMs ? QVariant(static_cast<qint64>(*answer->thinkMs))
                                                   : QVariant(QMetaType::fromType<qint64>()));
                query.addBindValue(static_cast<qint64>(answer->answerMs));
            } else {
                const auto &solve = std::get<SolvedProblem>(entry);
                // A solve has no typed answer, try number or times, so those become NULL; its
                // result goes into expected.
                query.addBindValue(QVariant(QMetaType::fromType<QString>()));
                query.addBindValue(solve.result);
                query.addBindValue(code(solvedCode));
                query.addBindValue(QVariant(QMetaType::fromType<int>()));
                query.addBindValue(solve.clock);
                query.addBindValue(QVariant(QMetaType::fromType<qint64>()));
                query.addBindValue(QVariant(QMetaType::fromType<qint64>()));
            }
            if (!done(query)) {
                return false;
            }
        }
    }
    return true;
}
