/*
 * Pins the picture, button and slot numbers to literal values and checks the functions that
 * convert between them and operations. The expected numbers are written as plain literals on
 * purpose: taking them from the constants under test would let both sides change together. A
 * failure here therefore means the numbering moved, and the pictures and window have to move with
 * it.
 */
#include "DrillEngine.h"
#include "ExpressionLayout.h"
#include "OpType.h"
#include "PictureIndex.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The numbers the art set and the window are drawn to, written out once here so
// that a changed constant cannot go unnoticed.
struct OperationCase {
    const char *name;
    OpType op;
    std::int16_t code;
    PictureIndex sign;
    int button;
    PictureIndex raised;
    PictureIndex pressed;
};

class OperationPictures : public testing::TestWithParam<OperationCase> {};

// For a real operation the code equals its sign picture, the button index equals the raised
// picture, and the pressed picture is the next one: Add has 11, 15 and 16. None has no pictures,
// its button index is 0, and its code 0 yields no value instead of OpType::None.
TEST_P(OperationPictures, MatchTheArtSet) {
    const OperationCase &c = GetParam();
    EXPECT_EQ(signPicture(c.op), c.sign);
    EXPECT_EQ(operButtonIndex(c.op), c.button);
    EXPECT_EQ(raisedPicture(c.op), c.raised);
    EXPECT_EQ(pressedPicture(c.op), c.pressed);
    EXPECT_EQ(opTypeFromCode(c.code), c.op == OpType::None ? std::nullopt : std::optional(c.op));
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationPictures,
                         testing::Values(OperationCase{"add", OpType::Add, 11, 11, 15, 15, 16},
                                         OperationCase{"minus", OpType::Minus, 12, 12, 17, 17, 18},
                                         OperationCase{"multi", OpType::Multi, 13, 13, 19, 19, 20},
                                         OperationCase{"none", OpType::None, 0, Pictures::none, 0,
                                                       Pictures::none, Pictures::none}),
                         [](const testing::TestParamInfo<OperationCase> &info) {
                             return std::string(info.param.name);
                         });

struct ButtonCase {
    int index;
    std::optional<OpType> op;
};

// The reverse of operButtonIndex, which must accept 15, 17 and 19 and turn down the rest of the
// table: the pressed pictures 16, 18 and 20, the neighbours 14 and 21, the sign picture 11, and 0,
// which operButtonIndex gives for None.
class ButtonIndexes : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonIndexes, NameTheirOperationOrNone) {
    EXPECT_EQ(opTypeOfButton(GetParam().index), GetParam().op);
}

INSTANTIATE_TEST_SUITE_P(Indexes, ButtonIndexes,
                         testing::Values(ButtonCase{15, OpType::Add}, ButtonCase{17, OpType::Minus},
                                         ButtonCase{19, OpType::Multi},
                                         ButtonCase{16, std::nullopt}, ButtonCase{18, std::nullopt},
                                         ButtonCase{20, std::nullopt}, ButtonCase{14, std::nullopt},
                                         ButtonCase{21, std::nullopt}, ButtonCase{11, std::nullopt},
                                         ButtonCase{0, std::nullopt},
                                         ButtonCase{-15, std::nullopt}),
                         [](const testing::TestParamInfo<ButtonCase> &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is spelled out: -15 becomes minus_15 and 15 becomes
                             // index_15.
                             const int index = info.param.index;
                             return (index < 0 ? "minus_" : "index_") +
                                    std::to_string(index < 0 ? -index : index);
                         });

// The two arrays run in parallel: position 1 is Minus in one and its button 17 in the other.
// Reordering only one would pair operations with the wrong buttons.
TEST(OperationPictures, ButtonsAreListedInTheOrderOfTheOperations) {
    EXPECT_EQ(operations, (std::array{OpType::Add, OpType::Minus, OpType::Multi}));
    EXPECT_EQ(operButtonIndexes, (std::array{15, 17, 19}));
}

// Pictures are numbered from 1, so count and last are both 35; the rewards fill 23 to 35, thirteen
// pictures. The checks at 1, 35 and 36 catch an off-by-one at either end.
TEST(PictureSet, HasThirtyFivePicturesEndingWithTheRewards) {
    EXPECT_EQ(Pictures::count, 35);
    EXPECT_EQ(Pictures::last, 35);
    EXPECT_EQ(Pictures::equalsSign, 14);
    EXPECT_EQ(Pictures::goUp, 21);
    EXPECT_EQ(Pictures::goDown, 22);
    EXPECT_EQ(Pictures::firstReward, 23);
    EXPECT_EQ(Pictures::lastReward, 35);
    EXPECT_FALSE(Pictures::exists(Pictures::none));
    EXPECT_TRUE(Pictures::exists(1));
    EXPECT_TRUE(Pictures::exists(35));
    EXPECT_FALSE(Pictures::exists(36));
}

TEST(ExpressionSlots, AreTwelveNumberedFromZero) {
    EXPECT_EQ(ExpressionLayout::slotCount, 12);
    EXPECT_EQ(ExpressionLayout::lastSlot, 11);
    // The engine has a slotCount of its own, which must agree with the layout's.
    EXPECT_EQ(DrillEngine::slotCount, ExpressionLayout::slotCount);
    EXPECT_FALSE(ExpressionLayout::isSlot(-1));
    EXPECT_TRUE(ExpressionLayout::isSlot(0));
    EXPECT_TRUE(ExpressionLayout::isSlot(11));
    EXPECT_FALSE(ExpressionLayout::isSlot(12));
}

} // namespace
