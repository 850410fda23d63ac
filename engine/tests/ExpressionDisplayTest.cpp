/*
 * Checks how a problem is drawn and laid out in the row of twelve slots: the picture in each slot,
 * the order and bounds of the operands, the problem count and the left edges of the answer slots.
 * Most tests use EngineHarness with scripted draws and compare the fake view's row, in which "_"
 * is an empty slot. The placement tests depend on the widths the fake view remembers from earlier
 * pictures, so the order of their problems matters.
 */
#include "ExpressionLayout.h"
#include "FakeDrillView.h"
#include "FoldingGenerator.h"

#include <gtest/gtest.h>

namespace {

// The row holds picture numbers: digits 1 to 9 are themselves, 10 is zero, 11 to 13 are plus,
// minus and times, and 14 is the equals sign.
struct LayoutCase {
    const char *name;
    const char *problem;
    const char *row;
    int ansStart;
};

class WorkedLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(WorkedLayouts, PutEachPictureInItsSlot) {
    const LayoutCase &c = GetParam();
    EngineHarness h;
    h.pose(c.problem);
    EXPECT_EQ(h.view.row(), c.row);
    EXPECT_EQ(h.engine.session().ansStart, c.ansStart);
    // Nothing has been typed yet, so the next digit goes to the very start of the answer.
    EXPECT_EQ(h.engine.session().ansPos, c.ansStart);
}

// The first operand ends in slot 2, the sign is in slot 3 and the second operand starts in slot 4.
// The equals sign follows its last digit, so 90x10 has it in slot 6 and the answer starts at 7.
INSTANTIATE_TEST_SUITE_P(
    Problems, WorkedLayouts,
    testing::Values(LayoutCase{"one_digit_each", "7+5", "_ _ 7 11 5 14 _ _ _ _ _ _", 6},
                    LayoutCase{"tens_with_zeros", "90x10", "_ 9 10 13 1 10 14 _ _ _ _ _", 7},
                    LayoutCase{"zero_inside", "305-47", "3 10 5 12 4 7 14 _ _ _ _ _", 7},
                    LayoutCase{"three_digits_each", "100-100", "1 10 10 12 1 10 10 14 _ _ _ _", 8},
                    LayoutCase{"largest", "999x999", "9 9 9 13 9 9 9 14 _ _ _ _", 8}),
    [](const testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

// An operand of 0 shows no picture, unlike a zero inside 305, but the second one still takes up
// slot 4. The equals sign therefore stays in slot 5.
TEST(ExpressionLayout, OperandsWithoutPicturesLeaveTheirSlotsEmpty) {
    const ExpressionLayout zero = ExpressionLayout::of(0, OpType::None, 0);
    EXPECT_EQ(zero.slots[2], Pictures::none);
    EXPECT_EQ(zero.slots[3], Pictures::none);
    EXPECT_EQ(zero.slots[4], Pictures::none);
    EXPECT_EQ(zero.slots[5], Pictures::equalsSign);
    EXPECT_EQ(zero.ansStart, 6);
}

struct OrderCase {
    const char *name;
    char sign;
    int first, second; // as drawn
    int num1, num2;    // as shown
};

class OperandOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(OperandOrder, PutsTheLargerFirstExceptForAddition) {
    const OrderCase &c = GetParam();
    EngineHarness h;
    h.choose(opOf(c.sign));
    // Queues raw draws in the order they are made, using the 1 to 999 bounds the harness sets; the
    // engine itself has to swap them.
    h.queueDraw(c.first, 1, 999);
    h.queueDraw(c.second, 1, 999);
    h.engine.imgGo_Click();
    EXPECT_EQ(h.engine.session().num1, c.num1);
    EXPECT_EQ(h.engine.session().num2, c.num2);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OperandOrder,
    testing::Values(OrderCase{"addition_keeps_smaller_first", '+', 3, 40, 3, 40},
                    OrderCase{"subtraction_swaps", '-', 3, 40, 40, 3},
                    OrderCase{"subtraction_keeps_larger_first", '-', 40, 3, 40, 3},
                    OrderCase{"subtraction_equal", '-', 8, 8, 8, 8},
                    OrderCase{"multiplication_swaps", 'x', 2, 12, 12, 2}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// Built without EngineHarness, which would bring scripted draws and its own ranges of 1 to 999.
TEST(CreateExpr, DrawsFromTheDefaultBoundsOfEachOperation) {
    FakeDrillView view;
    FoldingGenerator generator;
    FixedTimeOfDay time;
    RandomSource random(generator, time);
    DrillEngine engine(view, random);
    engine.ranges() = DrillRanges::defaults();
    struct Bounds {
        OpType op;
        int low, high;
    };
    for (const Bounds b :
         {Bounds{OpType::Add, 5, 25}, Bounds{OpType::Minus, 2, 30}, Bounds{OpType::Multi, 3, 12}}) {
        engine.imgOper_MouseDown(operButtonIndex(b.op), DrillEngine::leftButton);
        // Both start outside every tested range, so the first problem replaces them.
        int lowest = 1000, highest = 0;
        // 4000 operands per operation over at most 29 different values, so both ends of the range
        // are expected to turn up.
        for (int i = 0; i < 2000; ++i) {
            engine.imgGo_Click();
            const auto &s = engine.session();
            lowest = std::min({lowest, int{s.num1}, int{s.num2}});
            highest = std::max({highest, int{s.num1}, int{s.num2}});
            if (b.op != OpType::Add) {
                ASSERT_GE(s.num1, s.num2);
            }
        }
        EXPECT_EQ(lowest, b.low);
        EXPECT_EQ(highest, b.high);
    }
}

TEST(CreateExpr, AFailedDrawKeepsTheOperandAndTheRestStillRuns) {
    EngineHarness h;
    h.pose("12+7");
    // These bounds span 65536 values, more than a 16-bit number can count. The operands stay 12
    // and 7, while the problem is still counted and shown again.
    h.engine.ranges().addLow = -32768;
    h.engine.ranges().addHigh = 32767;
    h.engine.imgGo_Click();
    EXPECT_EQ(h.engine.session().num1, 12);
    EXPECT_EQ(h.engine.session().num2, 7);
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "2");
    EXPECT_EQ(h.view.row(), "_ 1 2 11 7 14 _ _ _ _ _ _");
}

TEST(CreateExpr, CountsProblemsAndStopsAtTheLargestCount) {
    EngineHarness h;
    h.choose(OpType::Add);
    EXPECT_FALSE(h.view.solveEnabled);
    for (int i = 1; i <= 3; ++i) {
        h.engine.imgGo_Click();
        EXPECT_EQ(h.view.label(DrillLabel::TotDone), std::to_string(i));
    }
    EXPECT_TRUE(h.view.solveEnabled);
    // With the three problems above this would make 40003, well past the largest count of 32767.
    for (int i = 0; i < 40000; ++i) {
        h.engine.CreateExpr();
    }
    EXPECT_EQ(h.engine.session().probCount, 32767);
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "32767");
}

TEST(CreateExpr, ANewProblemClearsDigitsTypedForThePreviousOne) {
    EngineHarness h;
    h.pose("12+7");
    h.type("45");
    h.queueProblem("3+4");
    h.engine.imgGo_Click();
    EXPECT_EQ(h.view.row(), "_ _ 3 11 4 14 _ _ _ _ _ _");
    EXPECT_EQ(h.engine.session().ansText, "");
    // Right only if the 4 and 5 typed earlier are really gone; otherwise the answer would not be
    // 7.
    h.type("7\r");
    EXPECT_EQ(h.engine.session().rightCount, 1);
}

TEST(AnswerSlotPlacement, StartsAGapAfterTheEqualsSignAndRunsOnFromThere) {
    EngineHarness h;
    h.pose("7+5");
    // Equals sign in slot 5: left 3780, 36 px = 540 twips, plus the 100 twip gap.
    const auto &l = h.view.lefts;
    // In numbers, slots 6 to 9 start at 4420, 4855, 5305 and 5755.
    EXPECT_EQ(l[6], 3780 + 540 + 100);
    EXPECT_EQ(l[7], l[6] + 435); // empty slots count with their layout widths
    EXPECT_EQ(l[8], l[7] + 450);
    EXPECT_EQ(l[9], l[8] + 450);
    EXPECT_EQ(l[10], 6240); // beyond the four placed slots nothing moves
    EXPECT_EQ(l[11], 6720);
    EXPECT_EQ(l[5], 3780);
}

// The answer starts at slot 6 for 7+5 and at slot 8 for 100-100. The second placement therefore
// moves slots 8 to 11 and leaves 6 and 7 where the first one put them.
TEST(AnswerSlotPlacement, AMovedSlotKeepsItsLeftEdgeWhenALaterProblemFillsIt) {
    EngineHarness h;
    h.pose("7+5");
    const int slot6 = h.view.lefts[6];
    const int slot7 = h.view.lefts[7];
    h.queueProblem("100-100");
    h.engine.imgGo_Click();
    const auto &l = h.view.lefts;
    EXPECT_EQ(l[6], slot6); // now the last digit of num2, still where the answer started
    EXPECT_EQ(l[7], slot7); // now the equals sign
    // Slot 7 stands at 4855 and now holds the 540 wide equals sign, so the answer starts at 5495.
    EXPECT_EQ(l[8], slot7 + 540 + 100);
    EXPECT_EQ(l[9], l[8] + 450); // slot 8 never showed a picture: layout width
    EXPECT_EQ(l[10], l[9] + 435);
    EXPECT_EQ(l[11], l[10] + 435);
}

TEST(AnswerSlotPlacement, EmptySlotsCountWithThePictureTheyShowedLast) {
    EngineHarness h;
    h.pose("7+5");
    h.type("12"); // slot 6 shows a 1 (26 px), slot 7 a 2 (26 px)
    h.queueProblem("8+6");
    h.engine.imgGo_Click();
    const auto &l = h.view.lefts;
    EXPECT_EQ(l[6], 3780 + 540 + 100);
    // Clearing a slot keeps its width, so slot 6 still counts with the 390 twips of the old 1 and
    // not its layout width of 435.
    EXPECT_EQ(l[7], l[6] + 26 * FakeDrillView::twipsPerPixel);
    EXPECT_EQ(l[8], l[7] + 26 * FakeDrillView::twipsPerPixel);
    EXPECT_EQ(l[9], l[8] + 450);
}

} // namespace
