// The journal's writer thread: order, the queue before the file is opened,
// the bounded flush, and a journal that cannot be written.

#include "JournalWriter.h"
#include "HistoryStore.h"
#include "JournalSamples.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using JournalSamples::morning;
using Status = HistoryStore::Status;

namespace {

// Each test gets a temporary folder of its own, so no journal exists until the test or the writer
// makes one.
class Writer : public testing::Test {
protected:
    QString file() const { return folder.path() + QStringLiteral("/history.sqlite"); }

    // Begins a session and queues count answers, the n-th typed as n.
    void queueSession(JournalWriter &writer, int count) const {
        writer.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
        for (int n = 0; n < count; ++n) {
            // Session 0 is a placeholder: the writer puts in the id of the session it has begun.
            JudgedAnswer answer = JournalSamples::answer(0, n);
            answer.typed = QString::number(n);
            writer.recordAnswer(answer);
        }
    }

    QTemporaryDir folder;
};

TEST_F(Writer, RecordsQueuedBeforeTheFileIsOpenedAreWrittenInOrderOnceItIs) {
    {
        JournalWriter writer(file());
        queueSession(writer, 30);
        writer.recordSolve({.at = morning(40),
                            .op = OpType::Add,
                            .num1 = 2,
                            .num2 = 3,
                            .result = 5,
                            .clock = QStringLiteral("00.40")});
        EXPECT_FALSE(writer.isOpened());
        // One session, 30 answers and one solve make 32 records, all held in memory while no
        // worker runs.
        EXPECT_EQ(writer.pending(), 32);
        EXPECT_FALSE(QFileInfo::exists(file()));
        writer.open();
        ASSERT_TRUE(writer.flush(10000));
        EXPECT_EQ(writer.status(), Status::Ok);
        // The solve counts as an answer and the session does not: 30 + 1 = 31.
        EXPECT_EQ(writer.answersWritten(), 31);
        EXPECT_EQ(writer.pending(), 0);
    }
    // The writer's destructor has joined its thread by now, so this store reads a file that the
    // writer no longer holds.
    HistoryStore store(file());
    const auto sessions = store.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const auto entries = store.entries(sessions.front().id);
    ASSERT_EQ(entries.size(), 31u);
    for (int n = 0; n < 30; ++n) {
        const auto &answer = std::get<JudgedAnswer>(entries[static_cast<std::size_t>(n)]);
        EXPECT_EQ(answer.typed, QString::number(n));
        EXPECT_EQ(answer.session, sessions.front().id);
    }
    EXPECT_TRUE(std::holds_alternative<SolvedProblem>(entries.back()));
}

TEST_F(Writer, EachRecordGoesIntoTheLastSessionBegun) {
    {
        JournalWriter writer(file());
        writer.open();
        // With the worker already running, records may be written while others are still being
        // queued; the queue alone keeps the two sessions apart.
        queueSession(writer, 2);
        queueSession(writer, 3);
        ASSERT_TRUE(writer.flush(10000));
    }
    HistoryStore store(file());
    const auto sessions = store.sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(store.entries(sessions[0].id).size(), 2u);
    EXPECT_EQ(store.entries(sessions[1].id).size(), 3u);
}

// The sessions begun after setChild are that child's, the one begun anew after that
// child's history was erased meanwhile too, under an id never given before; another
// child's session written meanwhile is left as it was.
TEST_F(Writer, TheSessionsBegunAreTheChildsToldEvenAfterItsHistoryWasErased) {
    HistoryStore store(file());
    const auto other =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults(), 1);
    ASSERT_TRUE(other);
    JournalWriter writer(file());
    writer.setChild(2);
    writer.open();
    queueSession(writer, 2);
    // A record leaves the queue after the store has committed it, so once the queue is empty the
    // other store can read it.
    ASSERT_TRUE(writer.waitForQueue(10000));
    store.setChild(2);
    const auto before = store.sessions();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before.front().child, 2);
    EXPECT_EQ(store.entries(before.front().id).size(), 2u);

    ASSERT_EQ(store.erase(2), Status::Ok);
    // The writer still holds the erased session's id. The store refuses the answer, hasSession()
    // says the session is gone, and the writer begins another for child 2 and writes the answer
    // there.
    writer.recordAnswer(JournalSamples::answer(0, 5));
    ASSERT_TRUE(writer.flush(10000));
    const auto after = store.sessions();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.front().child, 2);
    EXPECT_GT(after.front().id, before.front().id);
    EXPECT_EQ(store.entries(after.front().id).size(), 1u);
    store.setChild(1);
    ASSERT_EQ(store.sessions().size(), 1u);
    // This session was begun without answers, so finding it empty shows that none of child 2's
    // records landed in it.
    EXPECT_TRUE(store.entries(*other).empty());
}

TEST_F(Writer, AFlushOfAJournalNeverOpenedGivesUpAtOnce) {
    JournalWriter writer(file());
    queueSession(writer, 1);
    // Without a worker nothing can empty the queue, so the ten seconds are not waited out.
    EXPECT_FALSE(writer.flush(10000));
    // The session and its one answer stay queued.
    EXPECT_EQ(writer.pending(), 2);
    // The window's open after its first paint can still come on the way out.
    writer.open();
    EXPECT_FALSE(writer.isOpened());
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(Writer, AJournalThatCannotBeWrittenTakesEveryRecordAndKeepsItsReason) {
    // A folder under the journal's own name keeps the store from making its file.
    ASSERT_TRUE(QDir().mkdir(file()));
    JournalWriter writer(file());
    writer.open();
    queueSession(writer, 5);
    // The flush succeeds although nothing is stored: a status other than Busy or DiskFull counts
    // as done, so the records are dropped and the queue empties.
    ASSERT_TRUE(writer.flush(10000));
    EXPECT_EQ(writer.status(), Status::FolderInTheWay);
    EXPECT_EQ(writer.answersWritten(), 0);
    EXPECT_TRUE(QDir(file()).isEmpty());
}

TEST_F(Writer, ASwitchedOffJournalGetsNothingOfTheSession) {
    {
        // The setting has to be found again by the writer's own store, so this one is closed
        // first.
        HistoryStore store(file());
        ASSERT_EQ(store.setEnabled(false), Status::Ok);
    }
    {
        JournalWriter writer(file());
        writer.open();
        queueSession(writer, 3);
        // No session can be begun, so its id stays 0; each answer tries to begin one again, fails
        // in the same way and is dropped.
        ASSERT_TRUE(writer.flush(10000));
        EXPECT_EQ(writer.status(), Status::SwitchedOff);
        EXPECT_EQ(writer.answersWritten(), 0);
    }
    HistoryStore store(file());
    EXPECT_TRUE(store.sessions().empty());
}

} // namespace

int main(int argc, char **argv) {
    // The writer asks for the application's folder when it is opened, which needs an application
    // object to exist first.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
