/*
 * Plays whole drills through the engine harness and checks which events reach the observer, in
 * what order and with what numbers. Two clocks are at work: wait moves the millisecond clock
 * behind thinkMs and answerMs, while the harness's ticks move the clock text such as "00.05".
 * Tests either act on the harness directly or hand play a script of timed keys, then compare the
 * recorded events and often the drill log. Problems that must be known are queued before the
 * action that draws them, because a right answer and Solve draw the next one at once.
 */
#include "FakeDrillView.h"
#include "FakeMonotonicClock.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// An engine harness with a clock the test moves and an observer that records.
struct ObservedDrill {
    // Declared before h, as is the observer: members are built in this order, and h takes
    // references to both.
    FakeMonotonicClock clock;
    RecordingObserver observer;
    EngineHarness h{clock, observer};

    // Moves only the millisecond clock. The clock text stays as it is until h.ticks is called, so
    // a test can change either one alone.
    void wait(std::int64_t ms) { clock.advance(ms); }
    // The events reported since the last call.
    std::vector<DrillEvent> takeEvents() { return std::exchange(observer.events, {}); }
};

// One step of a played drill: wait, then send keys. Besides the answer keys,
// '+', '-' and 'x' choose an operation, 'G' draws the drill's problem again
// with Go, '[' stops the drill clock and ']' starts it again.
struct Step {
    // Waited before the keys are sent, so all keys of one step arrive at the same instant: {100,
    // "7\r"} types 7 and presses Enter with no time between.
    std::int64_t waitMs;
    std::string_view keys;
};

// Poses problem at time 0 (nothing when empty), then plays the steps.
void play(ObservedDrill &d, std::string_view problem, const std::vector<Step> &steps) {
    // With no problem posed, the script starts on an engine that has no operation yet.
    if (!problem.empty()) {
        d.h.pose(problem);
    }
    for (const Step &step : steps) {
        d.wait(step.waitMs);
        for (const char key : step.keys) {
            switch (key) {
            case '+':
            case '-':
            case 'x':
                d.h.choose(opOf(key));
                break;
            case 'G':
                // Queued just before the click, so that Go draws the same operands again and the
                // case's expected answer still holds.
                d.h.queueProblem(problem);
                d.h.engine.imgGo_Click();
                break;
            case '[':
                d.h.engine.clockStopped();
                break;
            case ']':
                d.h.engine.clockStarted();
                break;
            default:
                // Backspace and Enter take this way too, one character at a time; the view is used
                // only during the call, while key still exists.
                d.h.type(std::string_view(&key, 1));
            }
        }
    }
}

// A small drill from Go to Reset; each step lists exactly what it reports.
struct SequenceStep {
    const char *what;
    std::function<void(ObservedDrill &)> act;
    // The complete list for the step, in order; an empty list states that nothing may be reported.
    std::vector<DrillEvent> reported;
};

