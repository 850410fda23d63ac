// Writes a generated practice history into a new journal file, for the progress
// window's benchmarks: three years of sessions with realistic spreads of
// operations, operands, mistakes and times, the same file for the same seed.
// Run: <build>/bench/bench_history_generator FILE [--answers N] [--seed S] [--end YYYY-MM-DD]
// [--plan] (the first child practises by plan over every fact)
#include "Dice.h"
#include "DrillTexts.h"
#include "HistoryBulkWriter.h"
#include "HistoryStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimeZone>

namespace {

// With 1096 days, generate counts d from 0 to 1095 and starts 1095 days before the last one: an
// end of 2026-12-21 gives a first day of 2023-12-22.
constexpr int days = 3 * 365 + 1;
// A target for splitting a day, not a hard floor: a day that has fewer answers, or a remainder
// after a full session, still gets a smaller session.
constexpr int fewestAnswersPerSession = 10;
constexpr int mostAnswersPerSession = 60;
// A wrong answer on this try ends the problem, by a Solve or a Go.
constexpr int mostTries = 3;
constexpr std::int64_t msPerSecond = 1000;
constexpr std::int64_t msPerMinute = 60 * msPerSecond;
constexpr std::int64_t msPerHour = 60 * msPerMinute;
// Sessions start between 07:00 and 21:00 local time.
constexpr std::int64_t firstStartMs = 7 * msPerHour;
// The day's sessions share this span in equal slots.
constexpr std::int64_t practiceDayMs = 14 * msPerHour;

// How far the child has come: 0 on the first day, 1 on the last.
using Progress = double;

// The weights belong to the entries of `operations` in that array's order, so reordering it
// changes the generated mix. They go from 0.55, 0.25, 0.20 on the first day to 0.20, 0.25, 0.55 on
// the last.
OpType operationFor(Progress p, Dice &dice) {
    return operations[dice.pick({0.55 - 0.35 * p, 0.25, 0.20 + 0.35 * p})];
}

// Mostly 1..12; now and then up to 20, 99 or 999, more often as the child grows.
std::int16_t upperBoundFor(Progress p, Dice &dice) {
    // One weight for each bound, in the same order: 0.80, 0.10, 0.07, 0.03 at p = 0 and 0.65,
    // 0.10, 0.17, 0.08 at p = 1. A new bound needs a weight of its own.
    constexpr std::int16_t bounds[] = {12, 20, 99, 999};
    return bounds[dice.pick({0.80 - 0.15 * p, 0.10, 0.07 + 0.10 * p, 0.03 + 0.05 * p})];
}

DrillRanges rangesFor(Progress p, Dice &dice) {
    // The initializers run from top to bottom, so the dice are drawn in a fixed order; moving them
    // changes the history a seed gives.
    return {.addHigh = upperBoundFor(p, dice),
            .addLow = 1,
            .minusHigh = upperBoundFor(p, dice),
            .minusLow = 1,
            // Times tables stay small far longer.
            .multiHigh = dice.chance(0.9) ? std::int16_t{12} : upperBoundFor(p, dice),
            .multiLow = 1};
}

int digitCount(std::int32_t n) {
    int count = 1;
    // The sign is not counted, and 0 has one digit.
    for (n = std::abs(n); n >= 10; n /= 10) {
        ++count;
    }
    return count;
}

// 1 for facts within the tables, more for bigger operands and for multiplication.
double difficultyOf(OpType op, std::int16_t num1, std::int16_t num2) {
    // The larger operand decides. 12 times 9 counts as a table fact despite its two digits and
    // gives 1.2, 45 + 7 gives 1.8, and 120 times 3 gives 3.0 * 1.2 = 3.6.
    const int digits = std::max(digitCount(num1), digitCount(num2));
    return (digits == 1 || std::max(num1, num2) <= 12 ? 1.0
            : digits == 2                             ? 1.8
                                                      : 3.0) *
           (op == OpType::Multi ? 1.2 : 1.0);
}

// A near miss: off by one or two, or by ten, never below zero and never right.
std::int32_t wrongAnswerTo(std::int32_t expected, Dice &dice) {
    // The bounds of the draw below must match this list's indexes, 0 to 5.
    constexpr int misses[] = {-10, -2, -1, 1, 2, 10};
    std::int32_t typed = expected + misses[dice.between(0, 5)];
    // An expected 5 with a miss of -10 would be -5 and becomes 6 instead.
    if (typed < 0 || typed == expected) {
        typed = expected + 1;
    }
    return typed;
}

// The days of practice, weighted: none in holidays and on skipped days,
// weekends heavier than school days.
std::vector<double> dayWeights(const QDate &first, Dice &dice) {
    // Indexed by the day's distance from `first`. A day without practice keeps the 0 that generate
    // skips by.
    std::vector<double> weights(days, 0.0);
    for (int d = 0; d < days; ++d) {
        if (dice.chance(1.0 / 120)) {
            // The loop's own ++d still follows, so a draw of 3 leaves four days empty, this one
            // included. A holiday may run past the end; the loop condition then stops.
            d += dice.between(3, 14); // a holiday away from the computer
            continue;
        }
        const bool weekend = first.addDays(d).dayOfWeek() >= Qt::Saturday;
        // A practised day weighs 0.6 to 1.4, at a weekend 0.96 to 2.24, so it can't be mistaken
        // for an empty one.
        if (dice.chance(weekend ? 0.95 : 0.85)) {
            weights[static_cast<std::size_t>(d)] =
                (weekend ? 1.6 : 1.0) * (0.6 + 0.8 * dice.fraction());
        }
    }
    return weights;
}

// Counted while the rows are written. generate also reads `answers` to know how many are still to
// come, so the count has to match the rows.
struct Totals {
    std::int64_t answers = 0; // judged answers and solves: the rows of the answers table
    std::int64_t wrong = 0;
    std::int64_t problems = 0;
    std::int64_t sessions = 0;
    int practiceDays = 0;
};

// One drill session of `answers` judged answers and solves, starting at `startMs`.
class SessionWriter {
public:
    // An object serves for one session: write() does not set the elapsed time and the problem
    // count back to zero. The writer, dice and totals are references and must outlive it.
    SessionWriter(HistoryBulkWriter &writer, Dice &dice, Totals &totals, Progress p)
        : writer(writer), dice(dice), totals(totals), p(p) {}

