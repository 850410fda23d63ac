/*
 * Works out the class's figures from five SQL statements run one after the other on a single query
 * object. The list of children comes first and opens a tally for each; the week's answers and the
 * counts of problems done are then added to these tallies, which are summed up into one Child
 * each. The fact maps come last, since they carry the number of children found. statements() fixes
 * the order of the SQL and of its values, and figures() picks the statements by index, so the two
 * must change together. One failed statement gives up the whole result.
 */
#include "ClassReads.h"

#include "ClassRows.h"
#include "ClassViewIndexes.h"
#include "EntryFacts.h"
#include "JournalCodes.h"
#include "JournalRows.h"
#include "MillisecondMedian.h"
#include "ProgressPeriod.h"
#include "ProgressSummary.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <memory>

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString code(std::string_view c) {
    return QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
}

// The operations that have a fact map, in the order they are shown.
constexpr OpType mappedOps[] = {OpType::Add, OpType::Multi};

QString classesSql() {
    return QStringLiteral("SELECT name FROM abacuro.my_classes WHERE kind = 'teacher' "
                          "ORDER BY name");
}

QString weekAnswersSql() {
    return QStringLiteral("SELECT %1 FROM abacuro.answers WHERE at >= ? AND at < ? "
                          "AND login IN (%2)")
        .arg(ClassRows::answerColumns(), ClassReads::childrenSql());
}

// The problems done by child and local day (a Julian day), as the store counts them.
QString weekProblemsDoneSql() {
    // The offset is added before the division, so that the day is the child's own: 84600 s (23:30
    // UTC on 1 January 1970) with an offset of 3600 s gives 88200 / 86400, floor 1, and 1 +
    // 2440588 = 2440589, the Julian day of 2 January.
    return QStringLiteral("SELECT login, floor((extract(epoch FROM at) + at_offset_s) / 86400)"
                          "::bigint + 2440588 AS day, count(*) FROM abacuro.problems "
                          "WHERE at >= ? AND at < ? AND %1 AND login IN (%2) GROUP BY 1, 2")
        .arg(QLatin1String(JournalRows::finishesOneBeforeSql), ClassReads::childrenSql());
}

// For each child and fact within the grid, its latest tries (a solve is a try that is not
// right; an Enter with nothing typed or before the first problem is none), and of each
// fact the children fluent in it. The facts' index reads each child's latest three.
QString factMapsSql() {
    // Only pairs with a <= b are made, 78 for an operation, as both orders are one fact.
    // bool_and() over no rows is null, which the filter does not count, so a child who never tried
    // a fact is not fluent in it; one with fewer tries than the limit is judged by those. The
    // values are bound in the order two operations, verdict, time, limit.
    return QStringLiteral(
               "SELECT f.op, f.a, f.b, count(*) FILTER (WHERE t.fluent) FROM "
               "(%1) k(login) "
               "CROSS JOIN (SELECT op, a, b FROM unnest(ARRAY[?, ?]::text[]) o(op), "
               "generate_series(1, 12) a, generate_series(1, 12) b WHERE a <= b) f "
               "CROSS JOIN LATERAL (SELECT bool_and(x.verdict = ? AND x.answer_ms <= ?) AS "
               "fluent FROM (SELECT verdict, answer_ms FROM abacuro.answers an "
               "WHERE an.login = k.login AND (%2) = (f.op, f.a, f.b) AND %3 "
               "ORDER BY an.at DESC, an.local_id DESC LIMIT ?) x) t "
               "GROUP BY f.op, f.a, f.b")
        .arg(ClassReads::childrenSql(), ClassViewIndexes::factKeySql(),
             ClassViewIndexes::isTrySql());
}

QString fail(const QSqlQuery &query, QString *problem) {
    *problem = query.lastError().text();
    return *problem;
}

// On success the query stands before its first row; on failure *problem is set, so it must not be
// null. Values are bound by position, in the order of the question marks.
bool run(QSqlQuery &query, const ClassReads::Statement &statement, QString *problem) {
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql)) {
        fail(query, problem);
        return false;
    }
    for (const QVariant &value : statement.values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        fail(query, problem);
        return false;
    }
    return true;
}

} // namespace

QString ClassReads::childrenSql() {
    return QStringLiteral("SELECT login FROM abacuro.my_pupils");
}

