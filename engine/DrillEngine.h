#pragma once

#include "AnswerTiming.h"
#include "DrillRanges.h"
#include "DrillSession.h"
#include "DrillTexts.h"
#include "ExpressionLayout.h"
#include "Scoreboard.h"

#include <cstdint>
#include <string>

class DrillObserver;
class DrillView;
class MonotonicClock;
class ProblemChooser;
class RandomSource;

// The rules of the drill, free of any window. Each public member is one
// event of the drill window; the results go to the view, and a report of
// each drill event to the observer.
class DrillEngine {
public:
    // Mouse button codes as the window reports them.
    static constexpr int leftButton = 1;
    static constexpr int rightButton = 2;
    static constexpr int middleButton = 4;

    static constexpr std::int16_t keyBackspace = 8;
    static constexpr std::int16_t keyEnter = 13;

    // The window's name for the number of expression slots.
    static constexpr int slotCount = ExpressionLayout::slotCount;
    static constexpr int answerGapTwips = 100; // between the equals sign and the answer

    // A drill that reports to no one.
    DrillEngine(DrillView &view, RandomSource &random);
    // A drill that reports each event to observer, timed on clock. Both must
    // outlive the engine. Until the first problem is drawn, a try runs from
    // the engine's construction.
    DrillEngine(DrillView &view, RandomSource &random, const MonotonicClock &clock,
                DrillObserver &observer);

    // The drill's words from now on, English until then. wording must outlive
    // the engine.
    void useWording(const DrillWording &wording) { words = &wording; }
    // From now on, the operands of each new problem come from chooser where it
    // offers a pair, by chance where it offers none; none (as at first): always by
    // chance. chooser must outlive its use here.
    void useChooser(ProblemChooser *chooser) { planned = chooser; }
    const ProblemChooser *chooser() const { return planned; }

    const DrillSession &session() const { return state; }
    const Scoreboard &scoreboard() const { return tallies; }
    DrillRanges &ranges() { return bounds; }
    const DrillRanges &ranges() const { return bounds; }
    // What the clock label shows: "00.00" until the first tick.
    const std::string &clockText() const { return clock; }

    // The reset: tallies, counters, log, score and clock start again; the
    // problem on screen and the typed answer stay.
    void ClearFields();
    // Draws and shows a new problem of the chosen operation.
    void CreateExpr();
    // Judges the typed answer (Enter).
    void Evaluate();
    // Wipes the typed digits from the answer slots.
    void Retreat();
    // One typed character; KeyAscii becomes 0 when the character is swallowed.
    void picMain_KeyPress(std::int16_t &KeyAscii);
    void cmdSolve_Click();
    void tmr1_Timer();

    // Index is a button index (operButtonIndex in OpType.h); Button is one of the
    // button codes above. Any other index only gives the focus back.
    void imgOper_MouseDown(int Index, int Button);
    void imgGo_MouseDown(int Button);
    void imgGo_MouseUp(int Button);
    void imgGo_Click();
    void cmdReset_Click();
    // The window stops tmr1 around a dialog and starts it again afterwards;
    // the time between is left out of the reported durations.
    void clockStopped();
    void clockStarted();

    // Draws a new reward picture and shows it.
    void showNewReward();

private:
    void countTally(OpType op, ScoreKind kind);
    void showExpression();
    void placeAnswerSlots();
    void reportJudged(OpType op, const std::string &typed, bool correct, std::int64_t enterAt);

    DrillView &view;
    RandomSource &random;
    const MonotonicClock &monotonic;
    DrillObserver &observer;
    const DrillWording *words = &englishWording();
    ProblemChooser *planned = nullptr;
    DrillSession state;
    Scoreboard tallies;
    DrillRanges bounds;
    std::string clock = std::string(DrillTexts::initialClock);
    OpType drawnAs = OpType::None; // the operation of the last draw
    AnswerTiming timing;
};