// Walks one drill through Go, a wrong answer, a right answer, Solve, Reset and one more answer.
// The steps build on each other: try numbers, problem counts and the clock text carry over from
// one to the next, so a step can't be moved or dropped without reworking the expected events after
// it.
TEST(DrillObserver, ReportsEachEventOfADrillInTheOrderOfItsSteps) {
    const std::vector<SequenceStep> steps = {
        {"start-up reports nothing", [](ObservedDrill &) {}, {}},
        {"Go shows 12+7",
         [](ObservedDrill &d) {
             d.h.ticks(5);
             // Passes before the draw and so must not show up in the answer's times, which run
             // from the draw: 1500 to the first digit, then 1500 + 500 = 2000 to Enter.
             d.wait(1000);
             d.h.pose("12+7");
         },
         {ProblemDrawn{
             .op = OpType::Add, .num1 = 12, .num2 = 7, .probCount = 1, .clock = "00.05"}}},
        {"a wrong answer",
         [](ObservedDrill &d) {
             d.wait(1500);
             d.h.type("18");
             d.wait(500);
             d.h.type("\r");
         },
         {AnswerJudged{.op = OpType::Add,
                       .drawnAs = OpType::Add,
                       .num1 = 12,
                       .num2 = 7,
                       .typed = "18",
                       .expected = 19,
                       .correct = false,
                       .tryNumber = 1,
                       .clock = "00.05",
                       .thinkMs = 1500,
                       .answerMs = 2000}}},
        {"a correct answer, then the next problem",
         [](ObservedDrill &d) {
             d.h.ticks(3);
             // Queued before the Enter below, which judges 19 right and draws 3+4 in the same
             // call. The times restart at the wrong verdict, giving 800 and 800 + 200 = 1000, and
             // the ticks bring the text from 00.05 to 00.08.
             d.h.queueProblem("3+4");
             d.wait(800);
             d.h.type("1");
             d.wait(200);
             d.h.type("9\r");
         },
         {AnswerJudged{.op = OpType::Add,
                       .drawnAs = OpType::Add,
                       .num1 = 12,
                       .num2 = 7,
                       .typed = "19",
                       .expected = 19,
                       .correct = true,
                       .tryNumber = 2,
                       .clock = "00.08",
                       .thinkMs = 800,
                       .answerMs = 1000},
          ProblemDrawn{.op = OpType::Add, .num1 = 3, .num2 = 4, .probCount = 2, .clock = "00.08"}}},
        {"Solve, then the next problem",
         [](ObservedDrill &d) {
             d.h.ticks(1);
             d.h.queueProblem("5+6");
             // Solve reports no times, and this wait must not leak into the next problem: 5+6
             // starts its own try when Solve draws it.
             d.wait(3000);
             d.h.engine.cmdSolve_Click();
         },
         {ProblemSolved{.op = OpType::Add,
                        .drawnAs = OpType::Add,
                        .num1 = 3,
                        .num2 = 4,
                        .result = 7,
                        .clock = "00.09"},
          ProblemDrawn{.op = OpType::Add, .num1 = 5, .num2 = 6, .probCount = 3, .clock = "00.09"}}},
        {"Reset", [](ObservedDrill &d) { d.h.engine.cmdReset_Click(); }, {SessionReset{}}},
        {"an answer after Reset: the problem, its try and the clock text stay; the count "
         "starts again",
         [](ObservedDrill &d) {
             d.h.queueProblem("2+2");
             d.wait(400);
             d.h.type("11\r");
         },
         {AnswerJudged{.op = OpType::Add,
                       .drawnAs = OpType::Add,
                       .num1 = 5,
                       .num2 = 6,
                       .typed = "11",
                       .expected = 11,
                       .correct = true,
                       .tryNumber = 1,
                       .clock = "00.09",
                       .thinkMs = 400,
                       .answerMs = 400},
          ProblemDrawn{.op = OpType::Add, .num1 = 2, .num2 = 2, .probCount = 1, .clock = "00.09"}}},
    };

    // One drill shared by all the steps; a new one for each would lose the state the later steps
    // rely on.
    ObservedDrill d;
    for (const SequenceStep &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(d);
        // Taking the events also empties the recorder, so each step is compared with its own
        // events only.
        EXPECT_EQ(d.takeEvents(), step.reported);
    }
    // Only the answer given after Reset is left: the two lines for 12+7 went with the Reset.
    EXPECT_EQ(d.h.engine.session().drillLog, "5 + 6 = 11\t\t - Correct\t\t Time: 00.09\r\n");
}

// The timing fields of one judged answer.
struct Timed {
    std::string typed;
    int tryNumber;
    // Empty when no digit was accepted during the try, which differs from a digit typed after 0
    // ms.
    std::optional<std::int64_t> thinkMs;
    std::int64_t answerMs;
    bool operator==(const Timed &) const = default;
};

// Found by GoogleTest through the argument's namespace, so it has to stay in the same namespace as
// Timed. It makes a failed comparison readable.
void PrintTo(const Timed &t, std::ostream *out) {
    *out << '"' << t.typed << "\" try " << t.tryNumber << " think "
         << (t.thinkMs ? std::to_string(*t.thinkMs) : std::string("none")) << " answer "
         << t.answerMs;
}

struct TimingCase {
    const char *name;
    const char *problem;
    std::vector<Step> steps;
    std::vector<Timed> judged;
};

class AnswerTimes : public testing::TestWithParam<TimingCase> {};

