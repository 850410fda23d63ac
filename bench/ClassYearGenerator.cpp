/*
 * Fills a generated school year of sessions, problems and answers into the server, with several
 * connections loading at once. write() starts one thread for each connection, and each thread
 * takes every so-many-th child and sends the three tables one after the other through a
 * CopyStream. The rows are not kept between tables: a child's year is played again from the same
 * seed, so the passes must draw the same random numbers for the tables to agree. Threads share
 * just the read-only shape; each reports in its own Part, added up after the joins.
 */
#include "ClassYearGenerator.h"

#include "JournalCodes.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QDateTime>
#include <QTimeZone>

namespace {

// A block is sent once it has grown to 1 MiB, which keeps memory small without a call for every
// row.
constexpr std::size_t flushBytes = 1 << 20;
constexpr int offsetSeconds = 3600; // the children's computers keep Central European time

// The rows of one table as COPY's text format, sent a block at a time.
class CopyStream {
public:
    // The COPY starts here; ok is true only if the server is now waiting for rows. Otherwise the
    // error text is kept and flush() sends nothing.
    CopyStream(PGconn *conn, const char *sql) : conn(conn) {
        PGresult *started = PQexec(conn, sql);
        ok = PQresultStatus(started) == PGRES_COPY_IN;
        if (!ok) {
            problem = PQerrorMessage(conn);
        }
        PQclear(started);
    }
    // Hands out the whole unsent block; callers append complete rows, each ending in a newline.
    std::string &line() { return block; }
    // With last false this sends nothing until the block is full; with last true it sends the rest
    // and ends the COPY. After a failure it does no more than return false.
    bool flush(bool last) {
        if (ok && (last || block.size() >= flushBytes)) {
            ok = PQputCopyData(conn, block.data(), static_cast<int>(block.size())) == 1;
            block.clear();
        }
        if (ok && last) {
            ok = PQputCopyEnd(conn, nullptr) == 1;
            // Whether the server took the rows shows only in this result, not in the calls that
            // sent them. The loop below then reads until null, which libpq requires before the
            // connection can take the next table's COPY.
            PGresult *result = PQgetResult(conn);
            ok = PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
            while ((result = PQgetResult(conn)) != nullptr) {
                PQclear(result);
            }
        }
        // Keeps the first message, so a later call cannot replace the cause.
        if (!ok && problem.empty()) {
            problem = PQerrorMessage(conn);
        }
        return ok;
    }
    bool ok = false;
    std::string problem;

private:
    PGconn *conn;
    std::string block;
};

// Makes a string because std::string has no + for a string_view.
std::string code(std::string_view c) {
    return std::string(c);
}

// "2026-03-02 17:00:04.250+01", the child's local time.
std::string stamp(std::int64_t utcMs) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone(offsetSeconds));
    // The +01 is fixed text and must agree with offsetSeconds; changing one alone would shift the
    // stored times.
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz+01")).toStdString();
}

std::string clockText(std::int64_t ms) {
    // Cuts to whole seconds: 125000 ms becomes 02.05, minutes before seconds.
    const std::int64_t s = ms / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld.%02lld", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
    return text;
}

// The school days up to the last, oldest first: no weekends.
std::vector<QDate> schoolDays(const ClassYearGenerator::Shape &shape) {
    std::vector<QDate> days;
    // Walks back from the last day until enough weekdays are found, then turns the list round.
    // Three days up to a Monday are Thursday, Friday and Monday.
    for (QDate day = shape.lastDay; static_cast<int>(days.size()) < shape.days;
         day = day.addDays(-1)) {
        if (day.dayOfWeek() < Qt::Saturday) {
            days.push_back(day);
        }
    }
    std::reverse(days.begin(), days.end());
    return days;
}

struct Part {
    ClassYearGenerator::Written written;
    std::string problem;
};

