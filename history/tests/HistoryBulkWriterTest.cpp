/*
 * Checks that the bulk writer leaves the same rows in a journal file as the store does, whatever
 * the size of its transactions. One template writes the same sample through either class, and the
 * two files are then compared table by table through a plain SQLite connection that bypasses both.
 * Further tests cover rows left uncommitted when the writer goes away, and files the writer must
 * refuse to open. Each test works in its own temporary folder, and a writer is closed by the end
 * of its scope before its file is read.
 */
#include "HistoryBulkWriter.h"
#include "HistoryStore.h"
#include "JournalSamples.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

using JournalSamples::morning;

namespace {

// Used both as the change recorded in the first session and as the ranges the second starts with.
// The -3 puts a negative number in a range column.
const DrillRanges otherRanges{
    .addHigh = 40, .addLow = 10, .minusHigh = 30, .minusLow = 2, .multiHigh = 9, .multiLow = -3};

// A short journal with a row of every kind and the fields that are easy to get
// wrong: no digits typed, leading zeros, a negative result, an operation
// changed before Enter, offsets east and west of Greenwich with milliseconds; the
// second session another child's.
template <typename Writer> void writeSample(Writer &writer) {
    // The id comes from the writer itself, and every record below carries it, so a session has to
    // be begun before its rows are written.
    const auto first =
        writer.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    // A failed ASSERT returns from this function only, not from the test that called it; it also
    // needs a function that returns void.
    ASSERT_TRUE(first);
    writer.recordProblem({.session = *first,
                          .at = morning(1),
                          .op = OpType::Add,
                          .num1 = 7,
                          .num2 = 5,
                          .probCount = 1,
                          .clock = QStringLiteral("00.01")});
    writer.recordAnswer(JournalSamples::answer(*first, 2));
    JudgedAnswer noDigits = JournalSamples::answer(*first, 3);
    noDigits.typed = QString();
    noDigits.verdict = Verdict::Wrong;
    noDigits.thinkMs = std::nullopt;
    writer.recordAnswer(noDigits);
    JudgedAnswer leadingZeros = JournalSamples::answer(*first, 4);
    leadingZeros.typed = QStringLiteral("007");
    leadingZeros.tryNumber = 2;
    writer.recordAnswer(leadingZeros);
    writer.recordRangeChange({.session = *first, .at = morning(5), .ranges = otherRanges});

    // The offset is -12600 seconds, three and a half hours west, so its minutes are not zero
    // either.
    const auto second = writer.beginSession(morning(60, -(3 * 3600 + 1800)).addMSecs(250),
                                            SessionCause::Reset, otherRanges, 2);
    ASSERT_TRUE(second);
    // An offset of zero is the case where the written time must still end in +00:00.
    writer.recordProblem({.session = *second,
                          .at = morning(61, 0),
                          .op = OpType::Minus,
                          .num1 = 3,
                          .num2 = 8,
                          .probCount = 1,
                          .clock = QString()}); // as a journal kept without the clock
    // 3 - 8 is -5, the answer expected for the problem as drawn, while op already holds the
    // changed operation. The typed 5 lacks the sign and is therefore wrong.
    JudgedAnswer negative = JournalSamples::answer(*second, 62);
    negative.op = OpType::Multi;
    negative.drawnAs = OpType::Minus;
    negative.num1 = 3;
    negative.num2 = 8;
    negative.typed = QStringLiteral("5");
    negative.expected = -5;
    negative.verdict = Verdict::Wrong;
    writer.recordAnswer(negative);
    // The result follows the changed operation: 3 * 8 is 24, not the -5 of the drawn one. The row
    // lands in the answers table beside the judged answers.
    writer.recordSolve({.session = *second,
                        .at = morning(63),
                        .op = OpType::Multi,
                        .drawnAs = OpType::Minus,
                        .num1 = 3,
                        .num2 = 8,
                        .result = 24,
                        .clock = QStringLiteral("01.05")});
}

// Every row of a table, oldest first, each value with its SQLite type so that
// NULL, an empty text and a number never look alike.
QStringList rowsOf(const QString &file, const QString &table) {
    // Stays empty when the file cannot be opened or the query fails, so two unreadable files would
    // compare as equal; callers need a separate check that rows are there.
    QStringList rows;
    {
        // The inner scope destroys the query and the connection object before removeDatabase,
        // which otherwise finds the connection still in use. The name has to be free again because
        // every call reuses it.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            // SQL cannot bind a table name as a value, so it is put into the text; the names come
            // from the fixed list below.
            query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < query.record().count(); ++i) {
                    // An integer 5 becomes "qlonglong:5" and a text 5 "QString:5"; an empty text
                    // becomes "QString:", a missing value plain "NULL".
                    const QVariant value = query.value(i);
                    row << (value.isNull() ? QStringLiteral("NULL")
                                           : QString::fromLatin1(value.typeName()) +
                                                 QLatin1Char(':') + value.toString());
                }
                rows << row.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}

// The digests are compared too, since they are derived from the other rows and could differ while
// those agree.
const QStringList tables = {QStringLiteral("sessions"),       QStringLiteral("range_changes"),
                            QStringLiteral("problems"),       QStringLiteral("answers"),
                            QStringLiteral("answer_digests"), QStringLiteral("problem_digests"),
                            QStringLiteral("options")};

// The name appears in failure messages, as all cases run within one test.
struct TransactionCase {
    const char *name;
    int rowsPerTransaction;
};

const TransactionCase transactionCases[] = {
    {"a transaction per row", 1},
    {"transactions ending between a session and its rows", 3},
    {"everything in one transaction", HistoryBulkWriter::defaultRowsPerTransaction},
};

TEST(HistoryBulkWriter, WritesExactlyTheRowsTheStoreWrites) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString byStore = folder.filePath(QStringLiteral("store.sqlite"));
    {
        // The store is closed at the end of this scope, before its file is read through another
        // connection.
        HistoryStore store(byStore);
        ASSERT_EQ(store.status(), HistoryStore::Status::Ok) << store.problem().toStdString();
        writeSample(store);
        // Also catches a write that failed inside the sample, whose calls ignore what the record
        // methods return.
        ASSERT_EQ(store.status(), HistoryStore::Status::Ok) << store.problem().toStdString();
    }
    // Four judged answers and one solve. This also proves that the reference is not an empty list,
    // which would match any file that cannot be read.
    ASSERT_EQ(rowsOf(byStore, QStringLiteral("answers")).size(), 5);

