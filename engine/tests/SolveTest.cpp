/*
 * Checks what the Solve button does: it shows the finished equation, counts the problem as
 * assisted and draws the next one. It must not touch the right and wrong counts, the log or the
 * score.
 */
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

std::string solveMessage(const std::string &equation) {
    return equation + "\r\n\r\nNext one! Type the Answer and press the Enter key to continue";
}

// The two wrong tries leave a score and two log lines behind, and solving must add to neither.
// TotDone is 2 because 8-3 and 9-4 were both drawn.
TEST(Solve, AfterTwoWrongTriesCountsOneAssistedAndLogsNothing) {
    EngineHarness h;
    h.pose("8-3");
    h.type("1\r2\r");
    const std::string score = h.view.label(DrillLabel::Score);
    const int rewards = h.view.rewardsShown;
    h.queueProblem("9-4");
    h.engine.cmdSolve_Click();
    const auto &s = h.engine.session();
    EXPECT_EQ(h.view.label(DrillLabel::Info), solveMessage("8 - 3 = 5"));
    EXPECT_EQ(h.view.tally(OpType::Minus, ScoreKind::Wrong), "2");
    EXPECT_EQ(h.view.tally(OpType::Minus, ScoreKind::Assisted), "1");
    EXPECT_EQ(s.wrongCount, 2);
    EXPECT_EQ(s.rightCount, 0);
    EXPECT_EQ(s.drillLog, "8 - 3 = 1\t\t - Wrong\t\t Time: 00.00\r\n"
                          "8 - 3 = 2\t\t - Wrong\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.view.label(DrillLabel::Score), score);
    EXPECT_EQ(h.view.rewardsShown, rewards);
    EXPECT_EQ(h.view.row(), "_ _ 9 12 4 14 _ _ _ _ _ _");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "2");
}

struct SolveCase {
    const char *name;
    const char *problem;
    OpType solveAs;
    const char *equation;
};

class SolveMessages : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveMessages, ShowTheSolvedEquation) {
    const SolveCase &c = GetParam();
    EngineHarness h;
    h.pose(c.problem);
    // Changes the operation under the problem on screen: 3+40 solved as Minus gives 3 - 40 = -37,
    // counted under Minus.
    h.choose(c.solveAs);
    h.engine.cmdSolve_Click();
    EXPECT_EQ(h.view.label(DrillLabel::Info), solveMessage(c.equation));
    EXPECT_EQ(h.view.tally(c.solveAs, ScoreKind::Assisted), "1");
}

// The products 98901 and 998001 do not fit in 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveMessages,
    testing::Values(
        SolveCase{"product_too_long_to_type", "999x99", OpType::Multi, "999 x 99 = 98901"},
        SolveCase{"two_three_digit_factors", "999x999", OpType::Multi, "999 x 999 = 998001"},
        SolveCase{"operation_changed_gives_negative", "3+40", OpType::Minus, "3 - 40 = -37"}),
    [](const testing::TestParamInfo<SolveCase> &info) { return std::string(info.param.name); });

// The 99 is typed without Enter. If it survived the Solve, the 5 would not be taken as the answer
// to 2 + 3.
TEST(Solve, TypedDigitsVanishWithTheNewProblem) {
    EngineHarness h;
    h.pose("6+6");
    h.type("99");
    h.queueProblem("2+3");
    h.engine.cmdSolve_Click();
    EXPECT_EQ(h.engine.session().ansText, "");
    EXPECT_EQ(h.view.row(), "_ _ 2 11 3 14 _ _ _ _ _ _");
    h.type("5\r");
    EXPECT_EQ(h.engine.session().rightCount, 1);
}

} // namespace