    // Writes exactly `answers` rows unless a write fails; then it returns false at once and leaves
    // the reason to the writer's problem().
    bool write(std::int64_t startMs, const QTimeZone &zone, SessionCause cause, int answers) {
        this->zone = zone;
        wallMs = startMs;
        ranges = rangesFor(p, dice);
        op = operationFor(p, dice);
        // The session comes first because its id goes into each row that follows. at() needs the
        // zone and wallMs set above.
        const auto id = writer.beginSession(at(), cause, ranges);
        if (!id) {
            return false;
        }
        session = *id;
        ++totals.sessions;
        // Time before the first draw moves the wall time alone, so the session's clock still
        // stands at zero for the first problem.
        wallMs += dice.between(500, 3000);
        for (int left = answers; left > 0;) {
            if (!draw()) {
                return false;
            }
            // With left above 0 this is from 1 to left, or -1, so the loop ends with exactly the
            // rows asked for.
            const int done = problem(left);
            if (done < 0) {
                return false;
            }
            left -= done;
            if (!between()) {
                return false;
            }
        }
        return true;
    }

private:
    QDateTime at() const { return QDateTime::fromMSecsSinceEpoch(wallMs, zone); }

    // The clock text is made from a number with the minutes before the point and the seconds as
    // hundredths: 125 s becomes 2.05.
    QString clock() const {
        const std::int64_t seconds = elapsedMs / msPerSecond;
        return QString::fromStdString(DrillTexts::clockText(
            static_cast<float>(seconds / 60) + static_cast<float>(seconds % 60) / 100.0f));
    }

    // For time that the session's clock counts. Time it leaves out is added to wallMs directly.
    void advance(std::int64_t ms) {
        wallMs += ms;
        elapsedMs += ms;
    }

