#include "JournalRows.h"

#include "JournalCodes.h"

#include <QSqlQuery>
#include <QVariant>

namespace JournalRows {

namespace {

void bindTime(QSqlQuery &query, const QDateTime &at) {
    query.addBindValue(isoWithOffset(at, true));
    query.addBindValue(at.toMSecsSinceEpoch());
}

void bindRanges(QSqlQuery &query, const DrillRanges &ranges) {
    for (const OpType op : operations) {
        const auto [low, high] = ranges.bounds(op);
        query.addBindValue(low);
        query.addBindValue(high);
    }
}

QVariant nullInt() {
    return QVariant(QMetaType::fromType<qlonglong>());
}

} // namespace

QString text(std::string_view code) {
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

QString isoWithOffset(const QDateTime &at, bool withMs) {
    const int offset = at.offsetFromUtc();
    const QDateTime local = at.toOffsetFromUtc(offset);
    QString out = local.toString(withMs ? QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")
                                        : QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    out += QLatin1Char(offset < 0 ? '-' : '+');
    out += QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return out;
}

QString rangeColumns() {
    return QStringLiteral("add_low, add_high, minus_low, minus_high, multi_low, multi_high");
}

DrillRanges rangesOf(const QSqlQuery &query, int first) {
    const auto value = [&](int i) {
        return static_cast<std::int16_t>(query.value(first + i).toInt());
    };
    return {.addHigh = value(1),
            .addLow = value(0),
            .minusHigh = value(3),
            .minusLow = value(2),
            .multiHigh = value(5),
            .multiLow = value(4)};
}

QString insertSessionSql() {
    return QStringLiteral("INSERT INTO sessions (started_at, started_utc_ms, cause, ") +
           rangeColumns() + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindSession(QSqlQuery &query, const QDateTime &startedAt, SessionCause cause,
                 const DrillRanges &ranges) {
    bindTime(query, startedAt);
    query.addBindValue(text(causeCode(cause)));
    bindRanges(query, ranges);
}

QString insertRangeChangeSql() {
    return QStringLiteral("INSERT INTO range_changes (session, at, at_utc_ms, ") + rangeColumns() +
           QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindRangeChange(QSqlQuery &query, const RangeChange &change) {
    query.addBindValue(static_cast<qint64>(change.session));
    bindTime(query, change.at);
    bindRanges(query, change.ranges);
}

QString insertProblemSql() {
    return QStringLiteral("INSERT INTO problems (session, at, at_utc_ms, operation, num1, "
                          "num2, prob_count) VALUES (?, ?, ?, ?, ?, ?, ?)");
}

void bindProblem(QSqlQuery &query, const DrawnProblem &problem) {
    query.addBindValue(static_cast<qint64>(problem.session));
    bindTime(query, problem.at);
    query.addBindValue(text(operationCode(problem.op)));
    query.addBindValue(problem.num1);
    query.addBindValue(problem.num2);
    query.addBindValue(problem.probCount);
}

QString insertAnswerSql() {
    return QStringLiteral(
        "INSERT INTO answers (session, at, at_utc_ms, operation, drawn_as, num1, num2, typed, "
        "expected, verdict, try, clock, think_ms, answer_ms) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

void bindAnswer(QSqlQuery &query, const JudgedAnswer &answer) {
    query.addBindValue(static_cast<qint64>(answer.session));
    bindTime(query, answer.at);
    query.addBindValue(text(operationCode(answer.op)));
    query.addBindValue(text(operationCode(answer.drawnAs)));
    query.addBindValue(answer.num1);
    query.addBindValue(answer.num2);
    // An empty text, never NULL: NULL marks a solve, which has no typed answer.
    query.addBindValue(answer.typed.isNull() ? QStringLiteral("") : answer.typed);
    query.addBindValue(answer.expected);
    query.addBindValue(text(answer.verdict == Verdict::Correct ? correctCode : wrongCode));
    query.addBindValue(answer.tryNumber);
    query.addBindValue(answer.clock);
    query.addBindValue(answer.thinkMs ? QVariant(static_cast<qlonglong>(*answer.thinkMs))
                                      : nullInt());
    query.addBindValue(static_cast<qlonglong>(answer.answerMs));
}

void bindSolve(QSqlQuery &query, const SolvedProblem &solve) {
    query.addBindValue(static_cast<qint64>(solve.session));
    bindTime(query, solve.at);
    query.addBindValue(text(operationCode(solve.op)));
    query.addBindValue(text(operationCode(solve.drawnAs)));
    query.addBindValue(solve.num1);
    query.addBindValue(solve.num2);
    query.addBindValue(QVariant(QMetaType::fromType<QString>()));
    query.addBindValue(solve.result);
    query.addBindValue(text(solvedCode));
    query.addBindValue(nullInt());
    query.addBindValue(solve.clock);
    query.addBindValue(nullInt());
    query.addBindValue(nullInt());
}

} // namespace JournalRows
