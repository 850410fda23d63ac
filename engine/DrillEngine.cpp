/*
 * Runs the drill as handlers of window events over one DrillSession, each changing the state and
 * passing the outcome to the view at once. Go, Solve and a correct answer all draw the next
 * problem through CreateExpr, while a wrong answer keeps the problem and only wipes the digits.
 * Answers and solves are reported to the observer before CreateExpr runs, because it replaces the
 * operands and restarts the try that the report describes.
 */
#include "DrillEngine.h"

#include "DrillObserver.h"
#include "DrillView.h"
#include "ProblemChooser.h"
#include "RandomSource.h"
#include "SteadyMonotonicClock.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The typed digits as a number; twelve digits are exact in a double.
double answerValue(const std::string &digits) {
    double value = 0.0;
    for (const char c : digits) {
        // "042" runs through 0, 4 and 42, so leading zeros do not make an answer wrong.
        value = value * 10.0 + (c - '0');
    }
    return value;
}

// What the engine built without an observer uses: no one to report to, and
// the machine's clock for the durations no one reads.
DrillObserver &silentObserver() {
    // A local static lasts until the program ends, so the reference an engine keeps to it stays
    // valid.
    static DrillObserver observer;
    return observer;
}

const MonotonicClock &steadyClock() {
    static const SteadyMonotonicClock clock;
    return clock;
}

} // namespace

DrillEngine::DrillEngine(DrillView &view, RandomSource &random)
    : DrillEngine(view, random, steadyClock(), silentObserver()) {}

// In the initializers clock means the parameter, which hides the member string of the same name.
DrillEngine::DrillEngine(DrillView &view, RandomSource &random, const MonotonicClock &clock,
                         DrillObserver &observer)
    : view(view), random(random), monotonic(clock), observer(observer),
      timing(clock.milliseconds()) {}

void DrillEngine::countTally(OpType op, ScoreKind kind) {
    const Scoreboard::Tally value = tallies.increment(op, kind);
    view.showTally(op, kind, Scoreboard::tallyText(value));
}

void DrillEngine::ClearFields() {
    tallies.clear();
    for (const OpType op : operations) {
        for (const ScoreKind kind : scoreKinds) {
            view.showTally(op, kind, std::string());
        }
    }
    state.elapsed = 0.0f;
    state.probCount = 0;
    view.showText(DrillLabel::TotDone, "0");
    state.drillLog.clear();
    view.showText(DrillLabel::Score, std::string());
    state.rightCount = 0;
    state.wrongCount = 0;
    // Goes back together with elapsed: the minute is carried by counting ticks, so a leftover
    // count would end the first minute early.
    state.tickCount = 0;
}

void DrillEngine::CreateExpr() {
    const OpType op = state.opType;
    if (op != OpType::None) {
        const auto [low, high] = bounds.bounds(op);
        // The chooser is asked first; without one, or when it offers no pair, both operands are
        // drawn at random.
        if (const auto chosen = planned ? planned->chooseOperands(op, low, high) : std::nullopt) {
            std::tie(state.num1, state.num2) = *chosen;
        } else {
            // A draw that cannot be made leaves its operand as it was.
            if (const auto n = random.getNum(high, low)) {
                state.num1 = *n;
            }
            if (const auto n = random.getNum(high, low)) {
                state.num2 = *n;
            }
        }
    }
    // Puts the larger operand first for operations whose OpType value lies above Add's, so 3 and 9
    // become 9 and 3. A chooser's pair is swapped too, and the observer gets the operands in the
    // order shown.
    if (op > OpType::Add && state.num1 < state.num2) {
        std::swap(state.num1, state.num2);
    }
    // Kept apart from opType, which an operation button can change while this problem is still on
    // screen.
    drawnAs = op;

    showExpression();

    view.setSolveEnabled(true);
    // Must follow showExpression, which sets ansStart from the length of the new expression.
    state.ansPos = state.ansStart;
    state.ansText.clear();
    countUp(state.probCount);
    view.showText(DrillLabel::TotDone, std::to_string(state.probCount));
    view.focusDrillSurface();
    timing.problemShown(monotonic.milliseconds());
    observer.problemDrawn({.op = op,
                           .num1 = state.num1,
                           .num2 = state.num2,
                           .probCount = state.probCount,
                           .clock = clock});
}