    bool draw() {
        const auto [low, high] = ranges.bounds(op);
        num1 = static_cast<std::int16_t>(dice.between(low, high));
        num2 = static_cast<std::int16_t>(dice.between(low, high));
        // The larger operand goes first except in additions, so 7 and 12 drawn for a subtraction
        // become 12 and 7 and the result is not negative.
        if (op != OpType::Add && num1 < num2) {
            std::swap(num1, num2);
        }
        // Stays at 32767, the most the 16-bit field holds, instead of overflowing.
        probCount = static_cast<std::int16_t>(std::min(probCount + 1, 32767));
        ++totals.problems;
        return writer.recordProblem({.session = session,
                                     .at = at(),
                                     .op = op,
                                     .num1 = num1,
                                     .num2 = num2,
                                     .probCount = probCount,
                                     .clock = clock()});
    }

    // The tries at the drawn problem, ended by a right answer, a Solve or a Go
    // that replaces it; at most `left` rows. The rows written, or -1 on failure.
    int problem(int left) {
        const double difficulty = difficultyOf(op, num1, num2);
        // A table fact goes wrong with a chance of 0.17 on the first day and 0.04 on the last. A
        // difficulty of 3.6 would give 0.61 at the start, hence the cap.
        const double wrongChance = std::min(0.5, (0.17 - 0.13 * p) * difficulty);
        const double medianThinkMs = (6000.0 - 4000.0 * p) * difficulty;
        // Now and then the operation is changed after the draw, before Enter.
        const OpType atEnter = dice.chance(0.01) ? operationFor(p, dice) : op;
        // The result follows the operation at Enter, while the difficulty above follows the drawn
        // one. Both go into the rows, as op and drawnAs, and stay the same for all tries at this
        // problem.
        const std::int32_t expected = resultOf(atEnter, num1, num2);
        int rows = 0;
        for (int tryNumber = 1; rows < left; ++tryNumber) {
            JudgedAnswer answer;
            answer.session = session;
            answer.op = atEnter;
            answer.drawnAs = op;
            answer.num1 = num1;
            answer.num2 = num2;
            answer.expected = expected;
            answer.tryNumber = tryNumber;
            // Such a try counts as wrong and leaves typed and thinkMs unset, as there was no first
            // digit to time.
            if (dice.chance(0.01)) {
                // Enter with no digits typed.
                answer.verdict = Verdict::Wrong;
                answer.answerMs = dice.logNormalMs(medianThinkMs, 0.5);
            } else {
                const bool wrong = dice.chance(wrongChance);
                answer.verdict = wrong ? Verdict::Wrong : Verdict::Correct;
                const std::int32_t typed = wrong ? wrongAnswerTo(expected, dice) : expected;
                answer.typed = QString::number(typed);
                answer.thinkMs = dice.logNormalMs(medianThinkMs, 0.5);
                answer.answerMs = *answer.thinkMs;
                // The think time covers the first digit, so 144 adds two more keystrokes of 150 to
                // 450 ms each.
                for (int digit = 1; digit < digitCount(typed); ++digit) {
                    answer.answerMs += dice.between(150, 450);
                }
                answer.answerMs += dice.between(100, 400); // to the Enter key
            }
            // Moved before the stamps are taken, so the row carries the moment of Enter and not
            // that of the draw.
            advance(answer.answerMs);
            answer.at = at();
            answer.clock = clock();
            if (!writer.recordAnswer(answer)) {
                return -1;
            }
            ++rows;
            ++totals.answers;
            if (answer.verdict == Verdict::Correct) {
                return rows;
            }
            ++totals.wrong;
            // After a wrong answer the child gives up on the third try, or earlier one time in
            // four; otherwise the loop goes on to the next try.
            if (tryNumber == mostTries || dice.chance(0.25)) {
                // A Solve takes a row of its own. With none left the problem has to end here, or
                // the session would exceed its size.
                if (rows == left || dice.chance(0.4)) {
                    return rows; // Go: a new problem replaces this one
                }
                advance(dice.between(1000, 4000));
                // A Solve counts as an answer but not as wrong: two wrong tries and a Solve are
                // three rows, two of them wrong.
                ++totals.answers;
                return writer.recordSolve({.session = session,
                                           .at = at(),
                                           .op = atEnter,
                                           .drawnAs = op,
                                           .num1 = num1,
                                           .num2 = num2,
                                           .result = expected,
                                           .clock = clock()})
                           ? rows + 1
                           : -1;
            }
        }
        // Reached when wrong tries have used up the session's rows without the child giving up,
        // for example one wrong try with left at 1.
        return rows;
    }

