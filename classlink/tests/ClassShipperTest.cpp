#include "ClassConnection.h"
#include "ClassTestClass.h"
#include "ShippedTable.h"
#include "ShipperRig.h"

#include "ClassTestMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <set>
#include <tuple>

namespace {

using Failure = ClassFile::Failure;

// A server of the test's own: keeps each row once by its key, as the real one does, and
// fails as told: before keeping the rows, or after keeping them (the commit's answer
// lost on the way back).
class FakeSink final : public ClassSink {
public:
    struct Shared {
        QMutex mutex;
        std::set<std::tuple<QString, QString, qint64>> kept; // table, computer, local id
        std::int64_t rowsSent = 0;
        int failBefore = 0; // tries refused before the rows are kept
        int failAfter = 0;  // tries whose rows are kept but reported as failed
        int sends = 0;
    };
    explicit FakeSink(Shared &shared) : shared(shared) {}

    Outcome send(const ClassBatch &batch, const QString &computer, int) override {
        const QMutexLocker locker(&shared.mutex);
        ++shared.sends;
        if (shared.failBefore > 0) {
            --shared.failBefore;
            return {Failure::Unreachable, QStringLiteral("no route to host")};
        }
        for (std::size_t t = 0; t < batch.rows.size(); ++t) {
            for (const QVariantList &row : batch.rows[t]) {
                shared.kept.emplace(ShippedTable::all()[t].name, computer,
                                    row.constFirst().toLongLong());
                ++shared.rowsSent;
            }
        }
        if (shared.failAfter > 0) {
            --shared.failAfter;
            return {Failure::Unreachable, QStringLiteral("server closed the connection")};
        }
        return {};
    }

private:
    Shared &shared;
};

ClassShipper::SinkMaker fake(FakeSink::Shared &shared) {
    return [&shared](const ClassFile::Joined &) { return std::make_unique<FakeSink>(shared); };
}

std::size_t keptOf(FakeSink::Shared &shared, const QString &table) {
    const QMutexLocker locker(&shared.mutex);
    std::size_t count = 0;
    for (const auto &key : shared.kept) {
        count += std::get<0>(key) == table;
    }
    return count;
}

ClassFile::Joined someClass() {
    return ClassFile::join(QStringLiteral("school.invalid"), 5432, QStringLiteral("abacuro"),
                           QStringLiteral("4B"), QStringLiteral("anna"));
}

// While the server is away the waits double up to the last; they begin again after a
// success. The rows wait and then go, once each.
TEST(ClassShipper, waitsLongerAfterEachFailureAndSendsTheWaitingRowsOnce) {
    FakeSink::Shared shared;
    shared.failBefore = 6;
    ShipperRig rig(someClass(), {});
    ASSERT_TRUE(rig.play->begin());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(rig.play->answer());
    }
    rig.start(fake(shared));
    ASSERT_TRUE(waitFor([&] {
        return keptOf(shared, QStringLiteral("answers")) ==
               static_cast<std::size_t>(rig.play->answers);
    }));
    EXPECT_EQ(rig.retryWaits, (std::vector<int>{50, 100, 200, 400, 400, 400}));
    EXPECT_EQ(rig.failures, std::vector<Failure>(6, Failure::Unreachable));
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::None; }));
    EXPECT_EQ(rig.classNow().marks.answers, rig.play->answers);
    EXPECT_TRUE(rig.classNow().lastReceived.isValid());

    shared.mutex.lock();
    shared.failBefore = 1;
    shared.mutex.unlock();
    ASSERT_TRUE(rig.play->answer());
    ASSERT_TRUE(waitFor([&] { return rig.retryWaits.size() == 7; }));
    EXPECT_EQ(rig.retryWaits.back(), 50);
}

// The server took the rows but its answer was lost: they are sent again, and kept once.
TEST(ClassShipper, rowsWhoseCommitWentUnconfirmedAreSentAgainAndKeptOnce) {
    FakeSink::Shared shared;
    shared.failAfter = 2;
    ShipperRig rig(someClass(), {});
    ASSERT_TRUE(rig.play->begin());
    ASSERT_TRUE(rig.play->changeRanges());
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(rig.play->answer());
    }
    rig.start(fake(shared));
    ASSERT_TRUE(waitFor([&] { return rig.classNow().marks.answers == rig.play->answers; }));
    const QMutexLocker locker(&shared.mutex);
    const std::int64_t rows =
        rig.play->sessions + rig.play->rangeChanges + rig.play->problems + rig.play->answers;
    EXPECT_EQ(static_cast<std::int64_t>(shared.kept.size()), rows);
    EXPECT_EQ(shared.rowsSent, 3 * rows);
}

