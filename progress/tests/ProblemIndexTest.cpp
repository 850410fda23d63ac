#include "ProblemIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

struct Problem {
    OpType op;
    std::int16_t num1;
    std::int16_t num2;
};

TEST(ProblemIndex, GivesEachProblemItsOwnKey) {
    // Operands either way round, negative ones and the extremes are each a problem of their
    // own, and none is the table's mark of an empty slot.
    const std::vector<Problem> problems = {
        {OpType::None, 0, 0},
        {OpType::Add, 0, 0},
        {OpType::Minus, 0, 0},
        {OpType::Multi, 0, 0},
        {OpType::Add, 3, 4},
        {OpType::Add, 4, 3},
        {OpType::Add, 0, -1},
        {OpType::Add, -1, 0},
        {OpType::Add, -1, -1},
        {OpType::Minus, 1, 0},
        {OpType::Minus, 0, 1},
        {OpType::Multi, -1, -1},
        {OpType::Multi, 32767, -32768},
        {OpType::Multi, -32768, 32767},
        {OpType::None, -1, -1},
    };
    std::set<std::uint64_t> keys;
    for (const Problem &p : problems) {
        const std::uint64_t key = ProblemIndex::keyOf(p.op, p.num1, p.num2);
        EXPECT_NE(key, ~std::uint64_t{0}) << p.num1 << ", " << p.num2;
        EXPECT_TRUE(keys.insert(key).second) << p.num1 << ", " << p.num2;
    }
}

TEST(ProblemIndex, FindsAProblemMetBeforeAndNumbersANewOneNext) {
    struct Step {
        std::string name;
        Problem problem;
        std::uint32_t index;
        bool added;
    };
    // As the summary numbers its problems: the next number is how many it has.
    const std::vector<Step> steps = {
        {"the first problem", {OpType::Multi, 8, 7}, 0, true},
        {"the same again", {OpType::Multi, 8, 7}, 0, false},
        {"its operands the other way round", {OpType::Multi, 7, 8}, 1, true},
        {"the same operands in another operation", {OpType::Add, 8, 7}, 2, true},
        {"the first one after others", {OpType::Multi, 8, 7}, 0, false},
        {"a negative operand", {OpType::Minus, -8, 7}, 3, true},
        {"the one before", {OpType::Add, 8, 7}, 2, false},
    };
    ProblemIndex index;
    std::uint32_t next = 0;
    for (const Step &s : steps) {
        bool added = !s.added;
        const std::uint32_t found = index.find(
            ProblemIndex::keyOf(s.problem.op, s.problem.num1, s.problem.num2), next, added);
        EXPECT_EQ(found, s.index) << s.name;
        EXPECT_EQ(added, s.added) << s.name;
        next += added ? 1 : 0;
    }
}

TEST(ProblemIndex, KeepsEveryProblemAsTheTableGrows) {
    // Far more problems than the first table holds, so that it grows several times and
    // slots collide: every operation, with operands of a long period's range (negative
    // ones too), and each number kept through every growth.
    std::vector<std::uint64_t> keys;
    for (const OpType op : {OpType::None, OpType::Add, OpType::Minus, OpType::Multi}) {
        for (int a = -20; a < 180; ++a) {
            for (int b = -20; b < 180; b += 2) {
                keys.push_back(ProblemIndex::keyOf(op, static_cast<std::int16_t>(a),
                                                   static_cast<std::int16_t>(b)));
            }
        }
    }
    ProblemIndex index;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool added = false;
        ASSERT_EQ(index.find(keys[i], static_cast<std::uint32_t>(i), added), i);
        ASSERT_TRUE(added) << i;
        // The first one stays found as each growth moves it.
        ASSERT_EQ(index.find(keys.front(), static_cast<std::uint32_t>(i + 1), added), 0u) << i;
        ASSERT_FALSE(added) << i;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool added = true;
        EXPECT_EQ(index.find(keys[i], 0, added), i);
        EXPECT_FALSE(added) << i;
    }
}

} // namespace
