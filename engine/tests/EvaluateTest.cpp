/*
 * Checks what pressing Enter does to a typed answer: the message, log line, tallies, counters,
 * score and next problem. The tests pose a problem through EngineHarness, type keys ending in
 * "\r", and read the outcome from the session and the fake view. A correct answer draws the next
 * problem at once, so a test that looks at that problem must queue its draws before the Enter. A
 * wrong answer draws nothing and leaves the same problem to be tried again.
 */
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

const std::string correctMessage =
    "Correct!!\r\n\r\nNext one! Type the Answer and press the Enter key to continue";

// Takes the answer as text, because the message shows what was judged; an empty answer must be
// passed as "0".
std::string wrongMessage(const std::string &answer) {
    return "Oops! You entered " + answer +
           "\r\n\r\n. Try again, or click the Solve button to skip this question";
}

TEST(Evaluate, ACorrectAnswerIsTalliedLoggedAndFollowedByANewProblem) {
    EngineHarness h;
    // 65 ticks are one minute and five seconds, which the log line shows as 01.05.
    h.ticks(65);
    h.pose("12+7");
    // Queued before typing, since the Enter in the next line already uses these draws.
    h.queueProblem("3+4");
    h.type("19\r");
    EXPECT_EQ(h.view.label(DrillLabel::Info), correctMessage);
    EXPECT_EQ(h.engine.session().drillLog, "12 + 7 = 19\t\t - Correct\t\t Time: 01.05\r\n");
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), "1");
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Wrong), "");
    EXPECT_EQ(h.engine.session().rightCount, 1);
    // Still the 19 that was judged, although 3+4 is on screen by now.
    EXPECT_EQ(h.engine.session().result, 19);
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
    EXPECT_EQ(h.view.row(), "_ _ 3 11 4 14 _ _ _ _ _ _");
    // One for the posed problem and one for the problem that followed the correct answer.
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "2");
    EXPECT_EQ(h.engine.session().ansText, "");
}

TEST(Evaluate, AWrongAnswerWipesTheDigitsAndKeepsTheProblem) {
    EngineHarness h;
    h.pose("305-47");
    h.type("123\r");
    EXPECT_EQ(h.view.label(DrillLabel::Info), wrongMessage("123"));
    EXPECT_EQ(h.engine.session().drillLog, "305 - 47 = 123\t\t - Wrong\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.view.tally(OpType::Minus, ScoreKind::Wrong), "1");
    EXPECT_EQ(h.engine.session().wrongCount, 1);
    // The typed digits after the equals sign, picture 14, are gone; picture 10 is the zero in 305.
    EXPECT_EQ(h.view.row(), "3 10 5 12 4 7 14 _ _ _ _ _");
    EXPECT_EQ(h.engine.session().ansPos, h.engine.session().ansStart);
    EXPECT_EQ(h.view.label(DrillLabel::Score), "0 %");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "1");
    h.type("2");
    // The answer to 305-47 starts in slot 7, so the first digit of the new try lands there again.
    EXPECT_EQ(h.view.slot(7), 2);
}

// One problem, the keys typed for it including the final "\r", and the complete log expected
// afterwards.
struct JudgedCase {
    const char *name;
    const char *problem;
    const char *keys;
    bool correct;
    const char *logged;
};

class JudgedAnswers : public testing::TestWithParam<JudgedCase> {};

// The keys of a case hold a single Enter, so one counter ends at 1 and the other at 0.
TEST_P(JudgedAnswers, AreLoggedByteForByte) {
    const JudgedCase &c = GetParam();
    EngineHarness h;
    h.pose(c.problem);
    h.type(c.keys);
    EXPECT_EQ(h.engine.session().drillLog, c.logged);
    EXPECT_EQ(h.engine.session().rightCount, c.correct ? 1 : 0);
    EXPECT_EQ(h.engine.session().wrongCount, c.correct ? 0 : 1);
}