    for (const TransactionCase &c : transactionCases) {
        // A file for each case, named by its transaction size, so that rows of an earlier case
        // cannot add to the count.
        const QString byBulk =
            folder.filePath(QStringLiteral("bulk-%1.sqlite").arg(c.rowsPerTransaction));
        {
            HistoryBulkWriter bulk(byBulk, c.rowsPerTransaction);
            ASSERT_TRUE(bulk.isOpen()) << bulk.problem().toStdString();
            writeSample(bulk);
            // Asked for explicitly here so that a failing last commit is reported; the destructor
            // has no way to return one.
            ASSERT_TRUE(bulk.finish()) << c.name << ": " << bulk.problem().toStdString();
            EXPECT_TRUE(bulk.problem().isEmpty()) << c.name << ": " << bulk.problem().toStdString();
        }
        for (const QString &table : tables) {
            EXPECT_EQ(rowsOf(byBulk, table), rowsOf(byStore, table))
                << c.name << ", table " << table.toStdString();
        }
        // And the store reads it back as its own.
        HistoryStore reader(byBulk);
        EXPECT_EQ(reader.sessions(), HistoryStore(byStore).sessions()) << c.name;
    }
}

TEST(HistoryBulkWriter, RowsStillOpenAreCommittedWhenTheWriterCloses) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("history.sqlite"));
    {
        // finish() is deliberately left out: the end of the scope is what has to commit the
        // session and its answer.
        HistoryBulkWriter bulk(file);
        const auto session =
            bulk.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
        ASSERT_TRUE(session);
        ASSERT_TRUE(bulk.recordAnswer(JournalSamples::answer(*session, 1)));
    }
    HistoryStore reader(file);
    const auto sessions = reader.sessions();
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(reader.entries(sessions[0].id).size(), 1u);
}

TEST(HistoryBulkWriter, RefusesAJournalThatIsSwitchedOffAndSaysWhy) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("history.sqlite"));
    // The temporary store is gone at the end of this statement, so the switch is already in the
    // file when the writer opens it.
    ASSERT_EQ(HistoryStore(file).setEnabled(false), HistoryStore::Status::Ok);
    HistoryBulkWriter bulk(file);
    EXPECT_FALSE(bulk.isOpen());
    EXPECT_FALSE(bulk.problem().isEmpty());
    // A writer that did not open gives no session id, and the file must have gained no session
    // from the attempt.
    EXPECT_FALSE(bulk.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults()));
    EXPECT_TRUE(HistoryStore(file).sessions().empty());
}

TEST(HistoryBulkWriter, AFolderWhereTheFileShouldBeIsRefusedWithTheStoresReason) {
    QTemporaryDir folder;
    // The path is the folder itself, which exists but cannot be opened as a database file. The
    // reason must match the store's word for word.
    HistoryBulkWriter bulk(folder.path());
    EXPECT_FALSE(bulk.isOpen());
    EXPECT_EQ(bulk.problem(), HistoryStore(folder.path()).problem());
}

} // namespace

int main(int argc, char **argv) {
    // Qt needs an application object before it loads its SQL drivers, so it is created ahead of
    // the tests.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