std::vector<ClassReads::Statement> ClassReads::statements(QDate today, int thresholdMs) {
    const PeriodBounds week = periodBounds(ProgressPeriod::LastWeek, today);
    // Both week statements get the same two bounds, the start included and the end not, so that
    // answers and problems done cover the same span.
    const QVariant from = week.from.toUTC();
    const QVariant until = week.until.toUTC();
    return {{classesSql(), {}},
            {QStringLiteral("SELECT DISTINCT login FROM (%1) k(login) ORDER BY login")
                 .arg(childrenSql()),
             {}},
            {weekAnswersSql(), {from, until}},
            {weekProblemsDoneSql(), {from, until}},
            {factMapsSql(),
             {code(operationCode(mappedOps[0])), code(operationCode(mappedOps[1])),
              code(correctCode), thresholdMs, ProgressSummary::latestTries}}};
}

std::optional<ClassFigures> ClassReads::figures(QDate today, int thresholdMs, QString *problem) {
    const std::vector<Statement> sql = statements(today, thresholdMs);
    ClassFigures figures;
    QSqlQuery query(db);
    if (!run(query, sql[0], problem)) {
        return std::nullopt;
    }
    while (query.next()) {
        figures.classes << query.value(0).toString();
    }
    if (!run(query, sql[1], problem)) {
        return std::nullopt;
    }
    std::map<QString, std::unique_ptr<ProgressSummary::Tally>> tallies;
    std::map<QString, std::unique_ptr<MillisecondMedian>> thinkTimes; // of the right answers
    while (query.next()) {
        tallies.emplace(query.value(0).toString(), std::make_unique<ProgressSummary::Tally>());
        thinkTimes.emplace(query.value(0).toString(), std::make_unique<MillisecondMedian>());
    }
    if (!run(query, sql[2], problem)) {
        return std::nullopt;
    }
    while (query.next()) {
        const QString login = query.value(ClassRows::answerLogin).toString();
        const auto tally = tallies.find(login);
        // A login without a tally, such as that of a child who joined after the list was read, is
        // passed over.
        if (tally != tallies.end()) {
            const JournalEntry entry = ClassRows::entryOf(query);
            tally->second->add(factsOf(entry), query.value(ClassRows::answerLocalId).toLongLong());
            const auto *answer = std::get_if<JudgedAnswer>(&entry);
            if (answer && answer->verdict == Verdict::Correct && answer->thinkMs) {
                thinkTimes.at(login)->add(*answer->thinkMs);
            }
        }
    }
    if (!run(query, sql[3], problem)) {
        return std::nullopt;
    }
    while (query.next()) {
        const auto tally = tallies.find(query.value(0).toString());
        if (tally != tallies.end()) {
            tally->second->addProblemsDone(query.value(1).toLongLong(), query.value(2).toInt());
        }
    }
    // The map is ordered by login, so the children come out in that order, those without a row in
    // the week included.
    for (auto &[login, tally] : tallies) {
        const ProgressSummary week = tally->summary(thresholdMs);
        ClassFigures::Child child{.login = login,
                                  .daysPractised = week.daysPractised,
                                  .problemsDone = week.problemsDone,
                                  .medianCorrectMs = week.medianCorrectMs,
                                  .medianThinkMs = thinkTimes.at(login)->median()};
        // The week's tries are split by operation; accuracy() needs their sums.
        for (const auto &op : week.operations) {
            child.judged += op.judged;
            child.correct += op.correct;
        }
        figures.children.push_back(child);
    }
    if (!run(query, sql[4], problem)) {
        return std::nullopt;
    }
    for (const OpType op : mappedOps) {
        figures.factMaps.push_back(
            {.op = op, .children = static_cast<int>(figures.children.size()), .fluent = {}});
    }
    while (query.next()) {
        const OpType op = operationOfCode(query.value(0).toString().toStdString());
        const int a = query.value(1).toInt();
        const int b = query.value(2).toInt();
        const int fluent = query.value(3).toInt();
        for (ClassFigures::FactMap &map : figures.factMaps) {
            if (map.op == op && FactGrid::inGrid(static_cast<std::int16_t>(a)) &&
                FactGrid::inGrid(static_cast<std::int16_t>(b))) {
                // The server sends a fact once, with a <= b; it is stored both ways, so that 3 and
                // 7 fill [2][6] and [6][2] and at() finds it in either order. The grid check above
                // comes first because the indexes are not checked here.
                map.fluent[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
                    fluent;
                map.fluent[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(a - 1)] =
                    fluent;
            }
        }
    }
    return figures;
}
