/*
 * Spreads the unpacking of digest rows over several threads while one thread reads them from the
 * query. The reader queues runs of rows under a mutex; the helpers wait on a condition variable,
 * take one run at a time and pass the entries inside the period to the taker. After the last row
 * the reader sets a flag, wakes the helpers and works on the queue too, so the call returns only
 * once the queue is drained and the helpers have joined.
 */
#include "DigestUnpacker.h"

#include "JournalRows.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

struct Packed {
    std::int64_t session;
    std::int64_t block;
    QByteArray data;
};

constexpr std::size_t rowsPerRun = 256;

} // namespace

// The taker is kept by reference, so it must live until unpack() has returned.
DigestUnpacker::DigestUnpacker(std::int64_t fromMs, std::int64_t untilMs, const Taker &take,
                               int parts)
    : fromMs(fromMs), untilMs(untilMs), take(take), parts(std::max(parts, 1)) {}

bool DigestUnpacker::unpack(QSqlQuery &digests, QSqlError *failure) {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::vector<Packed>> runs;
    bool allRead = false;
    // One list per part, so a damaged row is noted without a lock.
    std::vector<std::vector<Block>> damaged(static_cast<std::size_t>(parts));
    const auto unpackRuns = [&](int part) {
        std::vector<std::pair<std::int64_t, EntryFacts>> session;
        for (;;) {
            std::vector<Packed> run;
            {
                std::unique_lock lock(mutex);
                // Runs still queued are worked off even after allRead is set; a thread leaves only
                // when both the reading and the queue are at an end.
                ready.wait(lock, [&] { return !runs.empty() || allRead; });
                if (runs.empty()) {
                    return;
                }
                run = std::move(runs.front());
                runs.pop_front();
            }
            for (const Packed &packed : run) {
                JournalRows::DigestReader reader(packed.data);
                session.clear();
                // row and facts carry over from one next() to the following one, so both start
                // afresh for each digest row.
                EntryFacts facts;
                facts.session = packed.session;
                std::int64_t row = 0;
                bool whole = true;
                while (whole && !reader.atEnd()) {
                    whole = reader.next(row, facts);
                    if (whole && facts.atUtcMs >= fromMs && facts.atUtcMs < untilMs) {
                        session.emplace_back(row, facts);
                    }
                }
                if (!whole) {
                    damaged[static_cast<std::size_t>(part)].push_back(
                        {.session = packed.session, .block = packed.block});
                    continue;
                }
                for (const auto &[entryRow, entryFacts] : session) {
                    take(entryFacts, entryRow, part);
                }
            }
        }
    };
    bool readWell = true;
    {
        std::vector<std::jthread> helpers;
        for (int part = 1; part < parts; ++part) {
            helpers.emplace_back(unpackRuns, part);
        }
        std::vector<Packed> run;
        const auto handOver = [&] {
            {
                const std::lock_guard lock(mutex);
                runs.push_back(std::move(run));
            }
            ready.notify_one();
            run = {};
        };
        while (digests.next()) {
            run.push_back({digests.value(0).toLongLong(), digests.value(1).toLongLong(),
                           digests.value(2).toByteArray()});
            if (run.size() == rowsPerRun) {
                handOver();
            }
        }
        // Taken before finish(), which forgets it.
        readWell = !digests.lastError().isValid();
        if (!readWell) {
            *failure = digests.lastError();
        }
        digests.finish();
        if (!run.empty()) {
            handOver();
        }
        {
            // Set under the lock: otherwise a helper that has just found the queue empty could
            // miss the wake-up and sleep for good, and the join would never end.
            const std::lock_guard lock(mutex);
            allRead = true;
        }
        ready.notify_all();
        // With one part there are no helpers, and this call unpacks every run after the reading.
        unpackRuns(0);
    }
    // The helpers have joined, so no lock is needed; the blocks come out grouped by part, not in
    // reading order.
    for (const auto &blocks : damaged) {
        damagedBlocks.insert(damagedBlocks.end(), blocks.begin(), blocks.end());
    }
    return readWell;
}
