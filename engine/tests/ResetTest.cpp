/*
 * Drives the engine through EngineHarness, whose fake view keeps what the drill would show, and
 * checks the reset, the score tallies, the choice of an operation and the GO button. Where the
 * next problem matters, it is queued before the answer or click that draws it, so the row and the
 * messages are known beforehand. The checks then compare the engine's session and scoreboard with
 * the labels, tallies and pictures in the view. A test with a table of cases takes three kinds of
 * answer past the top of the 16-bit counters.
 */
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

// By the time of the reset the session holds a wrong answer, a solved problem, ten ticks and a
// half-typed 3 for 6 + 2. The counts, the log, the score and the tallies must go, while the
// problem, the typed digit and the answer position stay.
TEST(Reset, ClearsTheSessionButLeavesTheProblemAnswerable) {
    EngineHarness h;
    h.pose("12+7");
    h.type("5\r");
    h.queueProblem("6+2");
    h.engine.cmdSolve_Click();
    h.type("3");
    h.ticks(10);
    // A copy, to hold the values from before the reset; the s taken after it is a reference and
    // follows the engine through the later answer.
    const auto before = h.engine.session();
    const std::string row = h.view.row();

    h.engine.cmdReset_Click();
    const auto &s = h.engine.session();
    EXPECT_EQ(h.view.row(), row);
    EXPECT_EQ(s.num1, before.num1);
    EXPECT_EQ(s.num2, before.num2);
    EXPECT_EQ(s.opType, before.opType);
    EXPECT_EQ(s.ansStart, before.ansStart);
    EXPECT_EQ(s.ansPos, before.ansPos);
    EXPECT_EQ(s.ansText, before.ansText);
    // One sum stands for four checks: with no negative count it is 0 only when each of them is 0.
    EXPECT_EQ(s.rightCount + s.wrongCount + s.probCount + s.tickCount, 0);
    EXPECT_EQ(s.elapsed, 0.0f);
    EXPECT_EQ(s.drillLog, "");
    for (const OpType op : operations) {
        for (const ScoreKind kind : scoreKinds) {
            EXPECT_EQ(h.engine.scoreboard().tally(op, kind), 0);
            EXPECT_EQ(h.view.tally(op, kind), "");
        }
    }
    EXPECT_EQ(h.view.label(DrillLabel::Score), "");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "0");
    EXPECT_EQ(h.view.label(DrillLabel::Info),
              "Type the Answer and press the Enter key to continue");
    EXPECT_TRUE(h.view.solveEnabled);

    // The problem on screen is the first one counted in the new session.
    h.type("\b");
    // The 3 typed before the reset is deleted by now, so 8 is the whole answer to 6 + 2. Being
    // right it draws the next problem, which must already be queued.
    h.queueProblem("1+1");
    h.type("8\r");
    EXPECT_EQ(s.rightCount, 1);
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "1");
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), "1");
}

// The second reset finds a session that is already empty, and must leave the log, the answer
// position and all labels as the first one left them.
TEST(Reset, TwiceInARowIsTheSameAsOnce) {
    EngineHarness h;
    h.pose("3+3");
    h.type("7\r");
    h.engine.cmdReset_Click();
    const auto once = h.engine.session();
    const auto labels = h.view.labels;
    h.engine.cmdReset_Click();
    EXPECT_EQ(h.engine.session().drillLog, once.drillLog);
    EXPECT_EQ(h.engine.session().ansPos, once.ansPos);
    EXPECT_EQ(h.view.labels, labels);
}

// Each reset has a wrong answer to forget. The 0 % in between shows that such an answer does
// count, so the 100 % at the end can only come from a clean start.
TEST(Reset, AWrongAnswerFromBeforeNoLongerCounts) {
    EngineHarness h;
    h.pose("3+3");
    h.type("7\r");
    h.engine.cmdReset_Click();
    h.type("7\r");
    EXPECT_EQ(h.view.label(DrillLabel::Score), "0 %");
    h.engine.cmdReset_Click();
    h.queueProblem("1+1");
    h.type("6\r");
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
}

