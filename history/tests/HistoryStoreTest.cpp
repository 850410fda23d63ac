/*
 * Drives the journal store from outside and checks that what it writes comes back unchanged
 * through rows, digests, tallies, extents and CSV. The tests share a fixture with a fresh
 * temporary folder. They write through a store, then read back through the store or through a
 * plain SQLite connection that bypasses it. The digest tests build one varied journal, alter the
 * file by SQL and compare the quick reads with the same facts worked out from the rows. The
 * failure tests put damaged, foreign, locked or read-only files in the way, or start a separate
 * driver program that is capped, killed or raced.
 */
#include "HistoryStore.h"
#include "HistoryBulkWriter.h"
#include "JournalDamage.h"
#include "JournalRows.h"
#include "JournalSamples.h"
#include "UnprivilegedRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <tuple>
#include <variant>

using JournalSamples::morning;
using Status = HistoryStore::Status;

// For the messages of failed comparisons.
void PrintTo(const EntryFacts &f, std::ostream *out) {
    *out << "{session " << f.session << ", " << f.atUtcMs << " ms, day " << f.localDay << ", op "
         << static_cast<int>(f.op) << ", " << f.num1 << " and " << f.num2 << ", kind "
         << static_cast<int>(f.kind) << ", " << f.answerMs << " ms, clock " << f.clockSeconds
         << " s" << (f.nothingTyped ? ", nothing typed" : "")
         << (f.neverDrawn ? ", never drawn" : "") << "}";
}

// GoogleTest finds PrintTo by argument-dependent lookup, in the namespace of the printed type.
// These overloads therefore stand outside the anonymous namespace below. Inside it they would not
// be found, and a failed comparison would show raw bytes instead of the fields.
void PrintTo(const HistoryStore::SessionTally &t, std::ostream *out) {
    *out << "{session " << t.session << ": " << t.correct << " right, " << t.wrong << " wrong, "
         << t.solved << " solved, " << t.problemsDone << " done}";
}

void PrintTo(const HistoryStore::DoneOnDay &d, std::ostream *out) {
    *out << "{day " << d.localDay << ": " << d.problems << "}";
}

void PrintTo(const HistoryStore::Extent &e, std::ostream *out) {
    *out << "{" << e.sessions << " sessions, latest " << e.latestSession << " with "
         << e.latestEntries << " entries, " << (e.anyEntries ? "some" : "no")
         << " entries, the last in row " << e.lastEntry << "}";
}

namespace {

// The bounds are unlike one another within each pair, and multiLow is negative, so a swapped pair
// or a lost sign shows up when the ranges are read back.
const DrillRanges otherRanges{
    .addHigh = 40, .addLow = 10, .minusHigh = 30, .minusLow = 2, .multiHigh = 9, .multiLow = -3};

// The instant and the offset of a time: QDateTime's == compares instants only.
std::string stamp(const QDateTime &at) {
    // For example, 08:15:13 at +01:00 and 07:15:13 at UTC give the same milliseconds but the
    // offsets 3600 s and 0 s, so these texts differ where QDateTime's == finds the two times
    // equal.
    return std::to_string(at.toMSecsSinceEpoch()) + " ms, offset " +
           std::to_string(at.offsetFromUtc()) + " s";
}

// Each test gets a data folder of its own, and the journal file in it.
class Journal : public testing::Test {
protected:
    // The variable must be set before a store is made without a path, as that store looks for its
    // folder through the XDG data location. Without it the default file test would work on the
    // real data folder of whoever runs the tests.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    }

    // This path is handed to the stores explicitly. It lies directly in the temporary folder,
    // while the default path lies one folder deeper, so the two never meet.
    QString file() const { return data.path() + QStringLiteral("/history.sqlite"); }

    // Asks the file itself, past the store, with a connection of the test's own.
    QVariant ask(const QString &sql) const {
        // The answer is the first column of the first row. It stays an invalid QVariant when the
        // file does not open, the statement fails or no row comes back, so a failure and a
        // statement without rows look alike. Tests that change the file this way should read the
        // change back. Opening also makes the file if there is none, which the foreign database
        // cases use.
        QVariant answer;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(file());
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next()) {
                    answer = query.value(0);
                }
            }
        }
        // The connection may be removed only after the QSqlDatabase and the QSqlQuery are gone,
        // which is why both live in the inner block. With one of them alive Qt warns that the
        // connection is still in use, and the name "test" is needed again by the next call.
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
        return answer;
    }

    // An invalid answer turns into 0 here, so an expected count of 0 also holds when the table
    // cannot be read. The tests that expect 0 check the store's own reads or its status as well.
    int answerCount() const { return ask(QStringLiteral("SELECT count(*) FROM answers")).toInt(); }
    QString integrity() const { return ask(QStringLiteral("PRAGMA integrity_check")).toString(); }

    // An unreadable file gives an empty array, not the digest of empty content. Two unreadable
    // files would therefore compare as equal.
    QByteArray hash(const QString &path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }

    // A journal of one session with `count` answers, closed again.
    void fillWith(int count) const {
        // The store closes when this function returns, which folds the write-ahead log into the
        // main file, so callers can resize, hash or damage that one file. Answers n = 0 to count -
        // 1 are timed n seconds after the sample morning. A failed ASSERT leaves this helper but
        // not the test that called it.
        HistoryStore store(file());
        const auto session =
            store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
        ASSERT_TRUE(session);
        for (int n = 0; n < count; ++n) {
            ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*session, n)), Status::Ok);
        }
    }

    // A journal as writeVaried writes it, then changed by the statements of sql (';'
    // between them) and said to be of the schema version given (0: as it is).
    void writeChanged(const char *sql, int version, int otherChild = 1) const;

    // Hidden files are included, so that a side file or a file set aside cannot go unnoticed by
    // the tests that compare the whole folder content.
    QStringList folderEntries() const {
        return QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Deletes the folder with everything in it when the fixture is destroyed. GoogleTest makes a
    // new fixture for each test, so no journal passes from one test to the next, but loops inside
    // one test do share the folder.
    QTemporaryDir data;
};

// ---- Every field comes back as written ----

struct AnswerCase {
    const char *name;
    JudgedAnswer answer;
};

// Takes a plain function pointer, so the lambdas in the table can capture nothing. Each case
// starts from the same sample (7 + 5, typed "12", right at the first try) and states just what
// differs from it.
JudgedAnswer answerWith(void (*change)(JudgedAnswer &)) {
    JudgedAnswer a = JournalSamples::answer(1, 0);
    change(a);
    return a;
}

// The session number 1 in these answers is a placeholder. The test puts the id of the session it
// has begun in its place, both before writing and before comparing.
const std::vector<AnswerCase> answerCases = {
    {"a first right answer", JournalSamples::answer(1, 0)},
    {"Enter with no digits typed has an empty answer and no think time",
     answerWith([](JudgedAnswer &a) {
         // The think time is absent, not zero. The case west of Greenwich below has a think time
         // of 0, so a store that wrote the missing value as 0, or read 0 as missing, would fail
         // one of the two.
         a.typed = QString();
         a.verdict = Verdict::Wrong;
         a.thinkMs = std::nullopt;
     })},
    {"leading zeros stay as typed", answerWith([](JudgedAnswer &a) {
         // The text "007" and the number 7 are kept side by side. If the typed text went through
         // an integer on its way into the file, it would come back as "7".
         a.typed = QStringLiteral("007");
         a.expected = 7;
         a.num1 = 3;
         a.num2 = 4;
     })},
    {"a negative expected result", answerWith([](JudgedAnswer &a) {
         // 3 - 8 is -5 while the digits typed are "5", so this pairs a negative expected value
         // with a wrong verdict and a try number above 1.
         a.op = OpType::Minus;
         a.drawnAs = OpType::Minus;
         a.num1 = 3;
         a.num2 = 8;
         a.typed = QStringLiteral("5");
         a.expected = -5;
         a.verdict = Verdict::Wrong;
         a.tryNumber = 3;
     })},
    {"the operation changed after the draw", answerWith([](JudgedAnswer &a) {
         // The problem was drawn as an addition and answered as 7 * 5 = 35. The two operations
         // must be kept in separate fields, or one would come back as the other.
         a.op = OpType::Multi;
         a.drawnAs = OpType::Add;
         a.typed = QStringLiteral("35");
         a.expected = 35;
     })},
    {"a time west of Greenwich with a half-hour offset", answerWith([](JudgedAnswer &a) {
         // The offset is -12600 s, which is not a whole number of hours, and the added 250 ms must
         // survive too. A store that kept whole hours or whole seconds would lose part of this
         // time.
         a.at = morning(0, -(3 * 3600 + 1800)).addMSecs(250);
         a.clock = QStringLiteral("59.59");
         a.thinkMs = 0;
         a.answerMs = 123456789;
     })},
    {"a time in UTC", answerWith([](JudgedAnswer &a) { a.at = morning(0, 0); })},
};

// Writes every case into one session and reads them back in the order written. The table's index
// is matched with the entry's index, so entries of one session must keep the order of writing even
// though several cases share the same time.
TEST_F(Journal, EveryAnswerFieldComesBackAsWritten) {
    HistoryStore store(file());
    ASSERT_EQ(store.status(), Status::Ok) << store.problem().toStdString();
    const auto session = store.beginSession(morning(), SessionCause::ProgramStart, otherRanges);
    ASSERT_TRUE(session);
    for (const AnswerCase &c : answerCases) {
        JudgedAnswer a = c.answer;
        a.session = *session;
        ASSERT_EQ(store.recordAnswer(a), Status::Ok) << c.name;
    }
    // A second store reads while the first is still open. What it returns must have come through
    // the file, not out of the memory of the store that wrote it.
    const std::vector<JournalEntry> read = HistoryStore(file()).entries(*session);
    ASSERT_EQ(read.size(), answerCases.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        JudgedAnswer expected = answerCases[i].answer;
        expected.session = *session;
        if (expected.typed.isNull()) {
            expected.typed = QStringLiteral("");
        }
        // An entry is either a judged answer or a solve. get_if gives null for the other kind, so
        // a mix-up ends the test with the case's name where std::get would throw.
        const auto *got = std::get_if<JudgedAnswer>(&read[i]);
        ASSERT_NE(got, nullptr) << answerCases[i].name;
        EXPECT_EQ(*got, expected) << answerCases[i].name;
        EXPECT_EQ(stamp(got->at), stamp(expected.at)) << answerCases[i].name;
        EXPECT_EQ(got->typed.toStdString(), expected.typed.toStdString()) << answerCases[i].name;
    }
}

