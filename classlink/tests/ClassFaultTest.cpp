/*
 * Runs the shipper against a real PostgreSQL server while connections are cut, a password or
 * certificate is refused, writes are forbidden, the journal is erased or the server stops. The
 * tests play answers into a ShipperRig's journal, let the rig ship them and compare the server's
 * rows with what was played. The fixture holds the test class and the child's login, which the
 * rigs and the row counts share. What the shipper met meanwhile is read from the class file
 * through classNow().
 */
#include "ClassConnection.h"
#include "ClassTestClass.h"
#include "PgPassFile.h"
#include "ShipperRig.h"

#include "ClassTestMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// The shipper against the private PostgreSQL server when things go wrong: every answer
// arrives once when the server or its connection comes back, and why it did not arrive
// meanwhile is in the class file.
namespace {

using Failure = ClassFile::Failure;

class ClassFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() also keeps the test's body from running, so a machine without the
        // server reports skipped tests and not failed ones.
        if (!school.unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(school.unavailable());
        }
        login = school.addChild(QStringLiteral("anna"), password);
        ASSERT_FALSE(login.isEmpty());
    }

    // Every row of the rig's journal is on the server once, and nothing else of login's.
    void expectEveryRowOnce(const std::vector<const ShipperRig *> &rigs) {
        std::int64_t answers = 0;
        std::int64_t problems = 0;
        for (const ShipperRig *rig : rigs) {
            answers += rig->play->answers;
            problems += rig->play->problems;
        }
        // The wait ends at >= and not at ==, so that rows too many stop it at once and are caught
        // by the exact comparison below. It looks at the answers alone, which ShippedTable::all()
        // puts after the problems.
        ASSERT_TRUE(waitFor([&] {
            return school.count(QStringLiteral("answers"), login).rows >= answers;
        })) << school.count(QStringLiteral("answers"), login).rows
            << " of " << answers;
        for (const auto &[table, rows] : {std::pair{QStringLiteral("answers"), answers},
                                          std::pair{QStringLiteral("problems"), problems}}) {
            const ClassTestClass::Count count = school.count(table, login);
            EXPECT_EQ(count.rows, rows) << qPrintable(table);
            EXPECT_EQ(count.distinct, rows) << qPrintable(table);
        }
    }

    // Makes the server refuse writes to the test's database from the next connection on,
    // or take them again; the child's connections are ended so that the next is new.
    void refuseWrites(bool refuse) {
        const QString database = school.server().databaseName();
        // The owner's own session is read-only too until it says otherwise.
        ASSERT_TRUE(school.asOwner(
            {QStringLiteral("SET default_transaction_read_only = off"),
             refuse ? QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on")
                          .arg(database)
                    : QStringLiteral("ALTER DATABASE %1 RESET default_transaction_read_only")
                          .arg(database)}));
        // The database's default counts only for sessions begun after the change, so the cut has
        // to come second: cut first, the shipper could reconnect under the old setting and keep
        // it.
        ASSERT_TRUE(school.cutConnections(login));
    }

    static void play(ShipperRig &rig, int answers) {
        for (int i = 0; i < answers; ++i) {
            ASSERT_TRUE(rig.play->answer());
        }
    }

    // execute() waits for the program to end and gives its exit code, or a negative number when it
    // crashed or could not be started, so only an exit with 0 counts as success.
    static bool serverControl(const char *command) {
        return QProcess::execute(qEnvironmentVariable("ABACURO_TEST_PG_CTL"),
                                 {QLatin1String(command)}) == 0;
    }

    ClassTestClass school;
    // A colon separates the fields of libpq's password file and a backslash escapes there, so this
    // password arrives whole only if both are escaped when it is written.
    const QString password = QStringLiteral("s3cret:\\'");
    QString login;
};