TEST(Tallies, ShowPlainCountsAndTheOthersStayEmpty) {
    EngineHarness h;
    h.pose("1+1");
    // Ten rounds take the tally from one digit to two, where padding or a separate format would
    // show.
    for (int i = 1; i <= 10; ++i) {
        h.queueProblem("1+1");
        h.type("2\r");
        EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), std::to_string(i));
    }
    for (const OpType op : operations) {
        for (const ScoreKind kind : scoreKinds) {
            if (op != OpType::Add || kind != ScoreKind::Correct) {
                EXPECT_EQ(h.view.tally(op, kind), "");
            }
        }
    }
}

// An answer given when its counter already stands at 32767: the counter stays, everything
// else that answer does still happens, and its tally goes on counting.
struct PastTheCounterCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*answer)(EngineHarness &);
    ScoreKind kind;
    std::int16_t DrillSession::*counter; // nullptr: this answer has no counter
    const char *message;
    const char *logged;  // what the answer adds to the log
    const char *nextRow; // the slots afterwards; "9x8" is the next problem drawn
};

// Runs the same test for each row of the table below.
class PastTheCounterLimit : public testing::TestWithParam<PastTheCounterCase> {};

// Gives the same answer 32767 times, the most an int16_t holds, then once more. The counter must
// stay at 32767 while the tally goes on to 32768, and the message, the log and the next row must
// come as after any other answer.
TEST_P(PastTheCounterLimit, TheTallyKeepsCountingAndTheAnswerStillFollows) {
    const PastTheCounterCase &c = GetParam();
    EngineHarness h;
    h.pose("1x1"); // with nothing queued every later draw is 1 as well
    for (int i = 0; i < 32767; ++i) {
        c.answer(h);
    }
    // ASSERT rather than EXPECT: if the loop did not reach the limit, the checks below would say
    // nothing about passing it.
    ASSERT_EQ(h.view.tally(OpType::Multi, c.kind), "32767");
    if (c.counter) {
        ASSERT_EQ(h.engine.session().*c.counter, 32767);
    }

    // Every earlier answer wrote the same message, so the label is emptied to prove that the next
    // answer writes it again.
    h.view.labels[DrillLabel::Info] = "";
    // The log already holds a line for each logged answer; its length now marks where the last
    // answer's own text begins. When nothing is added, substr at the very end gives an empty
    // string.
    const std::size_t logBefore = h.engine.session().drillLog.size();
    // Drawn after a solved or correct answer only. A wrong one leaves 1 x 1 on screen, which is
    // why its row in the table differs.
    h.queueProblem("9x8");
    c.answer(h);
    const auto &s = h.engine.session();
    EXPECT_EQ(h.view.tally(OpType::Multi, c.kind), "32768");
    EXPECT_EQ(h.engine.scoreboard().tally(OpType::Multi, c.kind), 32768);
    if (c.counter) {
        EXPECT_EQ(s.*c.counter, 32767);
    }
    EXPECT_EQ(h.view.label(DrillLabel::Info), c.message);
    EXPECT_EQ(s.drillLog.substr(logBefore), c.logged);
    EXPECT_EQ(h.view.row(), c.nextRow);
    EXPECT_EQ(s.ansText, "");
    EXPECT_EQ(s.ansPos, s.ansStart);

    // The correct case types 1, which is right for 1 x 1 but not for the 9 x 8 it has just drawn.
    h.pose("1x1");
    c.answer(h);
    EXPECT_EQ(h.view.tally(OpType::Multi, c.kind), "32769");
    // Only the reset brings it back to nothing.
    h.engine.cmdReset_Click();
    EXPECT_EQ(h.view.tally(OpType::Multi, c.kind), "");
    EXPECT_EQ(h.engine.scoreboard().tally(OpType::Multi, c.kind), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PastTheCounterLimit,
    testing::Values(
        PastTheCounterCase{"solved", [](EngineHarness &h) { h.engine.cmdSolve_Click(); },
                           ScoreKind::Assisted, nullptr,
                           "1 x 1 = 1\r\n\r\nNext one! Type the Answer and press the Enter key "
                           "to continue",
                           "", "_ _ 9 13 8 14 _ _ _ _ _ _"},
        PastTheCounterCase{"correct", [](EngineHarness &h) { h.type("1\r"); }, ScoreKind::Correct,
                           &DrillSession::rightCount,
                           "Correct!!\r\n\r\nNext one! Type the Answer and press the Enter key "
                           "to continue",
                           "1 x 1 = 1\t\t - Correct\t\t Time: 00.00\r\n",
                           "_ _ 9 13 8 14 _ _ _ _ _ _"},
        PastTheCounterCase{"wrong", [](EngineHarness &h) { h.type("5\r"); }, ScoreKind::Wrong,
                           &DrillSession::wrongCount,
                           "Oops! You entered 5\r\n\r\n. Try again, or click the Solve button to "
                           "skip this question",
                           "1 x 1 = 5\t\t - Wrong\t\t Time: 00.00\r\n",
                           "_ _ 1 13 1 14 _ _ _ _ _ _"}),
    [](const testing::TestParamInfo<PastTheCounterCase> &info) {
        return std::string(info.param.name);
    });

// Each operation button with the picture it shows once `chosen` is chosen.
std::map<int, PictureIndex> shownButtons(OpType chosen) {
    std::map<int, PictureIndex> shown;
    for (const OpType op : operations) {
        // With Minus chosen, for instance, only the Minus button has its pressed picture. Tests
        // compare the whole map, so a button that was never drawn fails as well as one with the
        // wrong picture.
        shown[operButtonIndex(op)] = op == chosen ? pressedPicture(op) : raisedPicture(op);
    }
    return shown;
}

// The right and middle buttons must change nothing but the focus count, which goes up by one for
// each press. After the left button has chosen Minus, choosing Multi must also raise the Minus
// button again.
TEST(OperationChoice, OnlyTheLeftButtonChoosesButEveryPressGivesTheFocusBack) {
    EngineHarness h;
    for (const int button : {DrillEngine::rightButton, DrillEngine::middleButton}) {
        const int focus = h.view.focusCalls;
        h.engine.imgOper_MouseDown(operButtonIndex(OpType::Minus), button);
        EXPECT_EQ(h.engine.session().opType, OpType::None);
        EXPECT_TRUE(h.view.operPictures.empty());
        EXPECT_FALSE(h.view.goVisible);
        EXPECT_EQ(h.view.focusCalls, focus + 1);
    }
    h.engine.imgOper_MouseDown(operButtonIndex(OpType::Minus), DrillEngine::leftButton);
    EXPECT_EQ(h.engine.session().opType, OpType::Minus);
    EXPECT_EQ(h.view.operPictures, shownButtons(OpType::Minus));
    EXPECT_TRUE(h.view.goVisible);
    EXPECT_EQ(h.view.label(DrillLabel::StartInfo), "Now click the GO button to START!");

    h.engine.imgOper_MouseDown(operButtonIndex(OpType::Multi), DrillEngine::leftButton);
    EXPECT_EQ(h.view.operPictures, shownButtons(OpType::Multi));
}

// The fake's picture is still 0 after the right button, so a press that drew anything would be
// noticed.
TEST(GoButton, ShowsItsPressedLookOnlyForTheLeftButton) {
    EngineHarness h;
    h.engine.imgGo_MouseDown(DrillEngine::rightButton);
    EXPECT_EQ(h.view.goPicture, 0);
    h.engine.imgGo_MouseDown(DrillEngine::leftButton);
    EXPECT_EQ(h.view.goPicture, Pictures::goDown);
    h.engine.imgGo_MouseUp(DrillEngine::leftButton);
    EXPECT_EQ(h.view.goPicture, Pictures::goUp);
}

TEST(GoButton, DrawsAProblemAndSetsThePrompts) {
    EngineHarness h;
    // Choosing the operation puts the GO prompt into StartInfo, so the empty label checked below
    // shows that the click cleared it.
    h.choose(OpType::Add);
    h.queueProblem("4+5");
    h.engine.imgGo_Click();
    EXPECT_EQ(h.view.label(DrillLabel::Info),
              "Type the Answer and press the Enter key to continue");
    EXPECT_EQ(h.view.label(DrillLabel::StartInfo), "");
    // The row lists twelve slots from the left: 4, the plus sign as 11, 5, then 14, with _ for a
    // slot that shows nothing.
    EXPECT_EQ(h.view.row(), "_ _ 4 11 5 14 _ _ _ _ _ _");
}

} // namespace
