#include "Scoreboard.h"

int Scoreboard::slot(OpType op, ScoreKind kind) {
    const int row = static_cast<int>(op) - static_cast<int>(OpType::Add);
    if (row < 0 || row > 2) {
        return -1;
    }
    return row * 3 + static_cast<int>(kind);
}

std::int16_t Scoreboard::tally(OpType op, ScoreKind kind) const {
    const int i = slot(op, kind);
    return i < 0 ? std::int16_t{0} : tallies[static_cast<std::size_t>(i)];
}

std::int16_t Scoreboard::increment(OpType op, ScoreKind kind) {
    const int i = slot(op, kind);
    if (i < 0) {
        return 0;
    }
    std::int16_t &t = tallies[static_cast<std::size_t>(i)];
    if (t < maxTally) {
        ++t;
    }
    return t;
}

void Scoreboard::clear() {
    tallies.fill(0);
}

std::string Scoreboard::tallyText(std::int16_t tally) {
    return tally == 0 ? std::string() : std::to_string(tally);
}