// Two sessions with different ranges, causes and offsets go in, and the other records go to the
// second one. Any record that turned up under the first session would show that the session filter
// of a read is wrong.
TEST_F(Journal, SessionsRangeChangesProblemsAndSolvesComeBackAsWritten) {
    HistoryStore store(file());
    const auto first =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    const auto second = store.beginSession(morning(60, -7200), SessionCause::Reset, otherRanges);
    ASSERT_TRUE(first && second);
    const RangeChange change{.session = *second, .at = morning(61), .ranges = otherRanges};
    const DrawnProblem problem{.session = *second,
                               .at = morning(62),
                               .op = OpType::Minus,
                               .num1 = 305,
                               .num2 = 47,
                               .probCount = 12,
                               .clock = QStringLiteral("01.04")};
    // The solve was drawn as a subtraction but solved as a multiplication, with 305 * 47 = 14335,
    // so both operations and the result can be told apart when read back.
    const SolvedProblem solve{.session = *second,
                              .at = morning(63),
                              .op = OpType::Multi,
                              .drawnAs = OpType::Minus,
                              .num1 = 305,
                              .num2 = 47,
                              .result = 14335,
                              .clock = QStringLiteral("01.05")};
    ASSERT_EQ(store.recordRangeChange(change), Status::Ok);
    ASSERT_EQ(store.recordProblem(problem), Status::Ok);
    ASSERT_EQ(store.recordSolve(solve), Status::Ok);

    HistoryStore reader(file());
    const std::vector<JournalSession> sessions = reader.sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0], (JournalSession{*first, morning(), SessionCause::ProgramStart,
                                           DrillRanges::defaults()}));
    EXPECT_EQ(sessions[1],
              (JournalSession{*second, morning(60, -7200), SessionCause::Reset, otherRanges}));
    EXPECT_EQ(stamp(sessions[1].startedAt), stamp(morning(60, -7200)));
    ASSERT_EQ(reader.rangeChanges(*second), std::vector<RangeChange>{change});
    ASSERT_EQ(reader.problems(*second), std::vector<DrawnProblem>{problem});
    EXPECT_TRUE(reader.problems(*first).empty());
    const std::vector<JournalEntry> entries = reader.entries(*second);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::get<SolvedProblem>(entries[0]), solve);
}

TEST_F(Journal, APeriodGivesTheEntriesOfAllSessionsWithinItInTimeOrder) {
    HistoryStore store(file());
    const auto first =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    const auto second =
        store.beginSession(morning(10), SessionCause::Reset, DrillRanges::defaults());
    ASSERT_TRUE(first && second);
    // Written out of time order: seconds 30, 5, 20, 40.
    for (const auto &[session, seconds] : {std::pair{*second, 30}, std::pair{*first, 5},
                                           std::pair{*second, 20}, std::pair{*first, 40}}) {
        ASSERT_EQ(store.recordAnswer(JournalSamples::answer(session, seconds)), Status::Ok);
    }
    // The period includes its start and excludes its end: with the bounds 5 and 40 the answer at
    // second 5 is in and the one at 40 is out, which leaves 5, 20 and 30. They come from both
    // sessions, ordered by time and not by session or by writing.
    const std::vector<JournalEntry> period = store.entries(morning(5), morning(40));
    std::vector<int> seconds;
    for (const JournalEntry &e : period) {
        seconds.push_back(static_cast<int>(morning().secsTo(std::get<JudgedAnswer>(e).at)));
    }
    EXPECT_EQ(seconds, (std::vector<int>{5, 20, 30}));
    EXPECT_EQ(store.entries(*first).size(), 2u);
}

// ---- The digest of the answers: the same facts as the rows ----

// A journal where the digest has things to get wrong: sessions that overlap in
// time, answers written out of time order, two at the same millisecond, solves,
// Enter without digits and before the first problem, clocks that read as none,
// negative and large operands, a local date other than the UTC date both east and
// west, a time before 1970, and a long session; problems drawn in two sessions, on
// both sides of the periods' bounds, and over a local midnight. The second and the
// long session are otherChild's, the others the first child's.
void writeVaried(HistoryStore &store, int otherChild = 1) {
    // On an empty file the sessions get the ids 1 to 4 in the order begun here: first, second,
    // far, longer. The damaged digest case names session 2 in its SQL, so moving these calls would
    // damage another session than intended.
    const auto first =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    const auto second =
        store.beginSession(morning(10), SessionCause::Reset, otherRanges, otherChild);
    ASSERT_TRUE(first && second);
    // A failed ASSERT in this lambda leaves the lambda alone and the writing goes on. The failure
    // is still recorded and fails the test.
    const auto write = [&](std::int64_t session, const QDateTime &at, auto change) {
        JudgedAnswer a = JournalSamples::answer(session, 0);
        a.at = at;
        change(a);
        ASSERT_EQ(store.recordAnswer(a), Status::Ok);
    };
    const auto same = [](JudgedAnswer &) {};
    const auto draw = [&](std::int64_t session, const QDateTime &at, std::int16_t probCount) {
        ASSERT_EQ(store.recordProblem({.session = session,
                                       .at = at,
                                       .op = OpType::Add,
                                       .num1 = 7,
                                       .num2 = 5,
                                       .probCount = probCount,
                                       .clock = QStringLiteral("00.01")}),
                  Status::Ok);
    };
    // The problem counts become 1, 8, 27 and 52 for the seconds 1, 6, 25 and 50. The first problem
    // of a session has the count 1 and the later ones have more, which separates problems that
    // finish one before them from the one that does not.
    for (const int seconds : {1, 6, 25, 50}) {
        draw(*first, morning(seconds), static_cast<std::int16_t>(seconds == 1 ? 1 : 2 + seconds));
    }
    draw(*second, morning(15), 1);
    draw(*second, morning(35), 2);
    // Enter before the first problem: there is no drawn operation, both operands are 0 and nothing
    // is typed. This entry and the one at second 41 are those with an empty typed text.
    write(*first, morning(2), [](JudgedAnswer &a) {
        a.drawnAs = OpType::None;
        a.num1 = 0;
        a.num2 = 0;
        a.typed = QString();
        a.expected = 0;
        a.thinkMs = std::nullopt;
    });
    write(*first, morning(5), same);
    write(*second, morning(30), [](JudgedAnswer &a) { a.clock = QStringLiteral("120.05"); });
    write(*second, morning(20), [](JudgedAnswer &a) {
        a.op = OpType::Multi;
        a.num1 = -3;
        a.num2 = 999;
        a.typed = QStringLiteral("2997");
        a.verdict = Verdict::Wrong;
        a.answerMs = 123456789;
    });
    // This answer and the next fall on the same millisecond in two sessions. Time alone cannot
    // order them, so the digest must settle the tie the same way as the rows do.
    write(*first, morning(40), [](JudgedAnswer &a) { a.clock = QStringLiteral(""); });
    write(*second, morning(40), [](JudgedAnswer &a) { a.clock = QStringLiteral("ab.cd"); });
    write(*first, morning(41), [](JudgedAnswer &a) {
        a.typed = QString();
        a.verdict = Verdict::Wrong;
        a.thinkMs = std::nullopt;
        a.tryNumber = 2;
    });
    ASSERT_EQ(store.recordSolve({.session = *first,
                                 .at = morning(43),
                                 .op = OpType::Minus,
                                 .drawnAs = OpType::Add,
                                 .num1 = 12,
                                 .num2 = 5,
                                 .result = 7,
                                 .clock = QStringLiteral("01.05")}),
              Status::Ok);
    const auto far = store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults());
    ASSERT_TRUE(far);
    // 22:30 on the 21st at UTC-03:30 is the 22nd in UTC; 00:30 on the 22nd at
    // UTC+14:00 is the 21st.
    write(*far, QDateTime(QDate(2026, 12, 21), QTime(22, 30), QTimeZone(-(3 * 3600 + 1800))), same);
    write(*far, QDateTime(QDate(2026, 12, 22), QTime(0, 30), QTimeZone(14 * 3600)), same);
    // This is 1 ms before the Unix epoch, so its time in milliseconds is -1. An unsigned time, or
    // a test for times above zero, would lose it.
    write(*far, QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), QTimeZone(0)), same);
    // The first two problems fall on the 21st and the third on the 22nd by local time, yet in UTC
    // all three fall on the 22nd. Counting by UTC date would therefore give one day where the rows
    // give two.
    draw(*far, QDateTime(QDate(2026, 12, 21), QTime(23, 59, 58), QTimeZone(-(3 * 3600 + 1800))), 1);
    draw(*far, QDateTime(QDate(2026, 12, 21), QTime(23, 59, 59), QTimeZone(-(3 * 3600 + 1800))), 2);
    draw(*far, QDateTime(QDate(2026, 12, 22), QTime(0, 0, 1), QTimeZone(-(3 * 3600 + 1800))), 3);
    // A long session, whose digest takes more than one row.
    const auto longer =
        store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults(), otherChild);
    ASSERT_TRUE(longer);
    ASSERT_EQ(store.recordRangeChange({*longer, morning(99), otherRanges}), Status::Ok);
    // 300 answers at seconds 100 to 399, after everything written above for this morning. Every
    // seventh is wrong, from n = 0 to 294, which makes 43 wrong and 257 right. The answer times
    // grow from 700 ms to 4587 ms, so an answer out of place in the digest changes the result.
    for (int n = 0; n < 300; ++n) {
        write(*longer, morning(100 + n), [n](JudgedAnswer &a) {
            a.verdict = n % 7 == 0 ? Verdict::Wrong : Verdict::Correct;
            a.answerMs = 700 + 13 * n;
        });
    }
}