// An empty answer counts as 0, which is right for 7-7 and wrong for 5+3. "007" is judged by its
// value 7 but logged as typed, and "41\b2" loses its 1 to the Backspace and is judged as 42.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgedAnswers,
    testing::Values(JudgedCase{"empty_answer_is_zero_and_right", "7-7", "\r", true,
                               "7 - 7 = 0\t\t - Correct\t\t Time: 00.00\r\n"},
                    JudgedCase{"empty_answer_is_zero_and_wrong", "5+3", "\r", false,
                               "5 + 3 = 0\t\t - Wrong\t\t Time: 00.00\r\n"},
                    JudgedCase{"leading_zeros_kept", "4+3", "007\r", true,
                               "4 + 3 = 007\t\t - Correct\t\t Time: 00.00\r\n"},
                    JudgedCase{"largest_product_of_999_and_99", "999x99", "98901\r", true,
                               "999 x 99 = 98901\t\t - Correct\t\t Time: 00.00\r\n"},
                    JudgedCase{"typed_after_backspace", "7x6", "41\b2\r", true,
                               "7 x 6 = 42\t\t - Correct\t\t Time: 00.00\r\n"}),
    [](const testing::TestParamInfo<JudgedCase> &info) { return std::string(info.param.name); });

TEST(Evaluate, TheWrongMessageShowsTheJudgedAnswer) {
    EngineHarness h;
    h.pose("5+3");
    h.type("\r");
    EXPECT_EQ(h.view.label(DrillLabel::Info), wrongMessage("0"));
}

TEST(Evaluate, ThreeWrongTriesThenARightOneLogFourLines) {
    EngineHarness h;
    h.pose("8+9");
    // Wrong tries draw no numbers, so the next problem is queued only before the right answer.
    h.type("1\r2\r3\r");
    h.queueProblem("2+2");
    h.type("17\r");
    EXPECT_EQ(h.engine.session().drillLog, "8 + 9 = 1\t\t - Wrong\t\t Time: 00.00\r\n"
                                           "8 + 9 = 2\t\t - Wrong\t\t Time: 00.00\r\n"
                                           "8 + 9 = 3\t\t - Wrong\t\t Time: 00.00\r\n"
                                           "8 + 9 = 17\t\t - Correct\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.engine.session().wrongCount, 3);
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Wrong), "3");
    // One right answer in four judged ones.
    EXPECT_EQ(h.view.label(DrillLabel::Score), "25 %");
}

TEST(Evaluate, EnterBeforeAnyOperationJudgesNothingButChangesTheReward) {
    EngineHarness h;
    h.type("12");
    // Emptied first, so that a message shown by the Enter could not go unnoticed.
    h.view.labels[DrillLabel::Info] = "";
    // A draw close to 1 selects the last reward picture, which makes the change of reward visible.
    h.generator.queue.push_back(0.99f);
    const int rewards = h.view.rewardsShown;
    h.type("\r");
    const auto &s = h.engine.session();
    EXPECT_EQ(s.ansText, "");
    // Enter has emptied the answer text, but the position and the two pictures stay. Screen and
    // text therefore differ from here on.
    EXPECT_EQ(s.ansPos, 2);
    EXPECT_EQ(h.view.row(), "1 2 _ _ _ _ _ _ _ _ _ _");
    EXPECT_EQ(s.drillLog, "");
    EXPECT_EQ(s.rightCount + s.wrongCount, 0);
    EXPECT_EQ(h.view.label(DrillLabel::Info), "");
    EXPECT_EQ(h.view.label(DrillLabel::Score), "");
    EXPECT_EQ(h.view.rewardsShown, rewards + 1);
    EXPECT_EQ(h.view.reward, Pictures::lastReward);
    // Backspace then clears the old digits one at a time, and typing goes on after them.
    h.type("\b");
    EXPECT_EQ(h.view.row(), "1 _ _ _ _ _ _ _ _ _ _ _");
    h.type("5");
    EXPECT_EQ(h.view.row(), "1 5 _ _ _ _ _ _ _ _ _ _");
    // The row shows 1 and 5, yet the text holds just the digit typed since the Enter.
    EXPECT_EQ(s.ansText, "5");
}

