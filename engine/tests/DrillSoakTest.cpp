/*
 * Sends a DrillEngine a million pseudo-random key presses, button clicks, timer ticks and range
 * changes, and asserts after every step that the session, the log and the fake view still agree.
 * soak picks and sends the events. In an observed run moveOn first moves the clock, and
 * checkReports then compares the engine's reports with the session and the newly added log text.
 * ObservedRun carries what is known of the current try from one event to the next. The seeds are
 * fixed, so a failing event number can be reproduced with the same build.
 */
#include "FakeDrillView.h"
#include "FakeMonotonicClock.h"
#include "FoldingGenerator.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A clock that moves on a little with every reading.
class CreepingTimeOfDay final : public TimeOfDay {
public:
    double secondsSinceMidnight() const override {
        now += 0.0001;
        return now;
    }
    // Mutable because the reading method is const yet has to move the time on.
    mutable double now = 30000.0;
};

// Counts CR LF pairs and resumes two characters after each match: "a\r\nb\r\n" gives 2, and a lone
// "\n" counts as nothing.
std::size_t countLineEnds(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++n;
    }
    return n;
}

// The drill's surroundings for a soak run.
struct SoakDrill {
    FakeDrillView view;
    FoldingGenerator generator{12345};
    CreepingTimeOfDay time;
    // Built from generator and time, so it must stay declared after both; members are initialised
    // in declaration order.
    RandomSource random{generator, time};
};

// What an observed run adds: a clock that moves on between events, dialogs
// that stop the drill clock, and what the reports must agree with.
struct ObservedRun {
    FakeMonotonicClock clock;
    RecordingObserver observer;
    // Separate from the generator in soak, so clock moves take no numbers from the event sequence.
    std::mt19937 moves{424242};
    bool stopped = false;
    std::int64_t tryStart = 0;     // the clock at the start of the try
    bool stoppedDuringTry = false; // whether the drill clock stood still since then
    int tryNumber = 1;
    std::size_t judgedReports = 0;
};

// Moves the clock on, and now and then opens or closes a dialog.
void moveOn(DrillEngine &engine, ObservedRun &run) {
    // Steps run from 0 to 2999, so two events can also share the same clock reading.
    run.clock.advance(run.moves() % 3000);
    if (run.moves() % 100 == 0) {
        if (run.stopped) {
            engine.clockStarted();
        } else {
            engine.clockStopped();
            // Set when the clock stops and left set when it starts again, because the time already
            // lost still makes this try shorter than the wall time.
            run.stoppedDuringTry = true;
        }
        run.stopped = !run.stopped;
    }
}

// Which reports the event must cause; Other means none at all.
enum class Sent { Other, Judging, Go, Solve, Reset };

void startTry(ObservedRun &run, int tryNumber) {
    run.tryStart = run.clock.now;
    // A try that begins while the drill clock stands still counts as stopped from the outset.
    run.stoppedDuringTry = run.stopped;
    run.tryNumber = tryNumber;
}