void DrillEngine::showExpression() {
    // Every slot is emptied first, as a slot without a picture in the new layout would otherwise
    // keep one from the last problem or its answer.
    for (int slot = 0; slot < ExpressionLayout::slotCount; ++slot) {
        view.clearSlot(slot);
    }
    const ExpressionLayout layout = ExpressionLayout::of(state.num1, state.opType, state.num2);
    for (int slot = 0; slot < ExpressionLayout::slotCount; ++slot) {
        const PictureIndex picture = layout.slots[static_cast<std::size_t>(slot)];
        if (Pictures::exists(picture)) {
            view.showSlotPicture(slot, picture);
        }
    }
    state.ansStart = layout.ansStart;
    placeAnswerSlots();
}

// Lines up the first answer slot and at most three after it, stopping at lastSlot. Each position
// is worked out from the slot to its left, so the slots must be moved from left to right. With the
// equals sign at 1000 and 300 wide, the answer starts at 1000 + 300 + 100 = 1400.
void DrillEngine::placeAnswerSlots() {
    const int first = state.ansStart;
    const int equals = first - 1;
    view.moveSlot(first, view.slotLeft(equals) + view.slotWidth(equals) + answerGapTwips);
    for (int slot = first + 1; slot <= first + 3 && slot <= ExpressionLayout::lastSlot; ++slot) {
        view.moveSlot(slot, view.slotLeft(slot - 1) + view.slotWidth(slot - 1));
    }
}

void DrillEngine::Evaluate() {
    // Read once before any work, so that the reported answer time and the start of the next try
    // share the same moment.
    const std::int64_t enterAt = monotonic.milliseconds();
    // Copied before the 0 is put in, so the report can tell a bare Enter from a typed 0.
    const std::string typed = state.ansText;
    if (state.ansText.empty()) {
        state.ansText.push_back('0');
    }
    const OpType op = state.opType;
    if (op != OpType::None) {
        state.result = resultOf(op, state.num1, state.num2);
        // Compared as doubles because the typed digits can exceed the 32 bits of result, whose
        // every value a double holds exactly.
        const bool correct = answerValue(state.ansText) == static_cast<double>(state.result);
        if (correct) {
            countTally(op, ScoreKind::Correct);
            view.showText(DrillLabel::Info, DrillTexts::correctMessage(*words));
            countUp(state.rightCount);
            state.drillLog +=
                DrillTexts::logLine(state.num1, op, state.num2, state.ansText, true, clock, *words);
            reportJudged(op, typed, true, enterAt);
            CreateExpr();
        } else {
            countTally(op, ScoreKind::Wrong);
            view.showText(DrillLabel::Info, DrillTexts::wrongMessage(state.ansText, *words));
            countUp(state.wrongCount);
            state.drillLog += DrillTexts::logLine(state.num1, op, state.num2, state.ansText, false,
                                                  clock, *words);
            reportJudged(op, typed, false, enterAt);
            // Comes after the report, since it raises the try number and forgets the time of the
            // first digit.
            timing.wrongVerdict(enterAt);
            Retreat();
        }
    } else {
        // Nothing judged: the digits are dropped, and the try goes on.
        timing.digitsDiscarded();
    }
    state.ansText.clear();
    showNewReward();

    // With nothing judged yet the percentage would divide zero by zero.
    if (state.rightCount + state.wrongCount > 0) {
        view.showText(DrillLabel::Score,
                      DrillTexts::percentScoreText(state.rightCount, state.wrongCount));
    }
}

void DrillEngine::reportJudged(OpType op, const std::string &typed, bool correct,
                               std::int64_t enterAt) {
    observer.answerJudged({.op = op,
                           .drawnAs = drawnAs,
                           .num1 = state.num1,
                           .num2 = state.num2,
                           .typed = typed,
                           .expected = state.result,
                           .correct = correct,
                           .tryNumber = timing.tryNumber(),
                           .clock = clock,
                           .thinkMs = timing.thinkMs(),
                           .answerMs = timing.elapsedMs(enterAt)});
}

// Clears from the free slot after the last digit down to ansStart and leaves ansPos there. With
// ansStart 6 and two digits typed, ansPos is 8, and slots 8, 7 and 6 are cleared. The isSlot
// checks are needed because after a full row ansPos lies one past the last slot.
void DrillEngine::Retreat() {
    while (state.ansPos > state.ansStart) {
        if (ExpressionLayout::isSlot(state.ansPos)) {
            view.clearSlot(state.ansPos);
        }
        --state.ansPos;
    }
    if (ExpressionLayout::isSlot(state.ansPos)) {
        view.clearSlot(state.ansPos);
    }
}

