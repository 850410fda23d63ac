/*
 * Checks how random draws become operands and reward pictures. The static conversions are tested
 * with hand-picked draws from 0 to just below 1, and RandomSource itself with a generator and a
 * time of day under the test's control. Counts over many draws then show that the whole range is
 * reached and that draws differ although the clock reading stays the same.
 */
#include "FakeDrillView.h"
#include "FoldingGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

constexpr float justBelowOne = 0x1.fffffep-1f; // the largest float below 1

// The upper bound comes before the lower one, here as in the calls, so {0.5f, 25, 5} means 5 to
// 25.
struct DrawCase {
    const char *name;
    float r;
    std::int16_t uNum;
    std::int16_t lNum;
    int expected;
};

class NumberFromDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(NumberFromDraw, GivesTheBoundedNumber) {
    const DrawCase &c = GetParam();
    const auto n = RandomSource::numberFromDraw(c.r, c.uNum, c.lNum);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(*n, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    ResultsTable, NumberFromDraw,
    testing::Values(DrawCase{"ordered_r0_gives_low", 0.0f, 25, 5, 5},
                    DrawCase{"ordered_midway", 0.5f, 25, 5, 15},
                    DrawCase{"ordered_top_draw_gives_high", justBelowOne, 25, 5, 25},
                    DrawCase{"bounds_500_999_never_1000", justBelowOne, 999, 500, 999},
                    DrawCase{"bounds_1_999_top", justBelowOne, 999, 1, 999},
                    DrawCase{"equal_bounds_low", 0.0f, 7, 7, 7},
                    DrawCase{"equal_bounds_high_draw", justBelowOne, 7, 7, 7},
                    DrawCase{"one_below_gives_low", justBelowOne, 10, 11, 11},
                    DrawCase{"one_below_r0", 0.0f, 10, 11, 11},
                    DrawCase{"reversed_r0_gives_low_itself", 0.0f, 10, 20, 20},
                    DrawCase{"reversed_small_r", 0.01f, 10, 20, 19},
                    DrawCase{"reversed_top_draw_gives_upper_plus_one", justBelowOne, 10, 20, 11}),
    [](const testing::TestParamInfo<DrawCase> &info) { return std::string(info.param.name); });

// 32767 - (-1) = 32768 is too wide upward and -32768 - 2 = -32770 downward, while 32766 - 1 =
// 32765 still fits.
TEST(NumberFromDraw, FailsWhenTheSpanDoesNotFitSixteenBits) {
    EXPECT_FALSE(RandomSource::numberFromDraw(0.5f, 32767, -1).has_value());
    EXPECT_FALSE(RandomSource::numberFromDraw(0.5f, -32768, 2).has_value());
    EXPECT_TRUE(RandomSource::numberFromDraw(0.5f, 32766, 1).has_value());
}

// getNum fails exactly when uNum - lNum is above 32766 or below -32768; otherwise a draw
// of 0 gives lNum.
struct SpanCase {
    const char *name;
    std::int16_t uNum;
    std::int16_t lNum;
    bool gives;
};

class GetNumSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(GetNumSpan, FailsOnlyOutsideTheSixteenBitSpan) {
    const SpanCase &c = GetParam();
    ScriptedGenerator generator;
    FixedTimeOfDay time;
    RandomSource random(generator, time);
    generator.queue.push_back(0.0f);
    const auto n = random.getNum(c.uNum, c.lNum);
    // Holds for the failing cases too: getNum uses up a draw even when it gives no number.
    EXPECT_EQ(generator.draws, 1);
    // The subtraction in the message is done in int, so it shows the true span even where that
    // exceeds sixteen bits.
    ASSERT_EQ(n.has_value(), c.gives) << "uNum - lNum = " << c.uNum - c.lNum;
    if (c.gives) {
        EXPECT_EQ(*n, c.lNum);
    }
}

// The limits are uneven because both the difference and the difference plus one must fit in
// sixteen bits: 32767 + 1 does not, while -32768 and -32767 both do.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GetNumSpan,
    testing::Values(SpanCase{"span_32766_gives", 32767, 1, true},
                    SpanCase{"span_32767_fails", 32767, 0, false},
                    SpanCase{"span_32767_from_a_negative_low_fails", 32766, -1, false},
                    SpanCase{"span_32768_fails", 32767, -1, false},
                    SpanCase{"span_minus_32767_gives", -32767, 0, true},
                    SpanCase{"span_minus_32768_gives", -32768, 0, true},
                    SpanCase{"span_minus_32768_from_a_positive_low_gives", -32767, 1, true},
                    SpanCase{"span_minus_32769_fails", -32768, 1, false},
                    SpanCase{"span_minus_32770_fails", -32768, 2, false},
                    SpanCase{"widest_upward_fails", 32767, -32768, false},
                    SpanCase{"widest_downward_fails", -32768, 32767, false},
                    SpanCase{"equal_bounds_give", 7, 7, true},
                    SpanCase{"equal_extremes_give", -32768, -32768, true}),
    [](const testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });

