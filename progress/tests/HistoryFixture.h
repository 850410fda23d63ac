#pragma once

#include "OpType.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string_view>

class HistoryStore;

// Writes small journals for the progress tests, answer by answer, as a child would play:
// answer("8x7", "54", 6200) is a judged answer typed "54" after 6.2 s, correct when it
// is the result. As in the game, a right answer and a solve draw the next problem at
// once, which the next answer or solve then takes as its own; any other problem is drawn
// by Go before its first answer, replacing the one on screen. The drill clock of the
// session runs with the answer times.
class HistoryFixture {
public:
    explicit HistoryFixture(HistoryStore &store) : store(store) {}

    // Starts a session of that child's at the local time at.
    std::int64_t session(const QDateTime &at, int child = 1);
    void answer(std::string_view problem, const QString &typed, std::int64_t answerMs);
    void solve(std::string_view problem, std::int64_t afterMs = 4000);
    // Go after afterMs draws problem in place of the one on screen.
    void go(std::string_view problem, std::int64_t afterMs = 1000);
    // Enter after an operation is chosen but before Go: the game judges "0+0" (or
    // "0-0", "0x0"), whose problem was never drawn.
    void enterBeforeGo(std::string_view problem, const QString &typed, std::int64_t answerMs);

    // About three weeks of practice up to today, on most days: additions and
    // multiplications within 1..12 and a few subtractions, 8 x 7 often wrong.
    static void writeFewWeeks(HistoryStore &store, QDate today);

    // The drill clock text of ms: 207000 ms is "03.27".
    static QString clockOf(std::int64_t ms);

private:
    // Puts problem on screen, drawing it unless it is there or the game's own draw
    // after the last answer is taken for it.
    void draw(std::string_view problem);
    void record(std::string_view problem);
    void judge(std::string_view problem, const QString &typed, std::int64_t answerMs, bool drawn);

    HistoryStore &store;
    std::int64_t current = 0;
    QDateTime now;
    std::int64_t drillMs = 0;
    std::int16_t probCount = 0;
    std::string onScreen;
    bool drawnByGame = false; // what is on screen was drawn after a right answer or solve
};

// The parts of a problem written as "8x7".
struct WrittenProblem {
    OpType op;
    std::int16_t num1;
    std::int16_t num2;
    std::int32_t result;
    static WrittenProblem of(std::string_view problem);
};