// Checks the reports of one event against the session, then forgets them.
void checkReports(const DrillEngine &engine, ObservedRun &run, Sent sent, std::string_view addedLog,
                  int i) {
    const auto &s = engine.session();
    // Taking the list leaves the observer empty, so the next event's reports are not mixed with
    // these.
    const std::vector<DrillEvent> events = std::exchange(run.observer.events, {});
    // Index of the first report not yet checked; the ProblemDrawn check at the end carries on from
    // it.
    std::size_t next = 0;
    if (sent == Sent::Judging) {
        ASSERT_GE(events.size(), 1u) << "event " << i;
        const auto *e = std::get_if<AnswerJudged>(&events[next++]);
        ASSERT_NE(e, nullptr) << "event " << i;
        ++run.judgedReports;
        // Rebuilds the whole log line from the report. An empty answer is logged as "0", so the
        // same substitution is made here.
        ASSERT_EQ(addedLog,
                  DrillTexts::logLine(e->num1, e->op, e->num2, e->typed.empty() ? "0" : e->typed,
                                      e->correct, e->clock))
            << "event " << i;
        ASSERT_EQ(e->op, s.opType);
        // The session's result still holds the judged answer even when the next problem has
        // already been drawn, so it can be compared after the event.
        ASSERT_EQ(e->expected, s.result);
        ASSERT_EQ(e->tryNumber, run.tryNumber) << "event " << i;
        ASSERT_GE(e->answerMs, 0);
        if (e->thinkMs) {
            ASSERT_GE(*e->thinkMs, 0);
            ASSERT_LE(*e->thinkMs, e->answerMs);
        } else {
            // No thinking time is allowed only if nothing was typed; the reverse, an empty answer
            // with a thinking time, is not checked.
            ASSERT_TRUE(e->typed.empty());
        }
        // Full clock time since the try began. It must equal answerMs if the drill clock ran
        // throughout, and is just an upper limit if it stood still for a while.
        const std::int64_t wall = run.clock.now - run.tryStart;
        if (run.stoppedDuringTry) {
            ASSERT_LE(e->answerMs, wall) << "event " << i;
        } else {
            ASSERT_EQ(e->answerMs, wall) << "event " << i;
        }
        // A correct answer is followed by the next problem; a wrong one starts the next try.
        ASSERT_EQ(events.size(), e->correct ? 2u : 1u) << "event " << i;
        // After a correct answer the new try is started further down, where the ProblemDrawn
        // report is checked.
        if (!e->correct) {
            startTry(run, run.tryNumber + 1);
        }
    } else if (sent == Sent::Solve) {
        ASSERT_EQ(events.size(), 2u) << "event " << i;
        const auto *e = std::get_if<ProblemSolved>(&events[next++]);
        ASSERT_NE(e, nullptr) << "event " << i;
        ASSERT_EQ(e->result, s.result);
    } else if (sent == Sent::Reset) {
        ASSERT_EQ(events, std::vector<DrillEvent>{SessionReset{}}) << "event " << i;
        return;
    } else if (sent == Sent::Other) {
        ASSERT_TRUE(events.empty()) << "event " << i;
        return;
    }
    // A wrong answer leaves nothing to check here. Go is named explicitly so that a missing
    // ProblemDrawn fails instead of being skipped as an empty list.
    if (next < events.size() || sent == Sent::Go) {
        ASSERT_EQ(events.size(), next + 1) << "event " << i;
        const auto *drawn = std::get_if<ProblemDrawn>(&events[next]);
        ASSERT_NE(drawn, nullptr) << "event " << i;
        ASSERT_EQ(*drawn, (ProblemDrawn{.op = s.opType,
                                        .num1 = s.num1,
                                        .num2 = s.num2,
                                        .probCount = s.probCount,
                                        .clock = engine.clockText()}))
            << "event " << i;
        startTry(run, 1);
    }
}

