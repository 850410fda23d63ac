#pragma once

#include "DrawnProblem.h"
#include "EntryFacts.h"
#include "JournalSession.h"
#include "JudgedAnswer.h"
#include "RangeChange.h"
#include "SolvedProblem.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QSqlQuery;

// Writes many records into a journal file quickly, for tools and benchmarks
// that need a big history: the rows are exactly those HistoryStore writes, but
// committed together, one transaction per rowsPerTransaction rows, instead of
// one per record. The file is made and migrated by a HistoryStore first, so
// its schema is the store's. Not for the game: a killed writer loses the rows
// of its open transaction. Used on the thread that made it.
class HistoryBulkWriter {
public:
    static constexpr int defaultRowsPerTransaction = 10000;

    explicit HistoryBulkWriter(const QString &filePath,
                               int rowsPerTransaction = defaultRowsPerTransaction);
    // Commits what is still open.
    ~HistoryBulkWriter();
    HistoryBulkWriter(const HistoryBulkWriter &) = delete;
    HistoryBulkWriter &operator=(const HistoryBulkWriter &) = delete;

    // False when the file cannot be written or the journal is switched off;
    // problem() says why.
    bool isOpen() const { return connected; }
    // Why the last call failed, in words; empty when it did not.
    QString problem() const { return lastProblem; }

    // Each returns false, with problem() set, when the row was not written.
    std::optional<std::int64_t> beginSession(const QDateTime &startedAt, SessionCause cause,
                                             const DrillRanges &ranges, int child = 1);
    bool recordRangeChange(const RangeChange &change);
    bool recordProblem(const DrawnProblem &problem);
    bool recordAnswer(const JudgedAnswer &answer);
    bool recordSolve(const SolvedProblem &solve);

    // Commits the open transaction and moves the write-ahead log into the file,
    // so that the file's size is the journal's. Writing may go on afterwards.
    bool finish();

private:
    // Runs the insert; for a judged answer or solve, adds its facts to the digest too.
    bool insert(QSqlQuery &query, std::optional<EntryFacts> facts = std::nullopt);
    bool commit();
    bool fail(const QString &what, const QSqlQuery &query);

    QString connectionName;
    int rowsPerTransaction;
    int rowsInTransaction = 0;
    bool connected = false;
    bool inTransaction = false;
    QString lastProblem;
    std::unique_ptr<QSqlQuery> sessionInsert;
    std::unique_ptr<QSqlQuery> rangeChangeInsert;
    std::unique_ptr<QSqlQuery> problemInsert;
    std::unique_ptr<QSqlQuery> answerInsert;
    std::unique_ptr<QSqlQuery> digestUpsert;
};
