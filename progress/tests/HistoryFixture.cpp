/*
 * Plays practice sessions into a HistoryStore and keeps just enough of the game's state to write
 * its rows. session() has to come first, since the rows carry its id and it resets the clock, the
 * count and the screen. Answers, solves and Go then move the wall time and the drill clock forward
 * together, write their rows, and remember which problem is on screen so that the next call knows
 * whether to write a draw of its own.
 */
#include "HistoryFixture.h"

#include "HistoryStore.h"

#include <QTime>

#include <string>

WrittenProblem WrittenProblem::of(std::string_view problem) {
    // The search starts at the second character so that a leading minus belongs to the number:
    // "-3+5" splits at index 2 into -3 and 5.
    const auto signAt = problem.find_first_of("+-x", 1);
    WrittenProblem p{};
    p.op = problem[signAt] == '+'   ? OpType::Add
           : problem[signAt] == '-' ? OpType::Minus
                                    : OpType::Multi;
    p.num1 = static_cast<std::int16_t>(std::stoi(std::string(problem.substr(0, signAt))));
    p.num2 = static_cast<std::int16_t>(std::stoi(std::string(problem.substr(signAt + 1))));
    p.result = p.op == OpType::Add     ? p.num1 + p.num2
               : p.op == OpType::Minus ? p.num1 - p.num2
                                       : p.num1 * p.num2;
    return p;
}

QString HistoryFixture::clockOf(std::int64_t ms) {
    // Part seconds are dropped and minutes are not carried into hours: 3725900 ms is 3725 s,
    // written "62.05".
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1.%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::int64_t HistoryFixture::session(const QDateTime &at, int child) {
    now = at;
    drillMs = 0;
    probCount = 0;
    onScreen.clear();
    drawnByGame = false;
    current =
        store.beginSession(at, SessionCause::ProgramStart, DrillRanges::defaults(), child).value();
    return current;
}

void HistoryFixture::record(std::string_view problem) {
    const WrittenProblem p = WrittenProblem::of(problem);
    ++probCount;
    store.recordProblem({.session = current,
                         .at = now,
                         .op = p.op,
                         .num1 = p.num1,
                         .num2 = p.num2,
                         .probCount = probCount,
                         .clock = clockOf(drillMs)});
    onScreen = problem;
}

void HistoryFixture::draw(std::string_view problem) {
    if (drawnByGame) {
        // Which problem the game drew is told only now: the row keeps the one before.
        drawnByGame = false;
        onScreen = problem;
    } else if (onScreen != problem) {
        record(problem);
    }
}

void HistoryFixture::go(std::string_view problem, std::int64_t afterMs) {
    now = now.addMSecs(afterMs);
    drillMs += afterMs;
    // Go writes a new row even for the problem already on screen, and a draw still waiting from
    // the last right answer is dropped, so the next answer cannot take it over.
    drawnByGame = false;
    record(problem);
}

void HistoryFixture::answer(std::string_view problem, const QString &typed, std::int64_t answerMs) {
    // Drawing comes before the time moves on, so a problem drawn here is stamped with the moment
    // it appeared and its answer with answerMs later.
    draw(problem);
    judge(problem, typed, answerMs, true);
}

void HistoryFixture::enterBeforeGo(std::string_view problem, const QString &typed,
                                   std::int64_t answerMs) {
    judge(problem, typed, answerMs, false);
}

void HistoryFixture::judge(std::string_view problem, const QString &typed, std::int64_t answerMs,
                           bool drawn) {
    const WrittenProblem p = WrittenProblem::of(problem);
    now = now.addMSecs(answerMs);
    drillMs += answerMs;
    const bool correct = typed.toInt() == p.result;
    store.recordAnswer(
        {.session = current,
         .at = now,
         .op = p.op,
         .drawnAs = drawn ? p.op : OpType::None,
         .num1 = p.num1,
         .num2 = p.num2,
         .typed = typed,
         .expected = p.result,
         .verdict = correct ? Verdict::Correct : Verdict::Wrong,
         .tryNumber = 1,
         .clock = clockOf(drillMs),
         .thinkMs = typed.isEmpty() ? std::nullopt : std::optional<std::int64_t>(answerMs / 2),
         .answerMs = answerMs});
    // The next problem is not known yet, so its row repeats this one. After answer("8x7", "56") a
    // second 8x7 row stands for the next draw, and answer("6x4", "24") takes it over without
    // writing a draw first. A wrong answer leaves the problem on screen.
    if (correct) {
        record(problem);
        drawnByGame = true;
    }
}

void HistoryFixture::solve(std::string_view problem, std::int64_t afterMs) {
    draw(problem);
    const WrittenProblem p = WrittenProblem::of(problem);
    now = now.addMSecs(afterMs);
    drillMs += afterMs;
    store.recordSolve({.session = current,
                       .at = now,
                       .op = p.op,
                       .drawnAs = p.op,
                       .num1 = p.num1,
                       .num2 = p.num2,
                       .result = p.result,
                       .clock = clockOf(drillMs)});
    record(problem);
    drawnByGame = true;
}

void HistoryFixture::writeFewWeeks(HistoryStore &store, QDate today) {
    HistoryFixture f(store);
    for (int daysAgo = 20; daysAgo >= 0; --daysAgo) {
        // Leaves out 19, 16, 13 and so on down to 1 day ago, which gives 14 days of practice with
        // today among them.
        if (daysAgo % 3 == 1) {
            continue; // a day off now and then
        }
        f.session(QDateTime(today.addDays(-daysAgo), QTime(17, 30)));
        // Quicker as the weeks go by.
        const std::int64_t pace = 1500 + daysAgo * 150;
        for (int n = 1; n <= 6; ++n) {
            const std::string add = std::to_string(n + 2) + "+" + std::to_string(n);
            f.answer(add, QString::number(2 * n + 2), pace + n * 100);
        }
        f.answer("8x7", QStringLiteral("54"), pace * 3);
        f.answer("8x7", QStringLiteral("56"), pace * 2);
        f.answer("6x4", QStringLiteral("24"), pace);
        f.answer("9x3", QStringLiteral("27"), pace + 2000);
        if (daysAgo % 2 == 0) {
            // The wrong 6 leaves 15-8 on screen, so the solve belongs to the same draw.
            f.answer("15-8", QStringLiteral("6"), pace * 2);
            f.solve("15-8");
        }
        f.answer("12-5", QStringLiteral("7"), pace);
    }
}
