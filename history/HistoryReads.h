#pragma once

#include "HistoryConnection.h"
#include "HistoryStore.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QSqlQuery;

// The reads of the journal store, each as HistoryStore's of the same name tells, on
// its open connection: each reports how it went there. Internal to the history
// library.
class HistoryReads {
public:
    using DoneOnDay = HistoryStore::DoneOnDay;
    using SessionTally = HistoryStore::SessionTally;
    using Extent = HistoryStore::Extent;
    using FactsTaker = HistoryStore::FactsTaker;

    // Every session's records, or with a child, that child's alone.
    explicit HistoryReads(HistoryConnection &connection, std::optional<int> child = std::nullopt)
        : connection(connection), child(child) {}

    // The sessions, and what each holds in counts.
    std::vector<JournalSession> sessions();
    std::vector<SessionTally> sessionTallies();
    Extent extent();
    std::vector<RangeChange> rangeChanges(std::int64_t session);

    // The problems drawn, and those done by day.
    std::vector<DrawnProblem> problems(std::int64_t session);
    std::vector<DrawnProblem> problems(const QDateTime &from, const QDateTime &until);
    std::vector<DoneOnDay> problemsDone(const QDateTime &from, const QDateTime &until);

    // The judged answers and solves, whole or as their facts.
    std::vector<JournalEntry> entries(std::int64_t session);
    std::vector<JournalEntry> entries(const QDateTime &from, const QDateTime &until);
    std::vector<EntryFacts> entryFacts(const QDateTime &from, const QDateTime &until);
    void takeEntryFacts(const QDateTime &from, const QDateTime &until, const FactsTaker &take,
                        int parts = 1);
    // The child's tries at facts, oldest first, as HistoryStore::practiceTries tells.
    std::vector<PracticeTry> practiceTries(const std::atomic<bool> &stop);
    // Hands every answer and solve to take, oldest first.
    bool everyEntry(const std::function<void(JournalEntry &&)> &take);
    // Runs query and hands each answer or solve it finds to take, in order.
    bool eachEntry(QSqlQuery &query, const std::function<void(JournalEntry &&)> &take);

private:
    // " AND sessionColumn IN (the child's sessions)" for the child read, or of the
    // sessions table itself without a column; empty for all.
    QString ofChild(const char *sessionColumn = nullptr) const;
    std::vector<JournalEntry> readEntries(QSqlQuery &query);
    // Runs sql with values bound in order and makes one Row of each result row
    // with make; empty when the store is not open or the query fails. Once *stop is
    // set, no further row is read.
    template <typename Row, typename Make>
    std::vector<Row> selectRows(const QString &sql, const QVariantList &values, Make make,
                                const std::atomic<bool> *stop = nullptr);

    HistoryConnection &connection;
    std::optional<int> child;
};
