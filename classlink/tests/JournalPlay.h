#pragma once

#include "HistoryStore.h"

#include <QDateTime>

#include <cstdint>

// A child's drill as the game journals it, into a real store: sessions, draws, answers
// (some wrong before right), solves and range changes, each committed as it is written.
// Counts what it wrote of each table.
class JournalPlay {
public:
    JournalPlay(HistoryStore &store, int child) : store(store), child(child) {}

    // A new session; false when the store refused it.
    bool begin();
    // A problem drawn and answered: wrong first every third time, then right; every fifth
    // is solved instead. Each write committed.
    bool answer();
    bool changeRanges();

    std::int64_t sessions = 0;
    std::int64_t problems = 0;
    std::int64_t answers = 0; // judged answers and solves
    std::int64_t rangeChanges = 0;

private:
    QDateTime now() const;

    HistoryStore &store;
    int child;
    std::int64_t session = 0;
    int drawn = 0;
};
