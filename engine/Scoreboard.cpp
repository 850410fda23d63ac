/*
 * Keeps the tallies in one flat array, with a row of three kinds for each operation; reading and
 * counting find their entry through the same index.
 */
#include "Scoreboard.h"

int Scoreboard::slot(OpType op, ScoreKind kind) {
    for (std::size_t row = 0; row < operations.size(); ++row) {
        if (operations[row] == op) {
            // Multi is row 2 and Assisted is kind 2, so their index is 2 * 3 + 2 = 8, the last
            // one.
            return static_cast<int>(row * scoreKinds.size()) + static_cast<int>(kind);
        }
    }
    return -1;
}

Scoreboard::Tally Scoreboard::tally(OpType op, ScoreKind kind) const {
    const int i = slot(op, kind);
    return i < 0 ? Tally{0} : tallies[static_cast<std::size_t>(i)];
}

Scoreboard::Tally Scoreboard::increment(OpType op, ScoreKind kind) {
    const int i = slot(op, kind);
    if (i < 0) {
        return 0;
    }
    return ++tallies[static_cast<std::size_t>(i)];
}

void Scoreboard::clear() {
    tallies.fill(0);
}

std::string Scoreboard::tallyText(Tally tally) {
    return tally == 0 ? std::string() : std::to_string(tally);
}