TEST(NumberFromDraw, OrderedBoundsCoverEveryValueEvenly) {
    FoldingGenerator generator;
    FixedTimeOfDay time;
    RandomSource random(generator, time);
    std::map<int, int> counts;
    // Thirteen values share 13000 draws, so about 1000 each; the tolerance of 150 leaves room for
    // chance.
    for (int i = 0; i < 13000; ++i) {
        const auto n = random.getNum(13, 1);
        ASSERT_TRUE(n.has_value());
        ++counts[*n];
    }
    // Thirteen different keys, the smallest 1 and the largest 13, mean that no value in between is
    // missing.
    ASSERT_EQ(counts.size(), 13u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 13);
    for (const auto &[value, count] : counts) {
        EXPECT_NEAR(count, 1000, 150) << "value " << value;
    }
}

// Operand and reward draws alike must reseed once and draw once, so three calls give three of
// each.
TEST(RandomSource, ReseedsFromTheTimeOfDayBeforeEveryDraw) {
    ScriptedGenerator generator;
    FixedTimeOfDay time(3600.5);
    RandomSource random(generator, time);
    random.getNum(10, 1);
    random.rewardDraw();
    random.getNum(10, 1);
    EXPECT_EQ(generator.reseeds, 3);
    EXPECT_EQ(generator.draws, 3);
    EXPECT_DOUBLE_EQ(generator.lastSeed, 3600.5);
}

// Every draw reseeds with the same 45296.125, so this holds only if reseeding carries the sequence
// on instead of restarting it.
TEST(RandomSource, TwoDrawsWithinOneClockReadingDiffer) {
    FoldingGenerator generator;
    FixedTimeOfDay time(45296.125);
    RandomSource random(generator, time);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.next());
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(RandomSource, OperandsOfOneProblemAreSeparateDraws) {
    FoldingGenerator generator;
    FixedTimeOfDay time(100.0);
    RandomSource random(generator, time);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        // Equal pairs turn up by chance about once in 999, so roughly one is expected here and ten
        // is a generous limit. Two failed draws would also compare equal and be counted.
        if (random.getNum(999, 1) == random.getNum(999, 1)) {
            ++same;
        }
    }
    EXPECT_LT(same, 10);
}

// Start times only 0.001 apart must already lead to different first draws.
TEST(RandomSource, DifferentStartTimesGiveDifferentSequences) {
    FoldingGenerator a, b;
    FixedTimeOfDay t1(100.0), t2(100.001);
    RandomSource ra(a, t1), rb(b, t2);
    EXPECT_NE(ra.next(), rb.next());
}

// Thirteen rewards start at picture 23: a draw of 0.5 gives 0.5 * 13 = 6.5, so six past the first.
// The 5000 draws come to about 385 per picture, enough for each to appear.
TEST(RewardDraw, StaysWithinTheRewardPictures) {
    EXPECT_EQ(RandomSource::rewardFromDraw(0.0f), Pictures::firstReward);
    EXPECT_EQ(RandomSource::rewardFromDraw(0.5f), Pictures::firstReward + 6);
    EXPECT_EQ(RandomSource::rewardFromDraw(justBelowOne), Pictures::lastReward);

    FoldingGenerator generator;
    FixedTimeOfDay time;
    RandomSource random(generator, time);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int picture = random.rewardDraw();
        ASSERT_GE(picture, Pictures::firstReward);
        ASSERT_LE(picture, Pictures::lastReward);
        seen.insert(picture);
    }
    EXPECT_EQ(seen.size(),
              static_cast<std::size_t>(Pictures::lastReward - Pictures::firstReward + 1));
}

} // namespace