// The facts of the entries as the rows give them, one by one.
std::vector<EntryFacts> rowByRow(const std::vector<JournalEntry> &entries) {
    std::vector<EntryFacts> facts;
    for (const JournalEntry &entry : entries) {
        // The conversion works on entries already read from the rows, so this list does not depend
        // on the digest it is compared with. The order of the entries is kept.
        facts.push_back(factsOf(entry));
    }
    return facts;
}

// The tallies as the rows of each session give them.
std::vector<HistoryStore::SessionTally> talliesRowByRow(HistoryStore &store) {
    std::vector<HistoryStore::SessionTally> tallies;
    for (const JournalSession &session : store.sessions()) {
        HistoryStore::SessionTally tally{.session = session.id};
        for (const JournalEntry &entry : store.entries(session.id)) {
            const auto *answer = std::get_if<JudgedAnswer>(&entry);
            // The nested condition picks one of three counters as an lvalue and the prefix ++ adds
            // to it. An entry that is no answer counts as a solve and never reaches the test of
            // the verdict.
            ++(answer == nullptr                     ? tally.solved
               : answer->verdict == Verdict::Correct ? tally.correct
                                                     : tally.wrong);
        }
        for (const DrawnProblem &problem : store.problems(session.id)) {
            tally.problemsDone += problem.finishesOneBefore() ? 1 : 0;
        }
        // A session with nothing to count is left out, and the store is expected to leave it out
        // as well. With a row of zeros here, the comparison would fail as soon as a session has no
        // entries.
        if (tally.correct + tally.wrong + tally.solved + tally.problemsDone > 0) {
            tallies.push_back(tally);
        }
    }
    return tallies;
}

// The problems done by local day as the rows give them.
std::vector<HistoryStore::DoneOnDay> doneRowByRow(const std::vector<DrawnProblem> &problems) {
    std::map<std::int64_t, int> byDay;
    for (const DrawnProblem &problem : problems) {
        if (problem.finishesOneBefore()) {
            // The date is that of the problem's own offset, not of UTC or of the machine. The map
            // keeps the days in rising order, which is also the order expected of the store.
            ++byDay[problem.at.date().toJulianDay()];
        }
    }
    std::vector<HistoryStore::DoneOnDay> done;
    for (const auto &[day, count] : byDay) {
        done.push_back({.localDay = day, .problems = count});
    }
    return done;
}

// A stretch of time that includes from and excludes until, as the store's period reads take it.
struct Period {
    const char *name;
    QDateTime from;
    QDateTime until;
};

// With the varied journal, the period ending at second 40 holds 7 entries: seconds 2, 5, 20 and 30
// and the three of the far session. The one from second 20 on holds 306: three of each overlapping
// session and the 300 of the long one. The wide bounds are in the machine's time zone, but lie
// years away from any entry, so the zone does not matter.
const std::vector<Period> periods = {
    {"every time", QDateTime(QDate(1960, 1, 1), QTime(0, 0)),
     QDateTime(QDate(2100, 1, 1), QTime(0, 0))},
    {"a period ending within two sessions", QDateTime(QDate(1960, 1, 1), QTime(0, 0)), morning(40)},
    {"a period beginning within two sessions", morning(20), morning(3600)},
    {"a period without entries", QDateTime(QDate(2030, 1, 1), QTime(0, 0)),
     QDateTime(QDate(2031, 1, 1), QTime(0, 0))},
};

// What the file holds besides the rows, and how the store comes to read it.
struct DigestCase {
    const char *name;
    // The text is cut at each ';', so no statement may hold one inside a literal or a trigger
    // body.
    const char *sql; // run on the written journal before it is opened again; ';' between statements
    int version;     // of the schema the file then says it has; 0: the store's
};

// The older schemas are made by taking things away from a current file. Indexes and triggers are
// dropped before the columns, because SQLite refuses to drop a column that an index or a trigger
// still uses. Whoever adds a table or column to the schema has to take it away here too, or the
// files will not be what their version number says.
const DigestCase digestCases[] = {
    {"the digest the store kept", "", 0},
    {"a journal of the first schema, given its digests when opened",
     "DROP INDEX sessions_by_child; ALTER TABLE sessions DROP COLUMN child; "
     "DROP TABLE answer_digests; DROP TRIGGER problem_digests_of_each; DROP TABLE problem_digests; "
     "ALTER TABLE problems DROP COLUMN clock",
     1},
    {"a journal of the second schema, given its digests anew when opened",
     "DROP INDEX sessions_by_child; ALTER TABLE sessions DROP COLUMN child; "
     "UPDATE answer_digests SET data = x'ff01'; DROP TRIGGER problem_digests_of_each; DROP TABLE "
     "problem_digests; ALTER TABLE problems DROP COLUMN clock",
     2},
    {"a journal of the third schema, its digests kept as they are",
     "DROP INDEX sessions_by_child; ALTER TABLE sessions DROP COLUMN child", 3},
    {"a journal of a newer schema, read row by row", "", HistoryStore::schemaVersion + 1},
    {"a session's damaged digest, that session read row by row",
     "UPDATE answer_digests SET data = x'ff01' WHERE session = 2", 0},
};

