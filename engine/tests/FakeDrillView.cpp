/*
 * Implements the fake view that records what the engine shows, and the harness that drives an
 * engine from short texts such as "305-47". The view keeps the latest text, picture, position and
 * width of what it is given, which the tests read back. The harness turns a problem into generator
 * values that make the engine draw exactly those operands; pose chooses the operation, queues the
 * draws and then presses Go, in that order.
 */
#include "FakeDrillView.h"

#include <stdexcept>

namespace {

// Converts without checking; callers test acceptsSlot first.
std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

// Works in three groups: row glyphs, operation and Go buttons, and rewards. A number outside them
// throws, so a wrong picture stops the test instead of getting an invented width.
int FakeDrillView::pictureWidthTwips(PictureIndex picture) {
    // Digits, signs and the equals sign, in picture order.
    static constexpr std::array<int, Pictures::equalsSign> glyphWidths = {
        26, 26, 26, 32, 32, 29, 30, 30, 29, 32, 29, 27, 37, 36};
    if (picture >= Pictures::first && picture <= Pictures::equalsSign) {
        // Picture 14, the equals sign, is the last entry: 36 pixels times 15 gives 540 twips.
        return glyphWidths[static_cast<std::size_t>(picture - Pictures::first)] * twipsPerPixel;
    }
    if (picture >= raisedPicture(operations.front()) && picture <= Pictures::goDown) {
        return 46 * twipsPerPixel;
    }
    if (picture >= Pictures::firstReward && picture <= Pictures::lastReward) {
        return 32 * twipsPerPixel;
    }
    throw std::out_of_range("no such picture");
}

void FakeDrillView::showTally(OpType op, ScoreKind kind, const std::string &text) {
    tallies[{static_cast<int>(op), static_cast<int>(kind)}] = text;
}

void FakeDrillView::showSlotPicture(int slot, PictureIndex picture) {
    if (acceptsSlot(slot)) {
        pictures[at(slot)] = picture;
        widths[at(slot)] = pictureWidthTwips(picture);
    }
}

// Leaves the width alone; placing the answer slots depends on an empty slot still counting with
// its last picture.
void FakeDrillView::clearSlot(int slot) {
    if (acceptsSlot(slot)) {
        pictures[at(slot)] = Pictures::none;
    }
}

int FakeDrillView::slotLeft(int slot) const {
    return acceptsSlot(slot) ? lefts[at(slot)] : 0;
}

int FakeDrillView::slotWidth(int slot) const {
    return acceptsSlot(slot) ? widths[at(slot)] : 0;
}

void FakeDrillView::moveSlot(int slot, int leftTwips) {
    if (acceptsSlot(slot)) {
        lefts[at(slot)] = leftTwips;
    }
}

// A label that was never shown reads as empty text and is not added to the map.
std::string FakeDrillView::label(DrillLabel l) const {
    const auto it = labels.find(l);
    return it == labels.end() ? std::string() : it->second;
}

std::string FakeDrillView::tally(OpType op, ScoreKind kind) const {
    const auto it = tallies.find({static_cast<int>(op), static_cast<int>(kind)});
    return it == tallies.end() ? std::string() : it->second;
}

std::string FakeDrillView::row() const {
    std::string text;
    for (const PictureIndex p : pictures) {
        if (!text.empty()) {
            text += ' ';
        }
        text += p == Pictures::none ? std::string("_") : std::to_string(p);
    }
    return text;
}

OpType opOf(char sign) {
    switch (sign) {
    case '+':
        return OpType::Add;
    case '-':
        return OpType::Minus;
    case 'x':
        return OpType::Multi;
    default:
        throw std::invalid_argument("no such operation");
    }
}

EngineHarness::EngineHarness() {
    start();
}

EngineHarness::EngineHarness(const MonotonicClock &clock, DrillObserver &observer)
    : engine(view, random, clock, observer) {
    start();
}

// Runs in both constructors, before a test can queue draws, so the first reward uses up none of
// them.
void EngineHarness::start() {
    view.showText(DrillLabel::Time, std::string(DrillTexts::initialClock));
    engine.showNewReward();
    engine.ClearFields();
    engine.ranges() = DrillRanges{.addHigh = 999,
                                  .addLow = 1,
                                  .minusHigh = 999,
                                  .minusLow = 1,
                                  .multiHigh = 999,
                                  .multiLow = 1};
}

void EngineHarness::queueDraw(int v, int lo, int hi) {
    const int n = hi - lo + 1;
    // Aims at the middle of the value's share of 0 to 1, away from rounding at the edges. For 12
    // in 1 to 999 that is 11.5 / 999; times 999 and cut to a whole number it gives 11, and adding
    // the lower bound gives 12.
    generator.queue.push_back(static_cast<float>((v - lo + 0.5) / n));
}

void EngineHarness::queueProblem(std::string_view problem) {
    // Starts at the second character, so at least one character is left for the first number.
    const auto signAt = problem.find_first_of("+-x", 1);
    const OpType op = opOf(problem[signAt]);
    const int num1 = std::stoi(std::string(problem.substr(0, signAt)));
    const int num2 = std::stoi(std::string(problem.substr(signAt + 1)));
    // Uses the bounds in force now; changing the ranges after queueing would turn the same draws
    // into other operands.
    const auto [lo, hi] = engine.ranges().bounds(op);
    queueDraw(num1, lo, hi);
    queueDraw(num2, lo, hi);
}

void EngineHarness::choose(OpType op) {
    engine.imgOper_MouseDown(operButtonIndex(op), DrillEngine::leftButton);
}

void EngineHarness::pose(std::string_view problem) {
    choose(opOf(problem[problem.find_first_of("+-x", 1)]));
    queueProblem(problem);
    engine.imgGo_Click();
}

void EngineHarness::type(std::string_view keys) {
    for (const char c : keys) {
        // Goes through unsigned char so that characters above 127 do not become negative key
        // codes.
        auto code = static_cast<std::int16_t>(static_cast<unsigned char>(c));
        engine.picMain_KeyPress(code);
    }
}

void EngineHarness::ticks(int count) {
    for (int i = 0; i < count; ++i) {
        engine.tmr1_Timer();
    }
}