// Only the child's own rows go, and a long journal in several batches.
TEST(ClassShipper, sendsTheChildsRowsAloneInBatches) {
    FakeSink::Shared shared;
    ShipperRig rig(someClass(), {}, 2);
    JournalPlay sister(*rig.store, 1);
    ASSERT_TRUE(sister.begin());
    ASSERT_TRUE(rig.play->begin());
    for (int i = 0; i < JournalTail::rowsPerTable + 20; ++i) {
        ASSERT_TRUE(rig.play->answer());
        ASSERT_TRUE(sister.answer());
    }
    rig.start(fake(shared));
    ASSERT_TRUE(waitFor([&] {
        return rig.classNow().marks.answers > 0 && keptOf(shared, QStringLiteral("answers")) ==
                                                       static_cast<std::size_t>(rig.play->answers);
    }));
    EXPECT_EQ(keptOf(shared, QStringLiteral("problems")),
              static_cast<std::size_t>(rig.play->problems));
    EXPECT_EQ(keptOf(shared, QStringLiteral("sessions")), 1U);
    EXPECT_GT(shared.sends, 1);
}

// A class left while the game plays: the shipper stops and never writes the file again.
TEST(ClassShipper, aClassLeftEndsTheShipping) {
    FakeSink::Shared shared;
    ShipperRig rig(someClass(), {});
    ASSERT_TRUE(rig.play->begin());
    rig.start(fake(shared));
    ASSERT_TRUE(waitFor([&] { return rig.classNow().marks.sessions == 1; }));
    ASSERT_TRUE(ClassFile(rig.classPath()).remove());
    ASSERT_TRUE(rig.play->answer());
    ASSERT_TRUE(waitFor([&] { return rig.stopped; }));
    EXPECT_FALSE(ClassFile(rig.classPath()).exists());
}

// The rows of a real journal arrive on the real server as they were written, once.
TEST(ClassShipper, theServerHoldsEachRowOnceAsTheJournalHasIt) {
    ClassTestClass school;
    if (!school.unavailable().isEmpty()) {
        GTEST_SKIP() << qPrintable(school.unavailable());
    }
    const QString login = school.addChild(QStringLiteral("anna"), QStringLiteral("s3cret"));
    ASSERT_FALSE(login.isEmpty());
    ShipperRig rig(school.joined(login), QStringLiteral("s3cret"), 2);
    JournalPlay sister(*rig.store, 1);
    ASSERT_TRUE(sister.begin());
    ASSERT_TRUE(sister.answer());
    ASSERT_TRUE(rig.play->begin());
    rig.start();
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(rig.play->answer());
        if (i == 5) {
            ASSERT_TRUE(rig.play->changeRanges());
        }
    }
    ASSERT_TRUE(waitFor([&] {
        return school.count(QStringLiteral("answers"), login).rows == rig.play->answers;
    })) << school.count(QStringLiteral("answers"), login).rows;
    for (const auto &[table, expected] :
         std::map<QString, std::int64_t>{{QStringLiteral("sessions"), rig.play->sessions},
                                         {QStringLiteral("problems"), rig.play->problems},
                                         {QStringLiteral("range_changes"), 1}}) {
        EXPECT_EQ(school.count(table, login).rows, expected) << qPrintable(table);
    }
    // As the journal has them: the typed text, the verdicts, the local offset, the child.
    ClassConnection owner(school.server().owner());
    QSqlQuery query(owner.database());
    query.prepare(QStringLiteral(
        "SELECT count(*) FILTER (WHERE typed = '007' AND verdict = 'wrong'), "
        "count(*) FILTER (WHERE verdict = 'solved' AND typed IS NULL AND think_ms IS NULL), "
        "min(at_offset_s), max(at_offset_s), min(local_child), max(local_child) "
        "FROM abacuro.answers WHERE login = ?"));
    query.addBindValue(login);
    ASSERT_TRUE(query.exec() && query.next());
    EXPECT_EQ(query.value(0).toInt(), 4);
    EXPECT_EQ(query.value(1).toInt(), 2);
    EXPECT_EQ(query.value(2).toInt(), 3600);
    EXPECT_EQ(query.value(3).toInt(), 3600);
    EXPECT_EQ(query.value(4).toInt(), 2);
    EXPECT_EQ(query.value(5).toInt(), 2);
    const ClassFile::Joined now = rig.classNow();
    EXPECT_EQ(now.failure, Failure::None);
    EXPECT_TRUE(now.lastReceived.isValid());
}

} // namespace

int main(int argc, char **argv) {
    return runClassTests(argc, argv);
}