// Keeps only the judged answers, so the draws in between need no mention in the table. Comparing
// whole vectors also catches a verdict too many or too few.
TEST_P(AnswerTimes, CountFromTheStartOfTheTryAndLeaveOutTheStoppedClock) {
    const TimingCase &c = GetParam();
    ObservedDrill d;
    play(d, c.problem, c.steps);
    std::vector<Timed> judged;
    for (const AnswerJudged &e : d.observer.judged()) {
        judged.push_back({e.typed, e.tryNumber, e.thinkMs, e.answerMs});
    }
    EXPECT_EQ(judged, c.judged);
}

// Each sum can be checked by hand. An erased digit: the first comes at 400, Enter at 400 + 300 +
// 500 + 200 = 1400. A dialog before the first digit: 500 + 300 = 800, the 10000 left out. The
// doubled stop: 100 + 200 run, 300 + 400 are stopped, 500 run, so 800. After Go only 700 + 300 =
// 1000 count. 999+999 with its answer fills all twelve slots, so the extra 7 is ignored. The last
// case adds up all five waits to 1200.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerTimes,
    testing::Values(
        TimingCase{"no_digit_has_no_think_time", "5+3", {{1200, "\r"}}, {{"", 1, {}, 1200}}},
        TimingCase{"an_erased_digit_is_still_the_first",
                   "8+9",
                   {{400, "1"}, {300, "\b"}, {500, "17"}, {200, "\r"}},
                   {{"17", 1, 400, 1400}}},
        TimingCase{"digits_all_erased_keep_their_think_time",
                   "8+9",
                   {{250, "4"}, {100, "\b"}, {150, "\r"}},
                   {{"", 1, 250, 500}}},
        TimingCase{"a_wrong_verdict_starts_the_next_try",
                   "8+9",
                   {{700, "16"}, {300, "\r"}, {900, "1"}, {100, "7"}, {250, "\r"}},
                   {{"16", 1, 700, 1000}, {"17", 2, 900, 1250}}},
        TimingCase{"a_dialog_before_the_first_digit",
                   "8+9",
                   {{500, "["}, {10000, "]"}, {300, "17"}, {200, "\r"}},
                   {{"17", 1, 800, 1000}}},
        TimingCase{"a_dialog_after_the_first_digit",
                   "8+9",
                   {{300, "1"}, {200, "["}, {60000, "]"}, {100, "7\r"}},
                   {{"17", 1, 300, 600}}},
        TimingCase{"a_second_stop_and_a_start_without_stop_change_nothing",
                   "8+9",
                   {{100, "]"}, {200, "["}, {300, "["}, {400, "]"}, {500, "\r"}},
                   {{"", 1, {}, 800}}},
        TimingCase{"go_replaces_an_unanswered_problem",
                   "8+9",
                   {{2000, "4"}, {500, "G"}, {700, "1"}, {300, "7\r"}},
                   {{"17", 1, 700, 1000}}},
        TimingCase{"a_digit_past_the_full_slots_changes_nothing",
                   "999+999",
                   {{600, "1998"}, {200, "7"}, {100, "\r"}},
                   {{"1998", 1, 600, 900}}},
        // Before any problem the try runs from the engine's start; an Enter
        // without an operation judges nothing and drops the digits.
        TimingCase{"a_digit_dropped_on_full_slots_is_no_first_digit",
                   "",
                   {{100, "000000000000"}, {100, "\r"}, {100, "+"}, {400, "5"}, {500, "\r"}},
                   {{"", 1, {}, 1200}}}),
    [](const testing::TestParamInfo<TimingCase> &info) { return std::string(info.param.name); });

// The operation at Enter is the one the log shows; drawnAs is the draw's.
struct OperationCase {
    const char *name;
    const char *problem;
    std::vector<Step> steps;
    OpType op;
    OpType drawnAs;
    std::int16_t num1;
    std::int16_t num2;
    std::int32_t expected;
    const char *logged;
};

class JudgedOperation : public testing::TestWithParam<OperationCase> {};