// Writes the rows of the children first, first + step, … on one connection.
void writeChildren(const ClassYearGenerator::Shape &shape, int first, int step, Part *part) {
    PGconn *conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        part->problem = PQerrorMessage(conn);
        // libpq wants PQfinish even after a failed connection, to free the object.
        PQfinish(conn);
        return;
    }
    // Commits no longer wait for the disk. A server crash could lose the latest rows, but the seed
    // can make them again.
    PQclear(PQexec(conn, "SET synchronous_commit = off"));
    const std::vector<QDate> days = schoolDays(shape);
    // Three tables at once: each COPY runs alone on a connection, so the rows are made
    // three times from the same seed, one table each pass.
    const char *const copies[] = {
        "COPY abacuro.sessions (login, computer, local_child, local_id, started_at, "
        "started_offset_s, cause, add_low, add_high, minus_low, minus_high, multi_low, "
        "multi_high) FROM STDIN",
        "COPY abacuro.problems (login, computer, local_child, local_id, local_session, at, "
        "at_offset_s, operation, num1, num2, prob_count, clock) FROM STDIN",
        "COPY abacuro.answers (login, computer, local_child, local_id, local_session, at, "
        "at_offset_s, operation, drawn_as, num1, num2, typed, expected, verdict, try, clock, "
        "think_ms, answer_ms) FROM STDIN"};
    // A table that fails ends the passes, as its message is then in the part.
    for (int table = 0; table < 3 && part->problem.empty(); ++table) {
        CopyStream copy(conn, copies[table]);
        for (int child = first; child < shape.children && copy.ok; child += step) {
            // Seeded by child and not by thread, so the number of connections does not change the
            // rows. The factor keeps neighbouring seeds apart: seed 1 and child 5 give 1000008,
            // which seed 2 does not reach with any child.
            std::mt19937_64 dice(shape.seed * 1000003 + static_cast<std::uint64_t>(child));
            const auto chance = [&dice](double p) {
                return std::uniform_real_distribution<double>(0, 1)(dice) < p;
            };
            const auto between = [&dice](int low, int high) {
                return std::uniform_int_distribution<int>(low, high)(dice);
            };
            // Each child is a little quicker or slower than the others.
            const double pace =
                1800.0 + 1200.0 * std::uniform_real_distribution<double>(0, 1)(dice);
            const std::string login = ClassYearGenerator::childLogin(child).toStdString();
            char computer[40];
            std::snprintf(computer, sizeof computer, "00000000-0000-4000-8000-%012x", child);
            // Numbers the problems in one pass and the answers in another, and runs on from day to
            // day, so an id does not come back within a child's table.
            std::int64_t localId = 0;
            std::int64_t session = 0;
            for (const QDate &day : days) {
                ++session;
                // The minute is drawn in all three passes, though only the first writes the
                // session. A draw made for one table alone would put the others out of step.
                const std::int64_t startMs =
                    QDateTime(day, QTime(17, between(0, 59)), QTimeZone(offsetSeconds))
                        .toMSecsSinceEpoch();
                std::string &out = copy.line();
                if (table == 0) {
                    // The values must stand in the order of the columns in the COPY statement,
                    // split by tabs.
                    out += login + '\t' + computer + "\t1\t" + std::to_string(session) + '\t' +
                           stamp(startMs) + '\t' + std::to_string(offsetSeconds) +
                           "\tstart\t1\t12\t1\t20\t1\t12\n";
                }
                // Two clocks: wallMs stamps the rows and includes the pauses between answers,
                // while drillMs adds up answering time alone.
                std::int64_t wallMs = startMs + 1000;
                std::int64_t drillMs = 0;
                int probCount = 0;
                bool needDraw = true;
                OpType op = OpType::Add;
                int num1 = 0;
                int num2 = 0;
                int tries = 0;
                for (int a = 0; a < shape.answers; ++a) {
                    if (needDraw) {
                        const double r = std::uniform_real_distribution<double>(0, 1)(dice);
                        // Half the problems are additions, 35% multiplications and 15%
                        // subtractions.
                        op = r < 0.5 ? OpType::Add : r < 0.85 ? OpType::Multi : OpType::Minus;
                        num1 = between(1, op == OpType::Minus ? 20 : 12);
                        // For a subtraction the second number is at most the first, so the result
                        // does not fall below zero.
                        num2 = between(1, op == OpType::Minus ? num1 : 12);
                        ++probCount;
                        tries = 0;
                        needDraw = false;
                        if (table == 1) {
                            out += login + '\t' + computer + "\t1\t" + std::to_string(++localId) +
                                   '\t' + std::to_string(session) + '\t' + stamp(wallMs) + '\t' +
                                   std::to_string(offsetSeconds) + '\t' + code(operationCode(op)) +
                                   '\t' + std::to_string(num1) + '\t' + std::to_string(num2) +
                                   '\t' + std::to_string(probCount) + '\t' + clockText(drillMs) +
                                   '\n';
                        }
                    }
                    const int expected = op == OpType::Add     ? num1 + num2
                                         : op == OpType::Multi ? num1 * num2
                                                               : num1 - num2;
                    // The median is the child's pace, 1.3 times as long for multiplication: a pace
                    // of 2000 ms gives 2600. The long tail is upwards, and nothing goes below 300
                    // ms.
                    const std::int64_t answerMs = std::max<std::int64_t>(
                        300, std::llround(std::lognormal_distribution<double>(
                                 std::log(pace * (op == OpType::Multi ? 1.3 : 1.0)), 0.5)(dice)));
                    wallMs += answerMs;
                    drillMs += answerMs;
                    ++tries;
                    // A solve can come from the second try on, so at least one wrong answer
                    // precedes it.
                    const bool solve = tries >= 2 && chance(0.3);
                    const bool correct = !solve && chance(0.86);
                    if (table == 2) {
                        out += login + '\t' + computer + "\t1\t" + std::to_string(++localId) +
                               '\t' + std::to_string(session) + '\t' + stamp(wallMs) + '\t' +
                               std::to_string(offsetSeconds) + '\t' + code(operationCode(op)) +
                               '\t' + code(operationCode(op)) + '\t' + std::to_string(num1) + '\t' +
                               std::to_string(num2) + '\t';
                        if (solve) {
                            // \N is COPY's null: a solve has no typed number, try or times.
                            out += "\\N\t" + std::to_string(expected) + '\t' + code(solvedCode) +
                                   "\t\\N\t" + clockText(drillMs) + "\t\\N\t\\N\n";
                        } else {
                            // A wrong answer is one too high, and thinking takes two thirds of the
                            // time: 1000 of 1500 ms.
                            out += std::to_string(correct ? expected : expected + 1) + '\t' +
                                   std::to_string(expected) + '\t' +
                                   code(correct ? correctCode : wrongCode) + '\t' +
                                   std::to_string(tries) + '\t' + clockText(drillMs) + '\t' +
                                   std::to_string(answerMs * 2 / 3) + '\t' +
                                   std::to_string(answerMs) + '\n';
                        }
                    }
                    // After a wrong answer the same problem stays for the next try. One still open
                    // at the end of the day is dropped.
                    needDraw = solve || correct;
                    wallMs += 400;
                }
                if (table == 0) {
                    ++part->written.sessions;
                } else if (table == 1) {
                    part->written.problems += probCount;
                } else {
                    part->written.answers += shape.answers;
                }
                // Asked once a day, so a block exceeds the limit by at most one day's rows.
                copy.flush(false);
            }
        }
        if (!copy.flush(true)) {
            part->problem = copy.problem;
        }
    }
    PQfinish(conn);
}

} // namespace

QString ClassYearGenerator::childLogin(int n) {
    return QStringLiteral("bench_child_%1").arg(n, 4, 10, QLatin1Char('0'));
}

bool ClassYearGenerator::write(const Shape &shape, Written *written, QString *problem) {
    // No more connections than children, so no thread is without work, and at least one.
    const int connections = std::max(1, std::min(shape.connections, shape.children));
    std::vector<Part> parts(static_cast<std::size_t>(connections));
    std::vector<std::thread> threads;
    for (int i = 0; i < connections; ++i) {
        // std::thread copies its arguments, hence the cref. The shape and the parts outlive the
        // threads, which are joined below, and parts is not resized while they hold pointers into
        // it.
        threads.emplace_back(writeChildren, std::cref(shape), i, connections,
                             &parts[static_cast<std::size_t>(i)]);
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    *written = {};
    for (const Part &part : parts) {
        // The first failed part gives the message. Tables that other connections finished loading
        // stay in the database.
        if (!part.problem.empty()) {
            *problem = QString::fromStdString(part.problem);
            return false;
        }
        written->sessions += part.written.sessions;
        written->problems += part.written.problems;
        written->answers += part.written.answers;
    }
    return true;
}