    // What happens before the next draw: a pause, now and then another
    // operation, rarely new ranges from the dialog (whose time the clock skips).
    bool between() {
        // This also runs after the session's last problem, so a range change may be its final row.
        advance(dice.between(200, 900));
        // The draw may give the same operation again, so real changes are rarer than 3 in 100.
        if (dice.chance(0.03)) {
            op = operationFor(p, dice);
        }
        if (dice.chance(0.002)) {
            wallMs += dice.between(5000, 30000);
            // The new ranges apply from the next draw; the operation stays.
            ranges = rangesFor(p, dice);
            return writer.recordRangeChange({.session = session, .at = at(), .ranges = ranges});
        }
        return true;
    }

    HistoryBulkWriter &writer;
    Dice &dice;
    Totals &totals;
    Progress p;
    QTimeZone zone;
    std::int64_t session = 0;
    // Milliseconds since the epoch, the source of each row's time stamp.
    std::int64_t wallMs = 0;
    // Milliseconds on the session's own clock, which lags behind wallMs by the times left out.
    std::int64_t elapsedMs = 0;
    DrillRanges ranges;
    OpType op = OpType::Add;
    std::int16_t num1 = 0;
    std::int16_t num2 = 0;
    std::int16_t probCount = 0;
};

// The local time zone of the generated family; a fixed UTC+01:00 where the
// machine has no zone data.
QTimeZone familyZone() {
    const QTimeZone berlin("Europe/Berlin");
    return berlin.isValid() ? berlin : QTimeZone(3600);
}

// Shares the answers out over the days by weight, cuts each day into sessions and writes them in
// order of time. The days are drawn before any session, all from one Dice, so an added or removed
// draw changes everything after it.
bool generate(HistoryBulkWriter &writer, std::int64_t answers, std::uint64_t seed,
              const QDate &last, Totals &totals) {
    Dice dice(seed);
    const QDate first = last.addDays(1 - days);
    const std::vector<double> weights = dayWeights(first, dice);
    double weightSum = 0;
    for (const double w : weights) {
        weightSum += w;
    }
    const QTimeZone zone = familyZone();
    // Carries the rounding over. Shares of 2.4 a day give 2, 3 and 2 answers, with 0.4, -0.2 and
    // 0.2 carried on, so the errors do not add up.
    double owed = 0; // answers planned but not yet given to a day
    for (int d = 0; d < days && totals.answers < answers; ++d) {
        const double weight = weights[static_cast<std::size_t>(d)];
        if (weight == 0) {
            continue;
        }
        owed += static_cast<double>(answers) * weight / weightSum;
        const bool lastDay = d == days - 1;
        // If the last day has practice, it takes all that is still missing, whatever rounding has
        // left over.
        std::int64_t today =
            lastDay ? answers - totals.answers
                    : std::min<std::int64_t>(answers - totals.answers, std::llround(owed));
        owed -= static_cast<double>(today);
        if (today <= 0) {
            continue;
        }
        ++totals.practiceDays;
        std::vector<int> sizes;
        while (today > 0) {
            int size = dice.between(fewestAnswersPerSession, mostAnswersPerSession);
            // Avoids a tiny last session: with 45 to go, a draw of 40 would leave 5, so the
            // session takes all 45. With 65 to go it stops at 60, and 5 form a session of their
            // own.
            if (today - size < fewestAnswersPerSession) {
                size = static_cast<int>(std::min<std::int64_t>(today, mostAnswersPerSession));
            }
            size = static_cast<int>(std::min<std::int64_t>(size, today));
            sizes.push_back(size);
            today -= size;
        }
        const Progress p = static_cast<double>(d) / (days - 1);
        const QDate date = first.addDays(d);
        // There is at least one session here, since today was above 0. Two sessions get slots of 7
        // hours, from 07:00 and 14:00, and each starts within the first 30 % of its slot.
        const std::int64_t slotMs = practiceDayMs / static_cast<std::int64_t>(sizes.size());
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            const std::int64_t startOfDay = QDateTime(date, QTime(0, 0), zone).toMSecsSinceEpoch();
            const std::int64_t startMs =
                startOfDay + firstStartMs + static_cast<std::int64_t>(s) * slotMs +
                static_cast<std::int64_t>(dice.fraction() * 0.3 * static_cast<double>(slotMs));
            const std::int64_t startSeconds = startMs / msPerSecond;
            // The session keeps the UTC offset in force at its start, such as 3600 or 7200 s, for
            // all its stamps.
            const QTimeZone offset(
                QDateTime::fromSecsSinceEpoch(startSeconds, zone).offsetFromUtc());
            const SessionCause cause =
                s == 0 || dice.chance(0.4) ? SessionCause::ProgramStart : SessionCause::Reset;
            // A new object for each session, so that its clock and problem count begin at zero.
            SessionWriter session(writer, dice, totals, p);
            if (!session.write(startMs, offset, cause, sizes[s])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a generated practice history of three years into a new file."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The new journal file."));
    const QCommandLineOption answersOption(QStringLiteral("answers"),
                                           QStringLiteral("Judged answers and solves to write."),
                                           QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption endOption(QStringLiteral("end"),
                                       QStringLiteral("The last day of the history."),
                                       QStringLiteral("YYYY-MM-DD"), QStringLiteral("2026-12-21"));
    const QCommandLineOption planOption(
        QStringLiteral("plan"),
        QStringLiteral("The first child practises by plan over every fact."));
    parser.addOptions({answersOption, seedOption, endOption, planOption});
    parser.process(app);

    bool answersOk = false;
    bool seedOk = false;
    const qlonglong answers = parser.value(answersOption).toLongLong(&answersOk);
    const qulonglong seed = parser.value(seedOption).toULongLong(&seedOk);
    const QDate last = QDate::fromString(parser.value(endOption), Qt::ISODate);
    // showHelp ends the program with exit code 2, so below this point there is exactly one file
    // name and at least one answer to write.
    if (parser.positionalArguments().size() != 1 || !answersOk || answers < 1 || !seedOk ||
        !last.isValid()) {
        parser.showHelp(2);
    }
    const QString file = parser.positionalArguments().constFirst();
    // Checked before the writer is made, so an existing journal is left as it is.
    if (QFileInfo::exists(file)) {
        std::fprintf(stderr, "%s exists already; give the name of a new file.\n", qPrintable(file));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    Totals totals;
    {
        // The block destroys the writer before the store opens the same file and before its size
        // is read.
        HistoryBulkWriter writer(file);
        // Runs left to right and stops at the first failure; finish() is reached only after all
        // sessions are written.
        if (!writer.isOpen() || !generate(writer, answers, seed, last, totals) ||
            !writer.finish()) {
            std::fprintf(stderr, "Writing %s failed: %s\n", qPrintable(file),
                         qPrintable(writer.problem()));
            return 1;
        }
    }
    if (parser.isSet(planOption)) {
        HistoryStore store(file);
        // The 1 is the child's id. The empty factSet goes with a plan over every fact.
        if (store.setPracticeChoice(1, {.plan = true, .factSet = {}}) != HistoryStore::Status::Ok) {
            std::fprintf(stderr, "The plan could not be set in %s: %s\n", qPrintable(file),
                         qPrintable(store.problem()));
            return 1;
        }
    }
    // Includes setting the plan, if asked for.
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    const double megabytes = static_cast<double>(QFileInfo(file).size()) / (1024.0 * 1024.0);
    std::printf("Wrote %lld answers and solves (%.1f %% wrong), %lld problems and %lld sessions "
                "on %d of %d days ending %s, seed %llu\n",
                static_cast<long long>(totals.answers),
                100.0 * static_cast<double>(totals.wrong) / static_cast<double>(totals.answers),
                static_cast<long long>(totals.problems), static_cast<long long>(totals.sessions),
                totals.practiceDays, days, qPrintable(last.toString(Qt::ISODate)), seed);
    std::printf("Time taken: %.2f s\n", seconds);
    // Scaled to a million answers so that runs of different sizes compare: 50 MiB for 500000
    // answers prints as 100.
    std::printf("File size: %.1f MiB, %.1f MiB per million answers\n", megabytes,
                megabytes * 1e6 / static_cast<double>(totals.answers));
    return 0;
}