void Journal::writeChanged(const char *sql, int version, int otherChild) const {
    // Several cases run in one folder, so the journal of the case before has to go first. Its
    // store has been closed by then, and a clean close leaves no write-ahead log that could be
    // taken for the new file's.
    QFile::remove(file());
    {
        HistoryStore store(file());
        writeVaried(store, otherChild);
    }
    // Qt's SQLite driver runs one statement per call, so the text is split. The store is closed
    // before this loop and the statements reach a file that nothing else holds open.
    for (const QString &statement :
         QString::fromLatin1(sql).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        ask(statement);
    }
    // The version is set last, once the tables look as that version had them. The next store to
    // open the file decides by this number whether to migrate it, to use it as it is or to refuse
    // writing.
    if (version != 0) {
        ask(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
}

// The expected values are worked out from the rows of the same opened store, for each way the file
// can look and each period. The fast reads may take the digest or fall back to the rows, but the
// caller must not be able to tell which from the result.
TEST_F(Journal, TheFactsOfAPeriodAreThoseOfItsRowsInTheSameOrder) {
    for (const DigestCase &c : digestCases) {
        writeChanged(c.sql, c.version);
        HistoryStore store(file());
        ASSERT_TRUE(store.isOpen()) << c.name << ": " << store.problem().toStdString();
        for (const Period &p : periods) {
            const std::vector<EntryFacts> expected = rowByRow(store.entries(p.from, p.until));
            EXPECT_EQ(store.entryFacts(p.from, p.until), expected) << c.name << ", " << p.name;
            EXPECT_EQ(store.problemsDone(p.from, p.until),
                      doneRowByRow(store.problems(p.from, p.until)))
                << c.name << ", " << p.name;
        }
        // Fixes the total, since two empty lists would also agree. The sum is 5 entries in the
        // first session, 3 in the second, 3 in the far one and 300 in the long one, which is 311.
        EXPECT_EQ(store.entryFacts(periods[0].from, periods[0].until).size(), 311u) << c.name;
        EXPECT_EQ(store.sessionTallies(), talliesRowByRow(store)) << c.name;
        // The problems kept before their clock was: none to read back.
        EXPECT_EQ(store.problems(store.sessions().front().id).front().clock.isEmpty(),
                  c.version == 1 || c.version == 2)
            << c.name;
        // Opening a file of an older schema also has to write the current version into it. The
        // newer file is not looked at here, since its number has to stay as it is.
        if (c.version >= 1 && c.version <= 3) {
            EXPECT_EQ(ask(QStringLiteral("PRAGMA user_version")).toInt(),
                      HistoryStore::schemaVersion);
        }
    }
}

// The records of the sessions of one child, of those read with no child chosen.
struct OfChild {
    std::set<std::int64_t> sessions;
    // Keeps the order of the rows, so the result can be compared directly with a read that the
    // store itself limits to the child. With no matching session the result is empty.
    template <typename Row> std::vector<Row> of(const std::vector<Row> &rows) const {
        std::vector<Row> kept;
        for (const Row &row : rows) {
            if (sessions.count(sessionOf(row)) != 0) {
                kept.push_back(row);
            }
        }
        return kept;
    }
    // These overloads let one filter serve three kinds of rows. An entry is a variant, and both of
    // its kinds carry a session, so one generic visitor is enough.
    static std::int64_t sessionOf(const JournalEntry &entry) {
        return std::visit([](const auto &row) { return row.session; }, entry);
    }
    static std::int64_t sessionOf(const DrawnProblem &problem) { return problem.session; }
    static std::int64_t sessionOf(const JournalSession &session) { return session.id; }
};

// Two children's sessions interleaved in one file: each child's reads hold its own
// sessions and what they hold, and the digests agree with the rows, read as they are,
// row by row (a newer schema), and around a damaged digest.
TEST_F(Journal, EachChildsReadsHoldItsOwnSessionsAndTheirDigestsAgreeWithTheRows) {
    // Three cases are left after the skip: the digest as kept, the newer schema and the damaged
    // digest of session 2. That session belongs to child 2, so the fallback to its rows happens
    // inside a read limited to one child.
    for (const DigestCase &c : digestCases) {
        if (c.version != 0 && c.version <= HistoryStore::schemaVersion) {
            continue; // the older schemas know no children
        }
        writeChanged(c.sql, c.version, 2);
        HistoryStore store(file());
        ASSERT_TRUE(store.isOpen()) << c.name;
        const std::vector<JournalSession> all = store.sessions();
        ASSERT_EQ(all.size(), 4u);
        std::size_t entriesSeen = 0;
        // No child at all, the two that have sessions, and child 3, which has none and must get
        // empty results.
        for (const std::optional<int> child : {std::optional<int>(), std::optional<int>(1),
                                               std::optional<int>(2), std::optional<int>(3)}) {
            const std::string name =
                std::string(c.name) + ", child " + (child ? std::to_string(*child) : "none");
            // What is expected is read with no child chosen and then filtered here in the test.
            // The choice left from the round before must be lifted first, or the expected values
            // would already be limited by the filter under test.
            store.setChild(std::nullopt);
            OfChild own;
            for (const JournalSession &session : all) {
                if (!child || session.child == *child) {
                    own.sessions.insert(session.id);
                }
            }
            std::map<std::int64_t, std::vector<JournalEntry>> entriesOf;
            std::map<std::int64_t, std::vector<DrawnProblem>> problemsOf;
            std::map<std::int64_t, std::vector<RangeChange>> changesOf;
            for (const JournalSession &session : all) {
                entriesOf[session.id] = store.entries(session.id);
                problemsOf[session.id] = store.problems(session.id);
                changesOf[session.id] = store.rangeChanges(session.id);
            }
            std::vector<std::vector<JournalEntry>> periodEntries;
            std::vector<std::vector<DrawnProblem>> periodProblems;
            for (const Period &p : periods) {
                periodEntries.push_back(own.of(store.entries(p.from, p.until)));
                periodProblems.push_back(own.of(store.problems(p.from, p.until)));
            }

            // From here on the same reads are repeated with the child chosen. Reads by session id
            // are limited too: the id of another child's session gives an empty result and
            // hasSession says no, just as for an unknown id.
            store.setChild(child);
            EXPECT_EQ(store.sessions(), own.of(all)) << name;
            for (const JournalSession &session : all) {
                const bool mine = own.sessions.count(session.id) != 0;
                EXPECT_EQ(store.hasSession(session.id), mine) << name;
                EXPECT_EQ(store.entries(session.id),
                          mine ? entriesOf[session.id] : std::vector<JournalEntry>())
                    << name;
                EXPECT_EQ(store.problems(session.id),
                          mine ? problemsOf[session.id] : std::vector<DrawnProblem>())
                    << name;
                EXPECT_EQ(store.rangeChanges(session.id),
                          mine ? changesOf[session.id] : std::vector<RangeChange>())
                    << name;
            }
            for (std::size_t i = 0; i < periods.size(); ++i) {
                const Period &p = periods[i];
                EXPECT_EQ(store.entries(p.from, p.until), periodEntries[i]) << name << p.name;
                EXPECT_EQ(store.problems(p.from, p.until), periodProblems[i]) << name << p.name;
                EXPECT_EQ(store.entryFacts(p.from, p.until), rowByRow(periodEntries[i]))
                    << name << ", " << p.name;
                EXPECT_EQ(store.problemsDone(p.from, p.until), doneRowByRow(periodProblems[i]))
                    << name << ", " << p.name;
                // The callback can run on three threads at once, so the counter is atomic. A plain
                // one could lose counts and make the test fail now and then.
                std::atomic<std::size_t> taken{0};
                store.takeEntryFacts(
                    p.from, p.until, [&](const EntryFacts &, std::int64_t, int) { ++taken; }, 3);
                EXPECT_EQ(taken.load(), periodEntries[i].size()) << name << ", " << p.name;
            }
            EXPECT_EQ(store.sessionTallies(), talliesRowByRow(store)) << name;
            // The extent of the child's sessions alone.
            HistoryStore::Extent extent{.sessions = own.sessions.size()};
            for (const std::int64_t session : own.sessions) {
                extent.anyEntries = extent.anyEntries || !entriesOf[session].empty();
            }
            if (!own.sessions.empty()) {
                // The set is sorted, so its last element is the highest id. The latest session is
                // the one begun last, not the one with the latest start time: the long session
                // starts at the same time as the first, but has the highest id.
                extent.latestSession = *own.sessions.rbegin();
                extent.latestEntries = entriesOf[extent.latestSession].size();
            }
            // For a chosen child the last row is sought through the sessions table, for no child
            // over all answers. Adding up the entries for the chosen children alone keeps them
            // from being counted a second time in the round without a child.
            if (child) {
                extent.lastEntry =
                    ask(QStringLiteral("SELECT max(answers.id) FROM answers JOIN sessions ON "
                                       "sessions.id = answers.session WHERE child = %1")
                            .arg(*child))
                        .toLongLong();
                entriesSeen += periodEntries[0].size();
            } else {
                extent.lastEntry = ask(QStringLiteral("SELECT max(id) FROM answers")).toLongLong();
            }
            EXPECT_EQ(store.extent(), extent) << name;
            EXPECT_EQ(store.status(), Status::Ok) << name;
        }
        // Each entry is one child's; both children have some.
        EXPECT_EQ(entriesSeen, 311u) << c.name;
        // Child 2 has the second and the long session, which hold 3 + 300 = 303 entries. That
        // makes sure the comparisons above were not made on nearly empty sides.
        store.setChild(2);
        EXPECT_EQ(store.sessions().size(), 2u) << c.name;
        EXPECT_GT(store.entries(periods[0].from, periods[0].until).size(), 300u) << c.name;
    }
}

// Erasing for one child must be exact in both directions: nothing of that child may stay behind in
// any table, and nothing read for the other child may change. The threshold is set beforehand to
// see that the options outlive the erase.
TEST_F(Journal, ErasingOneChildTakesItsSessionsAndAllTheyHoldAndLeavesTheOthers) {
    HistoryStore store(file());
    writeVaried(store, 2);
    ASSERT_EQ(store.setFluencyThresholdMs(2000), Status::Ok);
    // Collects every kind of read for child 1 into one tuple, so a single comparison covers them
    // all. It lifts the choice of child before it returns, because the steps between the two calls
    // read the whole file.
    const auto firstChilds = [&] {
        store.setChild(1);
        std::vector<std::vector<JournalEntry>> entries;
        std::vector<std::vector<DrawnProblem>> problems;
        std::vector<std::vector<RangeChange>> changes;
        for (const JournalSession &session : store.sessions()) {
            entries.push_back(store.entries(session.id));
            problems.push_back(store.problems(session.id));
            changes.push_back(store.rangeChanges(session.id));
        }
        const auto all = std::make_tuple(store.sessions(), entries, problems, changes,
                                         store.entryFacts(periods[0].from, periods[0].until),
                                         store.problemsDone(periods[0].from, periods[0].until),
                                         store.sessionTallies());
        store.setChild(std::nullopt);
        return all;
    };
    const auto before = firstChilds();
    store.setChild(2);
    const std::vector<JournalSession> erased = store.sessions();
    ASSERT_EQ(erased.size(), 2u);
    store.setChild(std::nullopt);
    const std::int64_t lastId = store.sessions().back().id;
    ASSERT_EQ(lastId, erased.back().id); // the last session was the erased child's

    ASSERT_EQ(store.erase(2), Status::Ok);
    EXPECT_EQ(firstChilds(), before);
    store.setChild(2);
    EXPECT_TRUE(store.sessions().empty());
    EXPECT_TRUE(store.entries(periods[0].from, periods[0].until).empty());
    store.setChild(std::nullopt);
    EXPECT_EQ(store.sessions().size(), 2u);
    // Nothing of the erased sessions is left in any table.
    for (const char *table :
         {"answers", "answer_digests", "problems", "problem_digests", "range_changes"}) {
        // Looks for rows whose session is gone. The store's reads go by session and would not show
        // such leftovers, so the tables are asked directly, the two digest tables included.
        EXPECT_EQ(ask(QStringLiteral("SELECT count(*) FROM %1 WHERE session NOT IN (SELECT id "
                                     "FROM sessions)")
                          .arg(QLatin1String(table)))
                      .toInt(),
                  0)
            << table;
    }
    EXPECT_EQ(store.fluencyThresholdMs(), 2000);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    // A game still writing into an erased session is refused there, and the session
    // begun for it has an id never given before.
    EXPECT_FALSE(store.hasSession(lastId));
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(lastId, 0)), Status::Failed);
    const auto again =
        store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults(), 1);
    ASSERT_TRUE(again);
    // The highest id was just freed by the erase. Were it given out again, a game still holding
    // the old id would write its answers into another session without notice.
    EXPECT_GT(*again, lastId);
    // Erasing a child without sessions changes nothing.
    ASSERT_EQ(store.erase(7), Status::Ok);
    EXPECT_EQ(store.sessions().size(), 3u);

    // With no child named the whole journal is emptied, including the session begun a moment ago.
    ASSERT_EQ(store.erase(std::nullopt), Status::Ok);
    EXPECT_TRUE(store.sessions().empty());
    EXPECT_EQ(answerCount(), 0);
}

