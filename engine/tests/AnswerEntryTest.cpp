/*
 * Types keys into the engine through a harness and checks that the picture row, the answer text
 * and the next answer position stay in step. Most tests pose 7+5, whose answer starts at slot 6,
 * so six digits fit.
 */
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerEntry, DigitsFillTheAnswerSlotsInOrder) {
    EngineHarness h;
    h.pose("7+5");
    h.type("120");
    // The row lists the twelve slots, with _ for an empty one; 14 is the equals sign and 10 the
    // digit 0, so 120 shows as 1 2 10.
    EXPECT_EQ(h.view.row(), "_ _ 7 11 5 14 1 2 10 _ _ _");
    EXPECT_EQ(h.engine.session().ansText, "120");
    EXPECT_EQ(h.engine.session().ansPos, 9);
}

TEST(AnswerEntry, TheDigitAfterTheLastSlotIsDropped) {
    EngineHarness h;
    h.pose("7+5");
    h.type("1234567");
    EXPECT_EQ(h.engine.session().ansText, "123456");
    EXPECT_EQ(h.view.slot(ExpressionLayout::lastSlot), 6);
    // Position 12 is one past the last slot; the backspace below must step back to 11 from there.
    EXPECT_EQ(h.engine.session().ansPos, 12);
    // Backspace still works at the end of the row.
    h.type("\b");
    EXPECT_EQ(h.engine.session().ansText, "12345");
    EXPECT_EQ(h.view.slot(ExpressionLayout::lastSlot), Pictures::none);
}

TEST(AnswerEntry, AThreeDigitSecondOperandLeavesFourSlots) {
    EngineHarness h;
    h.pose("100x100");
    h.type("10000");
    // The equals sign is in slot 7, so slots 8 to 11 take four digits and the fifth is missing
    // from both text and row.
    EXPECT_EQ(h.engine.session().ansText, "1000");
    EXPECT_EQ(h.view.row(), "1 10 10 13 1 10 10 14 1 10 10 10");
}

TEST(AnswerEntry, BackspaceNeverStepsBeforeTheFirstAnswerSlot) {
    EngineHarness h;
    h.pose("7+5");
    const std::string before = h.view.row();
    h.type("\b\b");
    EXPECT_EQ(h.view.row(), before);
    EXPECT_EQ(h.engine.session().ansPos, 6);
    // The third backspace has nothing left to remove, so the 3 lands in slot 6 again.
    h.type("12\b\b\b3");
    EXPECT_EQ(h.view.row(), "_ _ 7 11 5 14 3 _ _ _ _ _");
    EXPECT_EQ(h.engine.session().ansText, "3");
}

struct SwallowCase {
    const char *name;
    std::int16_t code;
};

class SwallowedKeys : public testing::TestWithParam<SwallowCase> {};

TEST_P(SwallowedKeys, AreSwallowedAndChangeNothing) {
    EngineHarness h;
    h.pose("7+5");
    // With a digit already typed, a key that deleted or added something would show up in the
    // comparisons below.
    h.type("1");
    const std::string row = h.view.row();
    const auto before = h.engine.session();
    // A local copy, because picMain_KeyPress reports a swallowed key by setting the code to 0.
    std::int16_t code = GetParam().code;
    h.engine.picMain_KeyPress(code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(h.view.row(), row);
    EXPECT_EQ(h.engine.session().ansText, before.ansText);
    EXPECT_EQ(h.engine.session().ansPos, before.ansPos);
    EXPECT_EQ(h.engine.session().drillLog, before.drillLog);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SwallowedKeys,
    testing::Values(SwallowCase{"letter", 'a'}, SwallowCase{"space", ' '},
                    SwallowCase{"minus", '-'}, SwallowCase{"point", '.'}, SwallowCase{"escape", 27},
                    SwallowCase{"tab", 9}, SwallowCase{"line_feed", 10},
                    SwallowCase{"negative_code", -5}, SwallowCase{"wide_character", 1000}),
    [](const testing::TestParamInfo<SwallowCase> &info) { return std::string(info.param.name); });

TEST(AnswerEntry, HandledKeysAreNotSwallowed) {
    EngineHarness h;
    h.pose("7+5");
    // The keys run on one harness, so backspace (8) removes the 9 and Enter (13) arrives with the
    // 0 still typed.
    for (std::int16_t code :
         {std::int16_t{'0'}, std::int16_t{'9'}, std::int16_t{8}, std::int16_t{13}}) {
        std::int16_t key = code;
        h.engine.picMain_KeyPress(key);
        EXPECT_EQ(key, code);
    }
}

TEST(AnswerEntry, ZeroShowsTheZeroPicture) {
    EngineHarness h;
    h.pose("7+5");
    h.type("0");
    EXPECT_EQ(h.view.slot(6), 10);
    EXPECT_EQ(h.engine.session().ansText, "0");
}

TEST(AnswerEntry, BeforeTheFirstProblemDigitsFillFromSlotZero) {
    EngineHarness h;
    h.type("1234567890123");
    // With no problem posed, the answer position starts at 0: twelve digits fill the row and the
    // thirteenth is dropped.
    EXPECT_EQ(h.view.row(), "1 2 3 4 5 6 7 8 9 10 1 2");
    EXPECT_EQ(h.engine.session().ansText, "123456789012");
}

} // namespace