// Before the first Go both operands are 0 and an empty answer counts as 0, so Enter is a correct
// answer and draws the first problem, here 4+4.
TEST(Evaluate, EnterAfterChoosingButBeforeGoJudgesZeroAndZero) {
    EngineHarness h;
    h.choose(OpType::Add);
    h.queueProblem("4+4");
    h.type("\r");
    EXPECT_EQ(h.engine.session().drillLog, "0 + 0 = 0\t\t - Correct\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.view.row(), "_ _ 4 11 4 14 _ _ _ _ _ _");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "1");
    EXPECT_TRUE(h.view.solveEnabled);
}

// Choosing an operation leaves the operands 9 and 4 alone but changes how they are judged: 36 is
// now right, and the tally goes to multiplication.
TEST(Evaluate, ANewlyChosenOperationJudgesTheProblemOnScreen) {
    EngineHarness h;
    h.pose("9+4");
    h.choose(OpType::Multi);
    h.type("36\r");
    EXPECT_EQ(h.engine.session().drillLog, "9 x 4 = 36\t\t - Correct\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.view.tally(OpType::Multi, ScoreKind::Correct), "1");
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), "");
}

TEST(Evaluate, TwelveTypedDigitsAreComparedExactly) {
    EngineHarness h;
    h.choose(OpType::Add); // before Go all twelve slots take digits
    h.type("000000000000\r");
    EXPECT_EQ(h.engine.session().rightCount, 1);
    // The value 0 equals 0 + 0, while the log keeps all twelve zeros as they were typed.
    EXPECT_EQ(h.engine.session().drillLog,
              "0 + 0 = 000000000000\t\t - Correct\t\t Time: 00.00\r\n");
}

// How many right and wrong answers to give, and the score text expected after the last of them.
struct ScoreCase {
    const char *name;
    int right;
    int wrong;
    const char *text;
};

class ScoreText : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreText, RoundsHalvesToEven) {
    const ScoreCase &c = GetParam();
    EngineHarness h;
    h.pose("1+1");
    // Wrong answers come first, because they keep 1+1 on screen. Each right answer needs another
    // 1+1 queued so that "2" stays correct.
    for (int i = 0; i < c.wrong; ++i) {
        h.type("5\r");
    }
    for (int i = 0; i < c.right; ++i) {
        h.queueProblem("1+1");
        h.type("2\r");
    }
    EXPECT_EQ(h.view.label(DrillLabel::Score), c.text);
}

// One of eight is 12.5 and rounds down to the even 12; three of eight is 37.5 and rounds up to the
// even 38. Two of three is 66.7 and simply rounds to 67.
INSTANTIATE_TEST_SUITE_P(Table, ScoreText,
                         testing::Values(ScoreCase{"one_of_eight_rounds_to_12", 1, 7, "12 %"},
                                         ScoreCase{"three_of_eight_rounds_to_38", 3, 5, "38 %"},
                                         ScoreCase{"two_of_three", 2, 1, "67 %"},
                                         ScoreCase{"one_of_three", 1, 2, "33 %"},
                                         ScoreCase{"none_of_five", 0, 5, "0 %"},
                                         ScoreCase{"five_of_five", 5, 0, "100 %"}),
                         [](const testing::TestParamInfo<ScoreCase> &info) {
                             // GoogleTest makes this part of the test's name, so case names must
                             // be unique and hold just letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(Evaluate, TheScoreKeepsRefreshingWhenTheCountsPassTheSixteenBitLimit) {
    EngineHarness h;
    h.pose("1+1");
    for (int i = 0; i < 32767; ++i) {
        h.queueProblem("1+1");
        h.type("2\r");
    }
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
    h.type("5\r");
    // One wrong answer against 32767 right ones is 99.997 percent, which still rounds to 100.
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
    // Together with the wrong answer above this makes 32768, one more than the counter can hold,
    // so it stays at 32767.
    for (int i = 0; i < 32767; ++i) {
        h.type("5\r");
    }
    const auto &s = h.engine.session();
    EXPECT_EQ(s.rightCount, 32767);
    EXPECT_EQ(s.wrongCount, 32767);
    // 32767 of 65534; the sum no longer fits in 16 bits, so the score needs wider arithmetic.
    EXPECT_EQ(h.view.label(DrillLabel::Score), "50 %");
    // The counters stop; the tallies and the log go on.
    h.type("5\r");
    EXPECT_EQ(s.wrongCount, 32767);
    // 1 + 32767 + 1 wrong answers; the tally counts past the limit where wrongCount stops.
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Wrong), "32769");
}

} // namespace