// Each script leads to exactly one verdict, and a correct one, since the typed number fits the
// operation in effect at Enter: 9+4 changed to x expects 36, not 13.
TEST_P(JudgedOperation, IsTheOneInEffectAtEnterAndTheDrawKeepsItsOwn) {
    const OperationCase &c = GetParam();
    ObservedDrill d;
    play(d, c.problem, c.steps);
    const std::vector<AnswerJudged> judged = d.observer.judged();
    // Has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(judged.size(), 1u);
    const AnswerJudged &e = judged.front();
    EXPECT_EQ(e.op, c.op);
    EXPECT_EQ(e.drawnAs, c.drawnAs);
    EXPECT_EQ(e.num1, c.num1);
    EXPECT_EQ(e.num2, c.num2);
    EXPECT_EQ(e.expected, c.expected);
    EXPECT_TRUE(e.correct);
    EXPECT_EQ(d.h.engine.session().drillLog, c.logged);
}

// The last case never draws: the operands are still 0, Enter without digits counts as 0, and 0 + 0
// is judged correct with drawnAs None.
INSTANTIATE_TEST_SUITE_P(
    Table, JudgedOperation,
    testing::Values(OperationCase{"kept_from_the_draw",
                                  "9+4",
                                  {{0, "13\r"}},
                                  OpType::Add,
                                  OpType::Add,
                                  9,
                                  4,
                                  13,
                                  "9 + 4 = 13\t\t - Correct\t\t Time: 00.00\r\n"},
                    OperationCase{"changed_after_the_draw",
                                  "9+4",
                                  {{0, "x36\r"}},
                                  OpType::Multi,
                                  OpType::Add,
                                  9,
                                  4,
                                  36,
                                  "9 x 4 = 36\t\t - Correct\t\t Time: 00.00\r\n"},
                    OperationCase{"chosen_before_any_draw",
                                  "",
                                  {{0, "+\r"}},
                                  OpType::Add,
                                  OpType::None,
                                  0,
                                  0,
                                  0,
                                  "0 + 0 = 0\t\t - Correct\t\t Time: 00.00\r\n"}),
    [](const testing::TestParamInfo<OperationCase> &info) { return std::string(info.param.name); });

// Typing 5 is right because the operation is now minus: 9 - 4 = 5. That answer still carries
// drawnAs Add, while the problem it brings up, 20-5, is drawn as Minus.
TEST(DrillObserver, ADrawAfterAChangeOfOperationReportsTheNewOne) {
    ObservedDrill d;
    d.h.pose("9+4");
    d.h.choose(OpType::Minus);
    d.h.queueProblem("20-5");
    d.h.type("5\r");
    const std::vector<DrillEvent> events = d.takeEvents();
    // The draw of 9+4, the verdict and the draw of 20-5. Choosing the operation reports nothing of
    // its own.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<AnswerJudged>(events[1]).drawnAs, OpType::Add);
    EXPECT_EQ(events[2],
              DrillEvent(ProblemDrawn{
                  .op = OpType::Minus, .num1 = 20, .num2 = 5, .probCount = 2, .clock = "00.00"}));
    d.h.type("15\r");
    // takeEvents emptied the recorder above, so the front is the answer to 20-5 and not the first
    // one.
    EXPECT_EQ(d.observer.judged().front().drawnAs, OpType::Minus);
}

// The event keeps "nothing typed" apart from a typed 0, which the log can't do: it writes 5 + 3 =
// 0 for both.
TEST(DrillObserver, TypedIsEmptyForEnterWithoutDigitsWhileTheLogShowsZero) {
    ObservedDrill d;
    d.h.pose("5+3");
    d.h.type("\r");
    const std::vector<AnswerJudged> judged = d.observer.judged();
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged.front().typed, "");
    EXPECT_EQ(judged.front().expected, 8);
    EXPECT_FALSE(judged.front().correct);
    EXPECT_EQ(d.h.engine.session().drillLog, "5 + 3 = 0\t\t - Wrong\t\t Time: 00.00\r\n");
}

// Tries digits, Enter, Solve, the clock calls and clearing on an engine where no operation was
// chosen; both the observer and the log must stay empty.
TEST(DrillObserver, NothingIsReportedWithoutAnOperation) {
    ObservedDrill d;
    d.h.type("12\r");
    d.h.engine.cmdSolve_Click();
    d.h.engine.clockStopped();
    d.h.engine.clockStarted();
    d.h.ticks(3);
    d.h.engine.ClearFields();
    EXPECT_EQ(d.observer.events, std::vector<DrillEvent>{});
    EXPECT_EQ(d.h.engine.session().drillLog, "");
}

} // namespace