// A child whose last answer lies far behind the other children's answers since.
TEST_F(Journal, TheExtentOfAChildFindsItsLastAnswerHoweverLongAgo) {
    {
        // The bulk writer fills the file in place of the store, as 5003 answers are needed. Its
        // finish() is checked, and the block closes it before the store opens the file.
        HistoryBulkWriter bulk(file());
        const auto early =
            bulk.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults(), 2);
        ASSERT_TRUE(early);
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(bulk.recordAnswer(JournalSamples::answer(*early, n)));
        }
        const auto later =
            bulk.beginSession(morning(60), SessionCause::Reset, DrillRanges::defaults(), 1);
        ASSERT_TRUE(later);
        for (int n = 0; n < 5000; ++n) {
            ASSERT_TRUE(bulk.recordAnswer(JournalSamples::answer(*later, 60 + n)));
        }
        const auto none =
            bulk.beginSession(morning(9000), SessionCause::Reset, DrillRanges::defaults(), 2);
        ASSERT_TRUE(none && bulk.finish());
    }
    HistoryStore store(file());
    // By child: sessions, the latest, its entries, any entries, the last entry's row.
    const std::map<int, HistoryStore::Extent> extents = {{2, {2, 3, 0, true, 3}},
                                                         {1, {1, 2, 5000, true, 5003}}};
    // Child 2 has the sessions 1 and 3. Its latest one is empty, yet it has entries, the last of
    // them in row 3. Child 1's 5000 answers take the rows 4 to 5003. Finding row 3 means looking
    // past all of those, so a search that stops after a while would miss it.
    for (const auto &[child, extent] : extents) {
        store.setChild(child);
        EXPECT_EQ(store.extent(), extent) << child;
    }
}

TEST_F(Journal, ThreadsUnpackingTheDigestHandOverEveryEntryOnce) {
    // More sessions than one thread is given at a time.
    {
        HistoryStore store(file());
        for (int s = 0; s < 700; ++s) {
            const auto session =
                store.beginSession(morning(3 * s), SessionCause::Reset, DrillRanges::defaults());
            ASSERT_TRUE(session);
            for (int n = 0; n < 2; ++n) {
                ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*session, 3 * s + n)),
                          Status::Ok);
            }
        }
    }
    HistoryStore store(file());
    const Period &all = periods[0];
    constexpr int parts = 3;
    // One list for each part, so that the threads never append to the same vector and no lock is
    // needed. The row id is kept beside the facts to order them later and to find duplicates.
    std::vector<std::vector<std::pair<std::int64_t, EntryFacts>>> taken(parts);
    store.takeEntryFacts(
        all.from, all.until,
        [&](const EntryFacts &facts, std::int64_t row, int part) {
            // at() checks the part number, so a part outside 0 to 2 throws where a plain index
            // would write beyond the lists.
            taken.at(static_cast<std::size_t>(part)).emplace_back(row, facts);
        },
        parts);
    EXPECT_EQ(store.status(), Status::Ok);
    std::vector<std::pair<std::int64_t, EntryFacts>> together;
    for (const auto &part : taken) {
        together.insert(together.end(), part.begin(), part.end());
    }
    // The parts arrive in no agreed order across threads. Sorting by time, and by row where times
    // are equal, brings back one order that can be compared with the period read.
    std::sort(together.begin(), together.end(), [](const auto &a, const auto &b) {
        return std::tie(a.second.atUtcMs, a.first) < std::tie(b.second.atUtcMs, b.first);
    });
    std::vector<EntryFacts> facts;
    std::set<std::int64_t> rows;
    for (const auto &[row, f] : together) {
        facts.push_back(f);
        rows.insert(row);
    }
    // 700 sessions with 2 answers each make 1400 rows. The set shows that none is missing, and the
    // comparison below that none was handed over twice, as a duplicate would make the list longer.
    EXPECT_EQ(rows.size(), 1400u);
    EXPECT_EQ(facts, rowByRow(store.entries(all.from, all.until)));
}

TEST_F(Journal, TheExtentFollowsTheSessionsAndTheLatestSessionsEntries) {
    HistoryStore store(file());
    // Works out the extent from the store's row reads and asks the file for the last row. It is
    // called again after each step, so an extent remembered from before a write would be found
    // out.
    const auto rowByRowExtent = [&] {
        const std::vector<JournalSession> sessions = store.sessions();
        HistoryStore::Extent extent{.sessions = sessions.size()};
        for (const JournalSession &s : sessions) {
            extent.anyEntries = extent.anyEntries || !store.entries(s.id).empty();
        }
        if (!sessions.empty()) {
            extent.latestSession = sessions.back().id;
            extent.latestEntries = store.entries(sessions.back().id).size();
        }
        extent.lastEntry = ask(QStringLiteral("SELECT max(id) FROM answers")).toLongLong();
        return extent;
    };
    // Checked before the first session, so the extent of an empty journal is the default value.
    // The check after the erase further down expects the same.
    EXPECT_EQ(store.extent(), HistoryStore::Extent{});
    const auto first =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    ASSERT_TRUE(first);
    EXPECT_EQ(store.extent(), rowByRowExtent());
    ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*first, 1)), Status::Ok);
    EXPECT_EQ(store.extent(), rowByRowExtent());
    EXPECT_TRUE(store.extent().anyEntries);
    const auto second =
        store.beginSession(morning(9), SessionCause::Reset, DrillRanges::defaults());
    ASSERT_TRUE(second);
    // An answer to the earlier session leaves the latest one's count as it was, and
    // moves the last row on.
    const HistoryStore::Extent beforeEarlierAnswer = store.extent();
    ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*first, 2)), Status::Ok);
    EXPECT_EQ(store.extent(), rowByRowExtent());
    EXPECT_EQ(store.extent().latestEntries, 0u);
    // The number of sessions, the latest one and its count of 0 are all unchanged, so the last row
    // alone tells that something was added. Without it, a caller comparing extents would miss an
    // answer written to an earlier session.
    EXPECT_NE(store.extent(), beforeEarlierAnswer);
    ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*second, 10)), Status::Ok);
    EXPECT_EQ(store.extent(), rowByRowExtent());
    // A refused answer leaves neither its row nor its facts.
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(42, 0)), Status::Failed);
    EXPECT_EQ(store.extent(), rowByRowExtent());
    EXPECT_EQ(store.sessionTallies(), talliesRowByRow(store));
    EXPECT_EQ(store.entryFacts(periods[0].from, periods[0].until).size(), 3u);

    ASSERT_EQ(store.erase(), Status::Ok);
    EXPECT_EQ(store.extent(), HistoryStore::Extent{});
    EXPECT_TRUE(store.sessionTallies().empty());
    EXPECT_TRUE(store.entryFacts(periods[0].from, periods[0].until).empty());
    // The ids start again after an erase: no stale facts come back with them.
    const auto again = store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults());
    ASSERT_TRUE(again);
    ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*again, 5)), Status::Ok);
    EXPECT_EQ(store.entryFacts(periods[0].from, periods[0].until),
              rowByRow(store.entries(periods[0].from, periods[0].until)));
    EXPECT_EQ(store.sessionTallies(), talliesRowByRow(store));
}

// ---- The file and its schema ----

TEST_F(Journal, TheDefaultFileIsMadeInTheDataFolderForItsOwnerOnly) {
    const QString expected = data.path() + QStringLiteral("/Abacuro/history.sqlite");
    ASSERT_EQ(HistoryStore::defaultFilePath(), expected);
    {
        HistoryStore store;
        ASSERT_EQ(store.status(), Status::Ok) << store.problem().toStdString();
        ASSERT_TRUE(
            store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults()));
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &info), 0);
    // The mask keeps the permission bits, with setuid, setgid and sticky, and drops the file type.
    // The comparison is exact, so any bit for group or others fails it, and so does a missing one
    // for the owner.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(
        ::stat(QFile::encodeName(data.path() + QStringLiteral("/Abacuro")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(Journal, AnEmptyFileIsMigratedToTheCurrentSchemaInWalMode) {
    {
        // A file of zero bytes is a valid empty database to SQLite. It is therefore filled in
        // place and reported as Ok, whereas a file with even one byte of something else is set
        // aside in a later test.
        QFile empty(file());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    {
        HistoryStore store(file());
        EXPECT_EQ(store.status(), Status::Ok);
        EXPECT_TRUE(store.canWrite());
    }
    EXPECT_EQ(ask(QStringLiteral("PRAGMA user_version")).toInt(), HistoryStore::schemaVersion);
    // The number is written out, so raising the schema version fails here until this test, and
    // with it the table list below, has been looked at again.
    EXPECT_EQ(HistoryStore::schemaVersion, 4);
    // The write-ahead mode is stored in the file itself, so the test's own connection sees the
    // mode that the store has set.
    EXPECT_EQ(ask(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // The names are compared as one sorted text, so a table too many fails as well as one too few.
    // This includes SQLite's internal sqlite_sequence, which appears once a table uses
    // AUTOINCREMENT.
    EXPECT_EQ(ask(QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM "
                                 "sqlite_schema WHERE type = 'table' ORDER BY name)"))
                  .toString(),
              QStringLiteral("answer_digests answers options problem_digests problems "
                             "range_changes sessions"));
}

// The second call opens the file that the first one left, adds a session of 2 answers to the one
// of 3 and must not make the tables anew: 5 answers in 2 sessions.
TEST_F(Journal, ReopeningKeepsTheSchemaAndTheAnswers) {
    fillWith(3);
    fillWith(2);
    EXPECT_EQ(answerCount(), 5);
    EXPECT_EQ(ask(QStringLiteral("PRAGMA user_version")).toInt(), HistoryStore::schemaVersion);
    EXPECT_EQ(HistoryStore(file()).sessions().size(), 2u);
}

// ---- Options, switching off, erasing ----

TEST_F(Journal, OptionsHaveTheirDefaultsAndPersist) {
    {
        HistoryStore store(file());
        EXPECT_TRUE(store.enabled());
        EXPECT_EQ(store.fluencyThresholdMs(), 3000);
        ASSERT_EQ(store.setFluencyThresholdMs(2500), Status::Ok);
        ASSERT_EQ(store.setEnabled(false), Status::Ok);
    }
    // A new store on the same file must find both values, so they were written to the file and not
    // just held by the first store.
    HistoryStore store(file());
    EXPECT_FALSE(store.enabled());
    EXPECT_EQ(store.fluencyThresholdMs(), 2500);
}

TEST_F(Journal, WhileSwitchedOffNothingIsWritten) {
    HistoryStore store(file());
    const auto session =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    ASSERT_TRUE(session);
    ASSERT_EQ(store.setEnabled(false), Status::Ok);

    // The session begun earlier is still valid, so the refusals below come from the switch alone.
    // Each kind of record is tried, since each has a call of its own that has to look at the
    // switch.
    EXPECT_FALSE(store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults()));
    EXPECT_EQ(store.status(), Status::SwitchedOff);
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_EQ(store.recordRangeChange({*session, morning(1), otherRanges}), Status::SwitchedOff);
    EXPECT_EQ(
        store.recordProblem({*session, morning(2), OpType::Add, 7, 5, 1, QStringLiteral("00.02")}),
        Status::SwitchedOff);
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(*session, 3)), Status::SwitchedOff);
    EXPECT_EQ(store.recordSolve({*session, morning(4), OpType::Add, OpType::Add, 7, 5, 12,
                                 QStringLiteral("00.04")}),
              Status::SwitchedOff);

    // Reading goes on while writing is off. The one session from before is still there and none of
    // the refused records has left a row.
    EXPECT_EQ(store.sessions().size(), 1u);
    EXPECT_TRUE(store.rangeChanges(*session).empty());
    EXPECT_TRUE(store.problems(*session).empty());
    EXPECT_TRUE(store.entries(*session).empty());

    // Switching on again is enough: the old session takes answers without a new one being begun.
    ASSERT_EQ(store.setEnabled(true), Status::Ok);
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(*session, 5)), Status::Ok);
}