TEST_F(ClassFaultTest, aConnectionCutByTheServerWhileRowsShipLosesNothing) {
    ShipperRig rig(school.joined(login), password);
    ASSERT_TRUE(rig.play->begin());
    rig.start();
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(rig.play->answer());
        // Cuts at i = 0, 6 and so on to 54: ten in 60 answers, with rows still being played after
        // the last one.
        if (i % 6 == 0) {
            ASSERT_TRUE(school.cutConnections(login));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    expectEveryRowOnce({&rig});
    EXPECT_FALSE(rig.failures.empty()); // the cuts were seen
    // rig.failures keeps what was seen on the way, while the class file tells the present state,
    // which returns to None once sending works again.
    EXPECT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::None; }));
}

TEST_F(ClassFaultTest, aWrongPasswordIsRecordedAndTheRowsGoOnceItIsRight) {
    ShipperRig rig(school.joined(login), QStringLiteral("wrong"));
    ASSERT_TRUE(rig.play->begin());
    play(rig, 5);
    rig.start();
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::Password; }))
        << qPrintable(rig.classNow().failureDetail);
    EXPECT_EQ(school.count(QStringLiteral("answers"), login).rows, 0);
    // The mark must not move for rows that the server did not take, or they would be passed over
    // once the password is right.
    EXPECT_EQ(rig.classNow().marks.answers, 0);

    const ClassFile::Joined joined = rig.classNow();
    // Only the password file changes and the rig is not restarted: the sink connects anew after a
    // failure, and libpq reads the file for that connection.
    ASSERT_TRUE(PgPassFile().put(joined.host, joined.port, joined.database, login, password));
    expectEveryRowOnce({&rig});
    EXPECT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::None; }));
}

TEST_F(ClassFaultTest, aServerCertificateOfAnotherAuthorityIsRecordedAndNothingIsSent) {
    ClassFile::Joined joined = school.joined(login);
    // The server's certificate does not come from this authority, so the TLS handshake fails
    // before a row can go.
    joined.rootCertificate = qEnvironmentVariable("ABACURO_TEST_PG_OTHER_CA");
    ShipperRig rig(joined, password);
    ASSERT_TRUE(rig.play->begin());
    play(rig, 3);
    rig.start();
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::Certificate; }))
        << qPrintable(rig.classNow().failureDetail);
    // Sessions come first in the order of sending, so their absence shows that nothing after them
    // went either.
    EXPECT_EQ(school.count(QStringLiteral("sessions"), login).rows, 0);
}

TEST_F(ClassFaultTest, rowsRefusedByAReadOnlyServerWaitAndGoLater) {
    ShipperRig rig(school.joined(login), password);
    // This comes before start(), so that the rig's first connection is read-only already and none
    // of the 8 answers can slip through.
    refuseWrites(true);
    ASSERT_TRUE(rig.play->begin());
    play(rig, 8);
    rig.start();
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::ReadOnly; }))
        << qPrintable(rig.classNow().failureDetail);
    EXPECT_EQ(school.count(QStringLiteral("answers"), login).rows, 0);
    refuseWrites(false);
    play(rig, 4);
    expectEveryRowOnce({&rig});
    EXPECT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::None; }))
        << qPrintable(rig.classNow().failureDetail);
}

TEST_F(ClassFaultTest, twoComputersOfOneChildShippingAtOnceKeepEveryRowOnce) {
    // Both rigs use one login and number their own rows, so row ids can coincide. The computer id
    // in the server's key (computer, local_child, local_id) keeps such rows apart.
    ShipperRig home(school.joined(login), password);
    ShipperRig school_(school.joined(login), password);
    ASSERT_TRUE(home.play->begin());
    ASSERT_TRUE(school_.play->begin());
    home.start();
    school_.start();
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(home.play->answer());
        ASSERT_TRUE(school_.play->answer());
    }
    expectEveryRowOnce({&home, &school_});
    ClassConnection owner(school.server().owner());
    QSqlQuery query(owner.database());
    query.prepare(
        QStringLiteral("SELECT count(DISTINCT computer) FROM abacuro.answers WHERE login = ?"));
    query.addBindValue(login);
    ASSERT_TRUE(query.exec() && query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
}