// Everything the window can send, in random order, with the invariants
// checked after every single event; an observed run also checks the reports.
void soak(SoakDrill &d, DrillEngine &engine, ObservedRun *observed) {
    FakeDrillView &view = d.view;
    // Puts a reward picture in the view before the loop first asserts the reward's range.
    engine.showNewReward();
    engine.ClearFields();
    engine.ranges() = DrillRanges::defaults();

    std::mt19937 events(20261222);
    // Gives 0 to 999, so the limits below are thousandths: 550 for keys, 70 for operation buttons,
    // 80 for Go, 60 for Solve, 1 for Reset, 2 for ranges and the remaining 237 for timer ticks.
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<int> bound(1, 999);
    bool problemDrawn = false;
    std::size_t judged = 0;

    for (int i = 0; i < 1'000'000; ++i) {
        if (observed) {
            moveOn(engine, *observed);
        }
        const auto &s = engine.session();
        // The session reference shows the state after the event too, so what is needed from before
        // must be copied now.
        const std::size_t logBefore = s.drillLog.size();
        const bool saturatedBefore = s.rightCount == 32767 || s.wrongCount == 32767;
        bool judging = false;
        bool reset = false;
        Sent sent = Sent::Other;

        const int pick = percent(events);
        if (pick < 550) {
            // Keys: mostly digits, Backspace and Enter, sometimes any code at all.
            std::int16_t key = 0;
            // 550 is 50 times 11, so the kinds are equally likely: six in eleven are digits, two
            // Backspace, two Enter and one an arbitrary code.
            const int kind = pick % 11;
            if (kind < 6) {
                key = static_cast<std::int16_t>('0' + events() % 10);
            } else if (kind < 8) {
                key = DrillEngine::keyBackspace;
            } else if (kind < 10) {
                key = DrillEngine::keyEnter;
            } else {
                // Keeps the low 16 bits, so negative codes turn up as well.
                key = static_cast<std::int16_t>(events());
            }
            // Tests the key and not the kind, since an arbitrary code may happen to be Enter.
            // Without a chosen operation Enter judges nothing.
            judging = key == DrillEngine::keyEnter && s.opType != OpType::None;
            if (judging) {
                sent = Sent::Judging;
            }
            engine.picMain_KeyPress(key);
        } else if (pick < 620) {
            static constexpr int buttons[] = {1, 1, 1, 2, 4};
            engine.imgOper_MouseDown(operButtonIndexes[events() % operButtonIndexes.size()],
                                     buttons[events() % 5]);
        } else if (pick < 700) {
            // While the button is hidden nothing is sent, and sent stays Other, so no report is
            // expected.
            if (view.goVisible) {
                sent = Sent::Go;
                engine.imgGo_MouseDown(DrillEngine::leftButton);
                engine.imgGo_MouseUp(DrillEngine::leftButton);
                engine.imgGo_Click();
            }
        } else if (pick < 760) {
            if (view.solveEnabled) {
                sent = Sent::Solve;
                engine.cmdSolve_Click();
            }
        } else if (pick < 761) {
            engine.cmdReset_Click();
            reset = true;
            sent = Sent::Reset;
        } else if (pick < 763) {
            // A new set of ranges from the range dialog: lowest below highest.
            DrillRanges &r = engine.ranges();
            using Field = std::int16_t DrillRanges::*;
            // Member pointers let one loop fill the bounds of all three operations.
            static constexpr std::pair<Field, Field> pairs[] = {
                {&DrillRanges::addLow, &DrillRanges::addHigh},
                {&DrillRanges::minusLow, &DrillRanges::minusHigh},
                {&DrillRanges::multiLow, &DrillRanges::multiHigh}};
            for (const auto &[lowField, highField] : pairs) {
                int low = bound(events), high = bound(events);
                if (low == high) {
                    // Separates equal bounds without leaving 1 to 999: 5 and 5 become 5 and 6,
                    // while 999 and 999 become 998 and 999.
                    low == 999 ? --low : ++high;
                }
                if (low > high) {
                    std::swap(low, high);
                }
                r.*lowField = static_cast<std::int16_t>(low);
                r.*highField = static_cast<std::int16_t>(high);
            }
        } else {
            engine.tmr1_Timer();
        }

        // Once set this stays set, even over a Reset, so the answer start is checked in every
        // later step.
        if (view.solveEnabled) {
            problemDrawn = true;
        }
        ASSERT_GE(s.ansPos, 0) << "event " << i;
        // The row has slots 0 to 11; position 12 means that it is full.
        ASSERT_LE(s.ansPos, 12) << "event " << i;
        if (problemDrawn) {
            // The answer starts at 6, 7 or 8 for a second operand of one, two or three digits.
            ASSERT_TRUE(s.ansStart >= 6 && s.ansStart <= 8) << "event " << i;
            ASSERT_GE(s.ansPos, s.ansStart) << "event " << i;
        }
        ASSERT_LE(s.ansText.size(), 12u);
        for (const std::int16_t counter : {s.rightCount, s.wrongCount, s.probCount}) {
            ASSERT_GE(counter, 0);
            ASSERT_LE(counter, 32767);
        }
        ASSERT_TRUE(s.tickCount >= 0 && s.tickCount < 60);
        // Must come before the substr below, which would throw if the emptied log were shorter
        // than logBefore.
        if (reset) {
            ASSERT_TRUE(s.drillLog.empty());
        } else if (!saturatedBefore) {
            const std::string_view added = std::string_view(s.drillLog).substr(logBefore);
            if (judging) {
                // One line end, and that at the very end, means exactly one complete line was
                // added.
                ASSERT_EQ(countLineEnds(added), 1u) << "event " << i;
                ASSERT_TRUE(added.ends_with("\r\n")) << "event " << i;
                ++judged;
            } else {
                ASSERT_TRUE(added.empty()) << "event " << i;
            }
        }
        if (problemDrawn && s.opType != OpType::None) {
            // The slot just before the answer holds the equals sign, for 7+5 slot 5 with the
            // answer starting at 6.
            ASSERT_TRUE(Pictures::exists(view.slot(s.ansStart - 1)));
        }
        ASSERT_GE(view.reward, Pictures::firstReward);
        ASSERT_LE(view.reward, Pictures::lastReward);
        if (observed) {
            // The min keeps the start within a log that Reset has just shortened, giving an empty
            // view instead of an exception.
            checkReports(
                engine, *observed, sent,
                std::string_view(s.drillLog).substr(std::min(logBefore, s.drillLog.size())), i);
            // A failed ASSERT leaves just checkReports, so the loop has to be ended here.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
    // About 100,000 events are Enter, 100 in every 1000 picks. Requiring 50,000 judged answers
    // shows that judging was really exercised.
    EXPECT_GT(judged, 50000u);
    if (observed) {
        EXPECT_EQ(observed->judgedReports, judged);
    }
}

TEST(DrillSoak, AMillionRandomEventsKeepTheSessionConsistent) {
    SoakDrill d;
    DrillEngine engine(d.view, d.random);
    soak(d, engine, nullptr);
}

TEST(DrillSoak, EveryJudgedAnswerIsReportedOnceAndAgreesWithItsLogLine) {
    SoakDrill d;
    ObservedRun run;
    // The run is declared before the engine so that its clock and observer outlive the engine that
    // uses them.
    DrillEngine engine(d.view, d.random, run.clock, run.observer);
    soak(d, engine, &run);
}

} // namespace