void DrillEngine::picMain_KeyPress(std::int16_t &KeyAscii) {
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        // The row is full: the digit is dropped from the text and the timing alike, which keeps
        // ansText in step with the pictures.
        if (state.ansPos > ExpressionLayout::lastSlot) {
            return;
        }
        state.ansText += static_cast<char>(KeyAscii);
        view.showSlotPicture(state.ansPos, Pictures::digit(KeyAscii - '0'));
        ++state.ansPos;
        // Only an accepted digit counts, and erasing it with Backspace does not take its time
        // back.
        timing.digitTyped(monotonic.milliseconds());
    } else if (KeyAscii == keyBackspace) {
        if (state.ansPos <= state.ansStart) {
            return;
        }
        --state.ansPos;
        if (!state.ansText.empty()) {
            state.ansText.pop_back();
        }
        view.clearSlot(state.ansPos);
    } else if (KeyAscii == keyEnter) {
        Evaluate();
    } else {
        KeyAscii = 0;
    }
}

void DrillEngine::cmdSolve_Click() {
    const OpType op = state.opType;
    if (op == OpType::None) {
        // Solve is enabled only once a problem is drawn, which needs an operation.
        view.focusDrillSurface();
        return;
    }
    // Counts in the assisted tally alone; the right and wrong counts, and so the score, stay as
    // they are.
    countTally(op, ScoreKind::Assisted);
    state.result = resultOf(op, state.num1, state.num2);
    view.showText(DrillLabel::Info,
                  DrillTexts::solveMessage(state.num1, op, state.num2, state.result, *words));
    observer.problemSolved({.op = op,
                            .drawnAs = drawnAs,
                            .num1 = state.num1,
                            .num2 = state.num2,
                            .result = state.result,
                            .clock = clock});
    CreateExpr();
}

// Adds a hundredth per tick and carries on the 60th: from 1.59 the sum is 1.60, whose floor 1 plus
// 1 gives 2.00. Landing on a whole number also drops the rounding error gathered over the minute.
void DrillEngine::tmr1_Timer() {
    state.elapsed = static_cast<float>(static_cast<double>(state.elapsed) + 0.01);
    ++state.tickCount;
    if (state.tickCount >= 60) {
        state.tickCount = 0;
        state.elapsed = static_cast<float>(std::floor(static_cast<double>(state.elapsed)) + 1.0);
    }
    clock = DrillTexts::clockText(state.elapsed);
    view.showText(DrillLabel::Time, clock);
}

void DrillEngine::imgOper_MouseDown(int Index, int Button) {
    const auto op = opTypeOfButton(Index);
    if (Button == leftButton && op) {
        view.showOperButtonPicture(Index, pressedPicture(*op));
        for (const OpType other : operations) {
            if (other != *op) {
                view.showOperButtonPicture(operButtonIndex(other), raisedPicture(other));
            }
        }
        // Takes effect at once, without a new problem: until the next draw, Enter and Solve work
        // out the operands on screen with this operation.
        state.opType = *op;
        view.setGoVisible(true);
        view.showText(DrillLabel::StartInfo, words->phrase(DrillPhrase::GoPrompt));
    }
    view.focusDrillSurface();
}

void DrillEngine::imgGo_MouseDown(int Button) {
    if (Button == leftButton) {
        view.showGoPicture(Pictures::goDown);
    }
}

void DrillEngine::imgGo_MouseUp(int) {
    view.showGoPicture(Pictures::goUp);
}

void DrillEngine::imgGo_Click() {
    CreateExpr();
    view.showText(DrillLabel::Info, words->phrase(DrillPhrase::TypePrompt));
    // The prompt to click GO has served its purpose once a problem is up.
    view.showText(DrillLabel::StartInfo, std::string());
}

void DrillEngine::cmdReset_Click() {
    ClearFields();
    view.showText(DrillLabel::Info, words->phrase(DrillPhrase::TypePrompt));
    view.focusDrillSurface();
    observer.sessionReset();
}

void DrillEngine::clockStopped() {
    timing.clockStopped(monotonic.milliseconds());
}

void DrillEngine::clockStarted() {
    timing.clockStarted(monotonic.milliseconds());
}

void DrillEngine::showNewReward() {
    view.showRewardPicture(random.rewardDraw());
}
