/*
 * Checks which facts a set holds, how it lists them within bounds, and how it is written as text
 * and read back. Sets are built from text or by adding tables, limits and single facts, then
 * compared with facts made by three short helpers. The tests share no state.
 */
#include "FactSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

FactKey add(std::int16_t a, std::int16_t b) {
    return FactKey::of(OpType::Add, a, b);
}
FactKey minus(std::int16_t a, std::int16_t b) {
    return FactKey::of(OpType::Minus, a, b);
}
FactKey times(std::int16_t a, std::int16_t b) {
    return FactKey::of(OpType::Multi, a, b);
}

TEST(FactSetTest, AnEmptySetHoldsEveryFact) {
    const FactSet every;
    EXPECT_TRUE(every.everyFact());
    EXPECT_TRUE(every.contains(times(999, 1)));
    // Each pair comes once with its larger number first, ordered by that number and then by the
    // smaller: 1 to 3 gives six facts, not nine.
    EXPECT_EQ(every.factsWithin(OpType::Multi, 1, 3),
              (std::vector<FactKey>{times(1, 1), times(2, 1), times(2, 2), times(3, 1), times(3, 2),
                                    times(3, 3)}));
}

struct ContainsCase {
    const char *name;
    FactKey fact;
    bool contained;
};

// The 7 times table, adding within 10, subtracting from at most 12, products up to 20
// and 9 + 8.
TEST(FactSetTest, HoldsTheFactsOfItsTablesSumsAndTicks) {
    // A fact is in as soon as one of the five words admits it: 7 x 12 is 84, beyond x<=20, yet the
    // 7 table holds it.
    const FactSet set = *FactSet::fromText("x7 +<=10 -<=12 x<=20 9+8");
    const std::vector<ContainsCase> cases = {
        {"7 x 3 of the table", times(7, 3), true},
        {"3 x 7 is the same fact", times(3, 7), true},
        {"7 x 12 of the table", times(12, 7), true},
        {"4 x 5 within 20", times(4, 5), true},
        {"3 x 8 beyond 20 and no table", times(8, 3), false},
        {"7 + 3 adds to 10", add(7, 3), true},
        {"7 + 4 adds to 11", add(7, 4), false},
        {"9 + 8 ticked, either order", add(9, 8), true},
        {"12 - 5 from 12", minus(12, 5), true},
        {"13 - 1 from 13", minus(13, 1), false},
        {"the 7 table is of multiplication only", add(7, 9), false},
    };
    EXPECT_FALSE(set.everyFact());
    for (const ContainsCase &c : cases) {
        EXPECT_EQ(set.contains(c.fact), c.contained) << c.name;
    }
}

TEST(FactSetTest, ListsTheFactsWithinTheBoundsInOrder) {
    FactSet set;
    set.addTable(OpType::Multi, 7);
    set.addFact(times(2, 3));
    set.addFact(times(20, 3)); // beyond the bounds below
    // Both numbers must lie in 2 to 8, so the table gives 7 x 2 to 7 x 7 and 8 x 7, while 7 x 1
    // and 9 x 7 drop out.
    EXPECT_EQ(set.factsWithin(OpType::Multi, 2, 8),
              (std::vector<FactKey>{times(3, 2), times(7, 2), times(7, 3), times(7, 4), times(7, 5),
                                    times(7, 6), times(7, 7), times(8, 7)}));
    EXPECT_TRUE(set.factsWithin(OpType::Multi, 8, 12).empty());      // the table's 7 lies below
    EXPECT_TRUE(set.factsWithin(OpType::Add, 1, 12).empty());        // nothing of addition
    EXPECT_TRUE(FactSet().factsWithin(OpType::Multi, 5, 4).empty()); // bounds holding nothing

    FactSet within;
    within.addWithin(OpType::Add, 5);
    within.addWithin(OpType::Minus, 3);
    EXPECT_EQ(within.factsWithin(OpType::Add, 2, 9), (std::vector<FactKey>{add(2, 2), add(3, 2)}));
    // For subtraction the limit is on the first number, not the difference, so 4 - 3 is absent.
    EXPECT_EQ(within.factsWithin(OpType::Minus, 1, 9),
              (std::vector<FactKey>{minus(1, 1), minus(2, 1), minus(2, 2), minus(3, 1), minus(3, 2),
                                    minus(3, 3)}));
}

TEST(FactSetTest, TextReadsBackToTheSameSet) {
    FactSet set;
    set.addTable(OpType::Multi, 7);
    set.addTable(OpType::Multi, 8);
    set.addTable(OpType::Add, 9);
    set.addWithin(OpType::Add, 10);
    set.addWithin(OpType::Minus, 20);
    set.addWithin(OpType::Multi, 100);
    set.addFact(times(3, 7));
    set.addFact(minus(15, 6));
    set.addFact(add(999, 1));
    const std::string text = set.toText();
    // Text follows a fixed order, not the order of adding: tables, limits, then single facts, each
    // by operation. 7x3 is kept although x7 already covers it.
    EXPECT_EQ(text, "+9 x7 x8 +<=10 -<=20 x<=100 999+1 15-6 7x3");
    EXPECT_EQ(FactSet::fromText(text), set);

    EXPECT_EQ(FactSet().toText(), "");
    EXPECT_EQ(FactSet::fromText(""), FactSet());
    EXPECT_EQ(FactSet::fromText("  x7   3x7 "), FactSet::fromText("x7 7x3"));
}

TEST(FactSetTest, JunkTextGivesNoSet) {
    // One bad word rejects the whole text: x7,x8 does not yield x7 alone. x<=1O ends in a letter,
    // and 99999 exceeds what std::int16_t holds.
    for (const char *junk : {"x", "7", "x7x", "seven", "+<=", "x<=1O", "7x", "x-7", "7 x 3", "7*3",
                             "x99999", "-<=-1", "7x3;", "x7,x8"}) {
        EXPECT_FALSE(FactSet::fromText(junk).has_value()) << junk;
    }
}

} // namespace