TEST_F(Journal, EraseRemovesEverySessionButKeepsTheOptionsAndAUsableFile) {
    fillWith(4);
    HistoryStore store(file());
    ASSERT_EQ(store.setFluencyThresholdMs(2000), Status::Ok);
    const std::int64_t session = store.sessions().front().id;
    // Adds a problem and a range change, as fillWith writes only answers. Otherwise the sum over
    // the three tables below would be 0 for two of them whether the erase worked or not.
    ASSERT_EQ(
        store.recordProblem({session, morning(), OpType::Add, 7, 5, 1, QStringLiteral("00.00")}),
        Status::Ok);
    ASSERT_EQ(store.recordRangeChange({session, morning(), otherRanges}), Status::Ok);

    ASSERT_EQ(store.erase(), Status::Ok);
    EXPECT_TRUE(store.sessions().empty());
    EXPECT_TRUE(store.entries(session).empty());
    EXPECT_EQ(ask(QStringLiteral("SELECT (SELECT count(*) FROM problems) + (SELECT count(*) FROM "
                                 "range_changes) + (SELECT count(*) FROM answers)"))
                  .toInt(),
              0);
    EXPECT_EQ(store.fluencyThresholdMs(), 2000);

    // The same open store is used on, so the erase must leave tables that can be written. The
    // count of 1 shows that none of the four old answers is left.
    const auto again = store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults());
    ASSERT_TRUE(again);
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(*again, 0)), Status::Ok);
    EXPECT_EQ(answerCount(), 1);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

// ---- CSV ----

QByteArray exported(HistoryStore &store) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // GoogleTest's ASSERT macros work only in functions that return void, so EXPECT is used here.
    // After a failure the bytes written so far are still returned and compared by the caller.
    EXPECT_TRUE(store.exportCsv(buffer, &error)) << error.toStdString();
    return buffer.data();
}

TEST_F(Journal, CsvHasTheHeaderAndOneRowPerVerdictOldestFirst) {
    HistoryStore store(file());
    const auto session =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    ASSERT_TRUE(session);
    // Written newest first, to show the export orders by time.
    ASSERT_EQ(store.recordSolve({*session, morning(30), OpType::Minus, OpType::Minus, 3, 8, -5,
                                 QStringLiteral("00.30")}),
              Status::Ok);
    JudgedAnswer wrong = JournalSamples::answer(*session, 20);
    wrong.typed = QStringLiteral("007");
    wrong.verdict = Verdict::Wrong;
    wrong.tryNumber = 2;
    wrong.thinkMs = std::nullopt;
    wrong.op = OpType::Multi;
    ASSERT_EQ(store.recordAnswer(wrong), Status::Ok);
    JudgedAnswer empty = JournalSamples::answer(*session, 10);
    empty.typed = QString();
    empty.verdict = Verdict::Wrong;
    empty.thinkMs = std::nullopt;
    // The same instant in UTC. As text, 07:15:13 would sort before 08:15:03, but the row has to
    // come second, so the export must order by instant and not by the written time.
    empty.at = morning(10).toOffsetFromUtc(0);
    ASSERT_EQ(store.recordAnswer(empty), Status::Ok);
    ASSERT_EQ(store.recordAnswer(JournalSamples::answer(*session, 0)), Status::Ok);

    // An answer with nothing typed has "" in the typed column, while a solve has nothing at all
    // there, so a reader can tell the two apart. A missing think time is left empty too. The rows
    // end in a comma because the child column is last and no names were given.
    EXPECT_EQ(exported(store).toStdString(),
              "time,operation,num1,num2,typed,expected,verdict,try,think_ms,answer_ms,child\r\n"
              "2026-12-22T08:15:03+01:00,add,7,5,\"12\",12,correct,1,900,1400,\r\n"
              "2026-12-22T07:15:13+00:00,add,7,5,\"\",12,wrong,1,,1400,\r\n"
              "2026-12-22T08:15:23+01:00,multiply,7,5,\"007\",12,wrong,2,,1400,\r\n"
              "2026-12-22T08:15:33+01:00,subtract,3,8,,-5,solved,,,,\r\n");
}

TEST_F(Journal, AnExportThatCannotReadEveryRowKeepsWhatItReadAndSaysHowFarItGot) {
    constexpr int count = 3000;
    fillWith(count);
    QByteArray whole;
    {
        HistoryStore store(file());
        whole = exported(store);
    }
    // The whole export was taken before this, to have something to compare with, and its store is
    // closed again so that the damage goes into a file nobody holds open.
    ASSERT_TRUE(JournalDamage::breakAnswerPage(file()));

    HistoryStore store(file());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const HistoryStore::Export done = store.exportRows(buffer);
    EXPECT_EQ(done.result, HistoryStore::Export::Result::Partial);
    EXPECT_GT(done.rows, 0);
    // Neither none nor all: the damage must stop the export somewhere in the middle, or the test
    // would say nothing about a partial result.
    EXPECT_LT(done.rows, count);
    // The rows before the damage, as the whole export had them.
    EXPECT_EQ(buffer.data().count("\r\n"), done.rows + 1);
    EXPECT_TRUE(whole.startsWith(buffer.data()));
    EXPECT_TRUE(done.problem.contains(QStringLiteral("Rows written: %1.").arg(done.rows)))
        << done.problem.toStdString();
    QString error;
    // The plain export call has just true or false to give, so an incomplete file counts as a
    // failure there, with the same explanation as above.
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    EXPECT_FALSE(store.exportCsv(again, &error));
    EXPECT_EQ(error, done.problem);

    // A read of the same rows says that it could not read, not that an answer was lost.
    EXPECT_LT(store.entries(store.sessions().front().id).size(), std::size_t{count});
    EXPECT_EQ(store.status(), Status::Failed);
    EXPECT_TRUE(store.problem().contains(QStringLiteral("could not be read")))
        << store.problem().toStdString();
    EXPECT_FALSE(store.problem().contains(QStringLiteral("answer was not written")));
}

// The fields of RFC 4180 records, as a reader that follows it sees them.
std::vector<QStringList> readCsv(const QString &csv) {
    // Walks the text once with a single state, inside quotes or outside. A record is added only at
    // its CR LF, so a last line without one would be missing from the result, and a test that
    // counts records would notice.
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (quoted) {
            // Two quotes in a row inside a quoted field stand for one, and both are consumed. This
            // must be tested before the single quote, which ends the quoted part: "say ""12"""
            // becomes say "12".
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < csv.size() &&
                   csv[i + 1] == QLatin1Char('\n')) {
            // Reached only outside quotes, so the line break in "1\r\n2" stays part of its field
            // and does not start a new record.
            record << field;
            field.clear();
            records.push_back(record);
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

TEST_F(Journal, CsvTypedAnswersRoundTripThroughAnRfc4180Reader) {
    // Texts that the format has to protect: a comma, quotes, a line break, leading zeros, nothing
    // at all and a leading equals sign. They go through the typed field because it is free text.
    const std::vector<QString> typed = {QStringLiteral("007"),    QStringLiteral(""),
                                        QStringLiteral("1,2"),    QStringLiteral("say \"12\""),
                                        QStringLiteral("1\r\n2"), QStringLiteral("=1+1")};
    HistoryStore store(file());
    const auto session =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    ASSERT_TRUE(session);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        JudgedAnswer a = JournalSamples::answer(*session, static_cast<int>(i));
        a.typed = typed[i];
        ASSERT_EQ(store.recordAnswer(a), Status::Ok);
    }
    const std::vector<QStringList> records = readCsv(QString::fromUtf8(exported(store)));
    ASSERT_EQ(records.size(), typed.size() + 1);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // The header is record 0, so answer i is record i + 1. A text that broke out of its quotes
        // would change the number of fields or records before its own content is compared.
        ASSERT_EQ(records[i + 1].size(), 11) << typed[i].toStdString();
        EXPECT_EQ(records[i + 1][4].toStdString(), typed[i].toStdString());
    }
}

