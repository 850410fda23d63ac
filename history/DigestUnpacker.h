#pragma once

#include "EntryFacts.h"

#include <cstdint>
#include <functional>
#include <vector>

class QSqlError;
class QSqlQuery;

// Unpacks the rows of the answers' digest into the facts of their entries while they
// are still being read: the thread that reads the file hands runs of rows to helper
// threads, and unpacks the last of them itself. Internal to the history library.
class DigestUnpacker {
public:
    // Called with an entry's facts, its answer row and the part that unpacked it: from
    // several threads, but for one part only ever from one thread.
    using Taker = std::function<void(const EntryFacts &facts, std::int64_t row, int part)>;
    // A digest row whose data was damaged, left to be read from the answers' rows.
    struct Block {
        std::int64_t session = 0;
        std::int64_t block = 0;
    };

    // The entries from fromMs up to but not including untilMs, in `parts` parts (at
    // least one: the calling thread's).
    DigestUnpacker(std::int64_t fromMs, std::int64_t untilMs, const Taker &take, int parts);

    // Reads the executed query's rows (session, block, data) to their end and returns
    // once every entry found is handed over. A row's entries are all checked before
    // any is handed over: a damaged row is kept in damaged() instead. False, with the
    // error in *failure, when the reading stopped early.
    bool unpack(QSqlQuery &digests, QSqlError *failure);
    const std::vector<Block> &damaged() const { return damagedBlocks; }

private:
    std::int64_t fromMs;
    std::int64_t untilMs;
    const Taker &take;
    int parts;
    std::vector<Block> damagedBlocks;
};