// The rows erased before they could go are not sent; those sent before stay on the
// server; the journal's later rows go under a new computer id, whatever their ids.
TEST_F(ClassFaultTest, aJournalErasedWhileRowsWaitSendsOnlyWhatFollows) {
    ShipperRig rig(school.joined(login), password);
    ASSERT_TRUE(rig.play->begin());
    play(rig, 6);
    rig.start();
    expectEveryRowOnce({&rig});
    const std::int64_t sentBefore = rig.play->answers;
    const QString firstComputer = rig.classNow().computer;

    refuseWrites(true);
    play(rig, 5); // waiting, then erased
    // The refusal has to be on record before the erase: it shows that the shipper had tried while
    // the 5 rows waited.
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::ReadOnly; }));
    ASSERT_EQ(rig.store->erase(rig.child), JournalStatus::Ok);
    JournalPlay after(*rig.store, rig.child);
    ASSERT_TRUE(after.begin());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(after.answer());
    }
    refuseWrites(false);
    // With 6 answers sent, 5 erased while waiting and 4 played afterwards, 10 rows are expected
    // and not 15.
    ASSERT_TRUE(waitFor([&] {
        return school.count(QStringLiteral("answers"), login).rows == sentBefore + after.answers;
    })) << school.count(QStringLiteral("answers"), login).rows;
    const QString secondComputer = rig.classNow().computer;
    EXPECT_NE(secondComputer, firstComputer);

    // The journal's file removed and made anew: its ids begin again at 1.
    rig.store.reset();
    // SQLite's write-ahead log and shared memory file belong to the removed journal and go with
    // it, so that nothing of it is found beside the new one.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(rig.journalPath() + suffix);
    }
    rig.store = std::make_unique<HistoryStore>(rig.journalPath());
    JournalPlay fresh(*rig.store, rig.child);
    ASSERT_TRUE(fresh.begin());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(fresh.answer());
    }
    ASSERT_TRUE(waitFor([&] {
        return school.count(QStringLiteral("answers"), login).rows ==
               sentBefore + after.answers + fresh.answers;
    })) << school.count(QStringLiteral("answers"), login).rows;
    // With the old computer id, the new rows numbered from 1 would meet the keys of rows already
    // on the server, and ON CONFLICT DO NOTHING would drop them without an error.
    EXPECT_NE(rig.classNow().computer, secondComputer);
    const ClassTestClass::Count answers = school.count(QStringLiteral("answers"), login);
    EXPECT_EQ(answers.distinct, answers.rows);
}

// Stops the server that every test shares: run alone (the test's RUN_SERIAL).
TEST_F(ClassFaultTest, ServerStoppedInTheMiddleOfADrillGetsEveryAnswerOnceWhenBack) {
    ShipperRig rig(school.joined(login), password);
    ASSERT_TRUE(rig.play->begin());
    play(rig, 5);
    rig.start();
    expectEveryRowOnce({&rig});
    ASSERT_TRUE(serverControl("stop"));
    // A failed assertion below leaves the test at once; the guard then starts the server again for
    // the tests that follow.
    auto restart = qScopeGuard([] { serverControl("start"); });
    play(rig, 10);
    ASSERT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::Unreachable; }))
        << ClassFile::failureName(rig.classNow().failure).toStdString();
    play(rig, 5);
    ASSERT_TRUE(serverControl("start"));
    restart.dismiss();
    // Due now are the 5 answers from before the stop, the 10 that met it and the 5 played while it
    // was known: 20, each stored once.
    expectEveryRowOnce({&rig});
    EXPECT_TRUE(waitFor([&] { return rig.classNow().failure == Failure::None; }));
}

} // namespace

int main(int argc, char **argv) {
    return runClassTests(argc, argv);
}