// The child's name from the map the caller gives, or nothing; and one child alone.
TEST_F(Journal, CsvNamesTheChildOfEachRowAndCanHoldOneChildAlone) {
    HistoryStore store(file());
    std::vector<std::int64_t> sessions;
    for (const int child : {1, 2, 3}) {
        const auto session = store.beginSession(morning(), SessionCause::ProgramStart,
                                                DrillRanges::defaults(), child);
        ASSERT_TRUE(session);
        sessions.push_back(*session);
    }
    // Interleaved in time: the n-th answer is the (n % 3)-th child's.
    for (int n = 0; n < 9; ++n) {
        ASSERT_EQ(store.recordAnswer(JournalSamples::answer(sessions[n % 3], n)), Status::Ok);
    }
    // Child 3 has sessions but no name here, child 4 a name but no sessions. The second name holds
    // a comma and quotes, so the child column needs the same quoting as the typed text.
    const std::map<int, QString> names = {{1, QStringLiteral("Ana")},
                                          {2, QStringLiteral("Li, \"Bo\"")},
                                          {4, QStringLiteral("Nobody's")}};
    const auto exportedWith = [&](const JournalStore::ExportChoice &choice) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const HistoryStore::Export done = store.exportRows(buffer, choice);
        EXPECT_EQ(done.result, HistoryStore::Export::Result::Whole) << done.problem.toStdString();
        return buffer.data();
    };
    const QByteArray every = exportedWith({.childNames = names, .child = std::nullopt});
    const QByteArray header =
        "time,operation,num1,num2,typed,expected,verdict,try,think_ms,answer_ms,child\r\n";
    EXPECT_TRUE(every.startsWith(header));
    EXPECT_TRUE(every.contains(",1400,Ana\r\n"));
    EXPECT_TRUE(every.contains(",1400,\"Li, \"\"Bo\"\"\"\r\n"));
    const std::vector<QStringList> records = readCsv(QString::fromUtf8(every));
    ASSERT_EQ(records.size(), 10u);
    for (int n = 0; n < 9; ++n) {
        const QStringList &record = records[static_cast<std::size_t>(n) + 1];
        ASSERT_EQ(record.size(), 11);
        // The answers go round the children by n % 3: child 1 for n = 0, 3 and 6, child 2 for 1, 4
        // and 7, and child 3 for the rest. Child 3 has no name in the map, so its column is empty
        // and the row is still exported.
        const QString expected = n % 3 == 0   ? QStringLiteral("Ana")
                                 : n % 3 == 1 ? names.at(2)
                                              : QString();
        EXPECT_EQ(record.last(), expected) << n;
        EXPECT_EQ(record.first(), JournalRows::isoWithOffset(morning(n), false)) << n;
    }

    const QByteArray second = exportedWith({.childNames = names, .child = 2});
    const std::vector<QStringList> own = readCsv(QString::fromUtf8(second));
    ASSERT_EQ(own.size(), 4u);
    EXPECT_TRUE(second.startsWith(header));
    for (std::size_t i = 1; i < own.size(); ++i) {
        EXPECT_EQ(own[i].last(), names.at(2));
        // The n-th record of child 2 is the same row as in the full export: i = 1, 2 and 3 match
        // the records 2, 5 and 8, where record 0 is the header.
        EXPECT_EQ(own[i], records[3 * (i - 1) + 2]);
    }
    // A child the file has no session of: the header alone.
    EXPECT_EQ(exportedWith({.childNames = names, .child = 4}), header);
    // Without names, as an installation without children: the column is empty.
    const QByteArray unnamed = exportedWith({});
    EXPECT_EQ(readCsv(QString::fromUtf8(unnamed)).size(), 10u);
    EXPECT_FALSE(unnamed.contains("Ana"));
    EXPECT_TRUE(unnamed.contains(",1400,\r\n"));
}

// ---- Failures ----

TEST_F(Journal, AnAnswerToAnUnknownSessionIsRefusedWithAReason) {
    // The file is valid and empty, so the refusal comes from the missing session alone. The count
    // shows that no orphaned answer was written along with the error.
    HistoryStore store(file());
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(42, 0)), Status::Failed);
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_EQ(answerCount(), 0);
}

TEST_F(Journal, AFailureIsToldInWordsThatFitWhatWasBeingDone) {
    fillWith(1);
    HistoryStore store(file());
    const std::int64_t session = store.sessions().front().id;
    // A call that is bound to fail while the journal is locked, with the words its message must
    // hold. The calls capture the store, so they run later, once the lock has been taken.
    struct Case {
        const char *name;
        std::function<Status()> call;
        const char *words;
    };
    const std::vector<Case> cases = {
        {"an answer", [&] { return store.recordAnswer(JournalSamples::answer(session, 9)); },
         "the last answer was not written down"},
        {"a session begun",
         [&] {
             // beginSession returns an optional id and not a status, so the reason is fetched from
             // the store afterwards.
             store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults());
             return store.status();
         },
         "a new session could not be begun"},
        {"a switch of the journal", [&] { return store.setEnabled(false); },
         "the change was not saved"},
    };
    // Another program holds the journal's write lock for longer than the store waits.
    {
        QSqlDatabase lock =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
        lock.setDatabaseName(file());
        ASSERT_TRUE(lock.open());
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. In write-ahead mode readers go on meanwhile, but each write below waits
        // until the store gives up, so this test takes as long as all those waits together.
        ASSERT_TRUE(QSqlQuery(lock).exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (const Case &c : cases) {
            EXPECT_EQ(c.call(), Status::Busy) << c.name;
            const QString problem = store.problem();
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.words)))
                << c.name << ": " << problem.toStdString();
            for (const Case &other : cases) {
                // Compares the texts and not the pointers. A message must hold its own words and
                // none of the other cases', so one general sentence for all failures would not
                // pass.
                if (std::string_view(other.words) != c.words) {
                    EXPECT_FALSE(problem.contains(QString::fromLatin1(other.words))) << c.name;
                }
            }
        }
        QSqlQuery(lock).exec(QStringLiteral("ROLLBACK"));
        lock.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    // The failed switch must not linger in the store's memory: it still says on, as the file does.
    // The session that could not be begun is not there either.
    EXPECT_TRUE(store.enabled());
    EXPECT_EQ(store.sessions().size(), 1u);
}

TEST_F(Journal, AFolderWhereTheFileShouldBeIsReportedAndNothingIsWritten) {
    // A folder is made at the very path of the journal, so the file can be neither opened nor
    // created. The store object must still answer each call, with the same reason or an empty
    // result.
    ASSERT_TRUE(QDir().mkdir(file()));
    HistoryStore store(file());
    EXPECT_EQ(store.status(), Status::FolderInTheWay);
    EXPECT_TRUE(store.problem().contains(QStringLiteral("folder")));
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults()));
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(1, 0)), Status::FolderInTheWay);
    EXPECT_EQ(store.setEnabled(false), Status::FolderInTheWay);
    EXPECT_TRUE(store.sessions().empty());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(store.exportCsv(out, &error));
    EXPECT_FALSE(error.isEmpty());
    // Nothing else may appear: no side file, and no copy set aside. Unlike a damaged file, the
    // folder is left where it stands.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("history.sqlite")});
    EXPECT_TRUE(QDir(file()).isEmpty());
}

TEST_F(Journal, AFileThatIsNoDatabaseIsSetAsideWithTheTimeInItsNameAndAFreshOneMade) {
    const QByteArray shoppingList = "Milk, bread and two apples.\nThis is no database at all.\n";
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(shoppingList);
    }
    HistoryStore store(file());
    EXPECT_EQ(store.status(), Status::SetAside);
    EXPECT_TRUE(store.canWrite());
    // The stamp has the date with dashes and the time as six digits without colons, and the $
    // means that nothing follows it. A later test finds such files by the ".damaged-" part.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("/history\\.sqlite\\.damaged-\\d{4}-\\d\\d-\\d\\dT\\d{6}$"))
                    .match(store.setAsidePath())
                    .hasMatch())
        << store.setAsidePath().toStdString();
    EXPECT_TRUE(store.problem().contains(store.setAsidePath()));
    QFile aside(store.setAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), shoppingList);

    const auto session =
        store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    ASSERT_TRUE(session);
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(*session, 0)), Status::Ok);
    EXPECT_EQ(answerCount(), 1);
    // The new journal is an ordinary one from then on. SetAside is reported by the store that
    // moved the file away, not by those that open the path afterwards.
    EXPECT_EQ(HistoryStore(file()).status(), Status::Ok);
}

// What stands at the journal's path and is no usable journal.
struct NotAJournalCase {
    const char *name;
    qint64 truncatedTo; // a real journal cut to this many bytes; 0: the sql instead
    const char *sql;    // run on an empty SQLite file of another program
};

// SQLite's file header is 100 bytes long, so the lengths run from a single byte past its end into
// the first pages. 3 * 4096 - 17 is 12271, which is 17 bytes short of the third page's end. The
// last case has version 7, above the store's 4, so going by the number alone would take it for a
// journal of a newer schema.
const NotAJournalCase notAJournalCases[] = {
    {"one byte of a journal", 1, ""},
    {"a journal cut within its header", 24, ""},
    {"a journal cut at the header's end", 63, ""},
    {"a journal cut to 64 bytes", 64, ""},
    {"a journal cut to 95 bytes", 95, ""},
    {"a journal cut to its whole header", 100, ""},
    {"a journal cut within its first page", 3000, ""},
    {"a journal cut within its third page", 3 * 4096 - 17, ""},
    {"a database of another program", 0,
     "CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('apple pie')"},
    {"a database of another program with a version of its own", 0,
     "CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('apple pie'); "
     "PRAGMA user_version = 7"},
};

TEST_F(Journal, AnythingElseAtThePathIsSetAsideUntouchedAndAFreshJournalBegun) {
    for (const NotAJournalCase &c : notAJournalCases) {
        // All cases share the folder of this one test. The files from the round before must go, or
        // the count of files set aside would grow with each case.
        for (const QString &name : folderEntries()) {
            QFile::remove(data.filePath(name));
        }
        if (c.truncatedTo > 0) {
            fillWith(20);
            ASSERT_TRUE(QFile::resize(file(), c.truncatedTo)) << c.name;
        } else {
            // The test's own connection creates the foreign database, as no store has touched the
            // path in this round.
            for (const QString &statement : QString::fromLatin1(c.sql).split(QLatin1Char(';'))) {
                ask(statement);
            }
        }
        // Taken before the store sees the file, so a change made while the store tries to open it
        // would show in the hash of the file set aside.
        const QByteArray before = hash(file());
        {
            HistoryStore store(file());
            EXPECT_EQ(store.status(), Status::SetAside) << c.name;
            EXPECT_TRUE(store.canWrite()) << c.name;
            EXPECT_EQ(hash(store.setAsidePath()), before) << c.name;
            const auto session =
                store.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
            ASSERT_TRUE(session) << c.name;
            EXPECT_EQ(store.recordAnswer(JournalSamples::answer(*session, 0)), Status::Ok)
                << c.name;
        }
        EXPECT_EQ(answerCount(), 1) << c.name;
        EXPECT_EQ(HistoryStore(file()).status(), Status::Ok) << c.name;
        // Two files: the new journal and the one set aside, never changed (not even
        // to the write-ahead mode) and never given the journal's tables.
        QStringList kept = folderEntries().filter(QStringLiteral(".damaged-"));
        ASSERT_EQ(kept.size(), 1) << c.name;
        EXPECT_EQ(hash(data.filePath(kept.front())), before) << c.name;
    }
}

TEST_F(Journal, ANewerSchemaIsReadButNeverChanged) {
    fillWith(2);
    const int newer = HistoryStore::schemaVersion + 1;
    ASSERT_TRUE(ask(QStringLiteral("PRAGMA user_version = %1").arg(newer)).isNull());
    ASSERT_EQ(ask(QStringLiteral("PRAGMA user_version")).toInt(), newer);
    // A clean close has put everything into the file itself.
    ASSERT_FALSE(QFileInfo::exists(file() + QStringLiteral("-wal")));
    // The hash covers the main file alone. Content still waiting in a write-ahead log would be
    // missed, which is why its absence is checked first.
    const QByteArray before = hash(file());

    {
        HistoryStore store(file());
        EXPECT_EQ(store.status(), Status::NewerSchema);
        EXPECT_FALSE(store.problem().isEmpty());
        EXPECT_TRUE(store.isOpen());
        EXPECT_FALSE(store.canWrite());
        // Reading must still work, or a user who goes back to an older program would seem to have
        // lost the journal.
        ASSERT_EQ(store.sessions().size(), 1u);
        EXPECT_EQ(store.entries(store.sessions().front().id).size(), 2u);
        EXPECT_FALSE(store.beginSession(morning(), SessionCause::Reset, DrillRanges::defaults()));
        EXPECT_EQ(store.status(), Status::NewerSchema);
        EXPECT_EQ(store.recordAnswer(JournalSamples::answer(1, 5)), Status::NewerSchema);
        EXPECT_EQ(store.setFluencyThresholdMs(1000), Status::NewerSchema);
        EXPECT_EQ(store.erase(), Status::NewerSchema);
    }
    // None of the refused calls, nor opening and closing, may touch a single byte. A switch of the
    // journal mode or a lowered version number would show here.
    EXPECT_EQ(hash(file()), before);
    EXPECT_EQ(ask(QStringLiteral("PRAGMA user_version")).toInt(), newer);
}

QString driver() {
    // The path comes from the build as a string literal macro, so this does not compile unless the
    // build defines it. The driver is a separate program because a process that is capped or
    // killed cannot be the one that runs the tests.
    return QStringLiteral(HISTORY_WRITER_DRIVER);
}

struct ChildRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    QString output;
};

ChildRun run(const QString &program, const QStringList &args) {
    QProcess p;
    // Errors of the driver go straight to the test's own error output, while its standard output
    // is captured for the caller to compare.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // Waits two minutes at most. A program that never started prints nothing, so the callers
    // compare the printed line or the journal as well as the exit code.
    p.waitForFinished(120000);
    return {p.exitCode(), p.exitStatus(), QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

TEST_F(Journal, AReadOnlyFileIsReadButNeverWritten) {
    // Permissions do not stop root: the check runs as an unprivileged user.
    const UnprivilegedRun user(driver());
    if (!user.unavailable().isEmpty()) {
        GTEST_SKIP() << user.unavailable().toStdString();
    }
    // The journal goes into the unprivileged user's folder and not the fixture's, since a
    // QTemporaryDir is open to its owner alone and another user could not enter it. The checks
    // themselves are made in the driver, and the exit code carries their outcome.
    const QString folder = user.folder() + QStringLiteral("/journal");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(user.giveToUser(folder));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    user.prepare(p, {QStringLiteral("read-only"), folder});
    p.start();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << "see the driver's message above";
}

TEST_F(Journal, AReadOnlyFileLeavesNoSideFileInTheWayOfItsWriterOnceWritable) {
    const UnprivilegedRun user(driver());
    if (!user.unavailable().isEmpty()) {
        GTEST_SKIP() << user.unavailable().toStdString();
    }
    const QString folder = user.folder() + QStringLiteral("/journal");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(user.giveToUser(folder));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    user.prepare(p, {QStringLiteral("side-files"), folder});
    p.start();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << "see the driver's message above";
    // The other program's side files were there to be mended.
    EXPECT_EQ(p.readAllStandardOutput().trimmed().toStdString(),
              "side files of another program mended");
}

TEST_F(Journal, AFullDiskIsReportedAndLosesNothingAlreadyWritten) {
    fillWith(5);
    // The driver is asked for far more answers than fit under a file size limit of 65536 bytes, so
    // it must run into the limit. The five answers written beforehand are the ones that must not
    // be lost.
    const ChildRun result =
        run(driver(), {QStringLiteral("write"), file(), QStringLiteral("100000"),
                       QStringLiteral("limit"), QStringLiteral("65536")});
    ASSERT_EQ(result.exitCode, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^written (\\d+) status (\\d+)$")).match(result.output);
    ASSERT_TRUE(m.hasMatch()) << result.output.toStdString();
    // The driver prints its last status as a number, which is compared with the same enum here.
    // Both programs must therefore be built from the same declaration.
    EXPECT_EQ(m.captured(2).toInt(), static_cast<int>(Status::DiskFull));
    const int written = m.captured(1).toInt();
    EXPECT_LT(written, 100000);

    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    // Exact in both directions: each answer the driver counted as written is in the file, and the
    // one that failed left nothing behind.
    EXPECT_EQ(answerCount(), 5 + written);
    HistoryStore store(file());
    EXPECT_EQ(store.status(), Status::Ok);
    // Without the limit the same file takes answers again, in session 1, which was begun before
    // the disk was full.
    EXPECT_EQ(store.recordAnswer(JournalSamples::answer(1, 0)), Status::Ok);
}

TEST_F(Journal, UnderAFileSizeCapTheLogIsFoldedIntoTheFileUntilTheFileMeetsTheCap) {
    constexpr qint64 cap = 150000;
    const ChildRun result =
        run(driver(), {QStringLiteral("write"), file(), QStringLiteral("100000"),
                       QStringLiteral("limit"), QString::number(cap)});
    ASSERT_EQ(result.exitCode, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^written (\\d+) status (\\d+)$")).match(result.output);
    ASSERT_TRUE(m.hasMatch()) << result.output.toStdString();
    EXPECT_EQ(m.captured(2).toInt(), static_cast<int>(Status::DiskFull));
    // The write-ahead log alone meets the cap after a few answers; folded into the
    // file, it leaves room until the file itself is as large as the cap lets it be.
    EXPECT_GT(QFileInfo(file()).size(), cap - 4 * 4096);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
    EXPECT_EQ(answerCount(), m.captured(1).toInt());
}

TEST_F(Journal, TwoStoresWritingAtOnceBothKeepAllTheirAnswers) {
    // Neither finds the file: they also race to make it and its tables.
    constexpr int each = 300;
    QProcess first;
    QProcess second;
    const QStringList args{QStringLiteral("write"), file(), QString::number(each)};
    // Both are started before either is waited for, so they overlap. Waiting for the first one
    // before starting the second would take the race away.
    first.start(driver(), args);
    second.start(driver(), args);
    ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
    EXPECT_EQ(answerCount(), 2 * each);
    // Each writer began a session of its own and all its answers went there, so there are two
    // sessions with 600 answers between them.
    EXPECT_EQ(ask(QStringLiteral("SELECT count(DISTINCT session) FROM answers")).toInt(), 2);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

TEST_F(Journal, AKilledWriterLosesNoCommittedAnswer) {
    constexpr int count = 40;
    const ChildRun result = run(driver(), {QStringLiteral("write"), file(), QString::number(count),
                                           QStringLiteral("kill")});
    // CrashExit means that the process was ended by a signal. It had no chance to close its store,
    // which is the point of the test. The printed line shows that all 40 answers had been reported
    // as written by then.
    ASSERT_EQ(result.exitStatus, QProcess::CrashExit);
    ASSERT_EQ(result.output, QStringLiteral("written %1 status 0").arg(count));
    // The write-ahead log was never checkpointed: the answers are only in it.
    EXPECT_TRUE(QFileInfo::exists(file() + QStringLiteral("-wal")));
    // This must come after the check for the log: the test's connection is the last one on the
    // file, and closing it folds the log in and removes it.
    EXPECT_EQ(answerCount(), count);
    EXPECT_EQ(integrity(), QStringLiteral("ok"));
}

} // namespace

int main(int argc, char **argv) {
    // The application object comes first, since Qt loads its SQL drivers as plugins through it.
    // The name is set before any test runs because Qt names an application's data folder by it,
    // and the default path is checked against such a folder.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(historyApplicationName);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
