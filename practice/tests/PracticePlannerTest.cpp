/*
 * Plays simulated children against the planner and checks what it chooses and reports. A Plan
 * holds the bounds, the current day, a seeded random source and the planner; it asks for a fact,
 * answers it and keeps each try it records. Those stored tries are the journal that one test loads
 * into a second planner to compare the two. Time moves only when a test changes the day, so waits
 * in days pass only then, while waits in problems pass by answering.
 */
#include "PracticePlanner.h"
#include "FoldingGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t firstDay = 2461000; // a Julian day
constexpr std::int64_t dayMs = 24 * 3600 * 1000;

// How a simulated child answers: right in time, right but slow, wrong, solved with
// help, or right without a think time.
enum class Answer { Good, Slow, Wrong, Solved, NoThinkTime };

// Wrong and Solved keep a quick think time, so the answer and not the clock makes them misses.
// Slow ignores thinkMs and takes 5000, above the default threshold of 3000.
PracticeTry tryOf(const FactKey &fact, Answer answer, std::int64_t day,
                  std::int64_t thinkMs = 1200) {
    PracticeTry attempt;
    attempt.fact = fact;
    attempt.correct =
        answer == Answer::Good || answer == Answer::Slow || answer == Answer::NoThinkTime;
    attempt.solved = answer == Answer::Solved;
    if (answer == Answer::Slow) {
        attempt.thinkMs = 5000;
    } else if (answer != Answer::NoThinkTime) {
        attempt.thinkMs = thinkMs;
    }
    attempt.localDay = day;
    // Time starts at 0 on firstDay and moves in step with localDay: seven days later it is
    // 604,800,000 ms.
    attempt.atUtcMs = (day - firstDay) * dayMs;
    return attempt;
}

FactKey times(std::int16_t a, std::int16_t b) {
    return FactKey::of(OpType::Multi, a, b);
}

// A random source whose sequence a test can start again.
class ReplayableRandom final : public RandomGenerator {
public:
    explicit ReplayableRandom(std::uint64_t seed) : inner(seed) {}
    // Replaces the generator in place, so a planner holding a reference to this object takes its
    // next draw from the new sequence.
    void restart(std::uint64_t seed) { inner = FoldingGenerator(seed); }
    void reseed(double timeValue) override { inner.reseed(timeValue); }
    float draw() override { return inner.draw(); }

private:
    FoldingGenerator inner;
};

// A planner over one operation's bounds, with the tries it was given.
struct Plan {
    // random is declared before planner, so it is built first and destroyed last, as the planner's
    // reference to it requires.
    explicit Plan(OpType op, std::int16_t low, std::int16_t high, FactSet facts = {},
                  std::uint64_t seed = 7)
        : op(op), low(low), high(high), random(seed), planner(random, {std::move(facts), 3000}) {}

    // The next fact, or none.
    std::optional<FactKey> next() {
        const auto operands = planner.next(op, low, high, (day - firstDay) * dayMs, day);
        if (!operands) {
            return std::nullopt;
        }
        // FactKey::of drops the order the operands were laid out in, so tests of that order call
        // planner.next() directly.
        return FactKey::of(op, operands->first, operands->second);
    }
    void answer(const FactKey &fact, Answer answer) {
        tries.push_back(tryOf(fact, answer, day));
        planner.record(tries.back());
    }
    // The next fact answered as given; after a wrong answer the child tries again and
    // is right.
    FactKey play(Answer given) {
        // The bounds and the set must share a fact, since the result is dereferenced unchecked. A
        // Wrong play records two tries, the miss and the good retry, but is one problem to the
        // calling loops.
        const FactKey fact = *next();
        answer(fact, given);
        if (given == Answer::Wrong) {
            answer(fact, Answer::Good);
        }
        return fact;
    }

    OpType op;
    std::int16_t low;
    std::int16_t high;
    std::int64_t day = firstDay;
    ReplayableRandom random;
    PracticePlanner planner;
    std::vector<PracticeTry> tries;
};

struct StateCase {
    const char *name;
    std::vector<Answer> answers;
    FactState state;
};

// A try is good when it is right with a think time within the threshold. Fluent needs a good
// latest try and two good among the latest three; a fact that loses this is Slipping until it
// meets it again, and one that never met it is Learning. Good, Good, Wrong, Wrong, Good ends with
// one good of three, so it stays Slipping.
TEST(PracticePlannerTest, StatesFollowTheLatestTries) {
    using enum Answer;
    const std::vector<StateCase> cases = {
        {"never tried", {}, FactState::New},
        {"one good try", {Good}, FactState::Learning},
        {"two good tries", {Good, Good}, FactState::Fluent},
        {"a miss, then two good", {Wrong, Good, Good}, FactState::Fluent},
        {"good, miss, good: two of three", {Good, Wrong, Good}, FactState::Fluent},
        {"two misses before a good one", {Good, Wrong, Wrong, Good}, FactState::Learning},
        {"fluent, then wrong", {Good, Good, Wrong}, FactState::Slipping},
        {"fluent, then slow", {Good, Good, Slow}, FactState::Slipping},
        {"fluent, then solved", {Good, Good, Solved}, FactState::Slipping},
        {"fluent, then right without think time", {Good, Good, NoThinkTime}, FactState::Slipping},
        {"slipping, then good again", {Good, Good, Wrong, Good}, FactState::Fluent},
        {"slipping stays until two of three",
         {Good, Good, Wrong, Wrong, Good},
         FactState::Slipping},
        {"slow tries are no fluency", {Slow, Slow, Slow}, FactState::Learning},
        {"solves are no fluency", {Solved, Good, Solved}, FactState::Learning},
    };
    for (const StateCase &c : cases) {
        FoldingGenerator random;
        PracticePlanner planner(random, {});
        for (const Answer answer : c.answers) {
            planner.record(tryOf(times(7, 8), answer, firstDay));
        }
        EXPECT_EQ(planner.state(times(8, 7)), c.state) << c.name;
        EXPECT_EQ(planner.state(times(6, 8)), FactState::New) << c.name;
    }
}

TEST(PracticePlannerTest, TheThresholdJudgesThinkTimeInclusive) {
    FoldingGenerator random;
    PracticePlanner planner(random, {{}, 2000});
    planner.record(tryOf(times(3, 4), Answer::Good, firstDay, 2000));
    planner.record(tryOf(times(3, 4), Answer::Good, firstDay, 2000));
    planner.record(tryOf(times(5, 4), Answer::Good, firstDay, 2000));
    planner.record(tryOf(times(5, 4), Answer::Good, firstDay, 2001));
    EXPECT_EQ(planner.state(times(3, 4)), FactState::Fluent);
    EXPECT_EQ(planner.state(times(5, 4)), FactState::Learning);
}

// Where the missed fact stands among the problems after it: how many others came
// between each of its returns.
TEST(PracticePlannerTest, AMissedFactReturnsAfterTwoFiveAndTenProblemsThenTheNextDay) {
    Plan plan(OpType::Multi, 2, 9);
    // Every fact known for a week, then due today.
    for (int round = 0; round < 2; ++round) {
        // With all 36 facts gone through twice, 35 others lie between a fact's two tries, more
        // than the ten-problem wait.
        for (const FactKey &fact : FactSet().factsWithin(OpType::Multi, 2, 9)) {
            plan.answer(fact, Answer::Good);
        }
    }
    plan.day += 7;
    const FactKey missed = plan.play(Answer::Good);
    plan.answer(missed, Answer::Wrong);
    // The retry comes before the new wait is over, so it must not move the fact on a step: the
    // first gap is still two.
    plan.answer(missed, Answer::Good); // tried again at once

    std::vector<int> gaps;
    int others = 0;
    for (int problem = 0; problem < 40; ++problem) {
        const FactKey fact = plan.play(Answer::Good);
        if (fact == missed) {
            gaps.push_back(others);
            others = 0;
        } else {
            ++others;
        }
    }
    // The returns are problems 3, 9 and 20 of the 40. The next wait is one day, so the last 20
    // problems must bring no fourth return.
    EXPECT_EQ(gaps, (std::vector<int>{2, 5, 10}));
    plan.day += 1;
    EXPECT_EQ(plan.next(), missed) << "first of the next day";
}

TEST(PracticePlannerTest, ASlowOrSolvedFactReturnsLikeAMissedOne) {
    for (const Answer answer : {Answer::Slow, Answer::Solved, Answer::NoThinkTime}) {
        Plan plan(OpType::Multi, 2, 9);
        for (const FactKey &fact : FactSet().factsWithin(OpType::Multi, 2, 9)) {
            plan.answer(fact, Answer::Good);
        }
        const FactKey slow = *plan.next();
        plan.answer(slow, answer);
        int others = 0;
        while (plan.play(Answer::Good) != slow) {
            ++others;
            ASSERT_LT(others, 40);
        }
        EXPECT_EQ(others, 2);
    }
}

struct BoundsCase {
    const char *name;
    OpType op;
    std::int16_t low;
    std::int16_t high;
    const char *facts; // a fact set's text
    bool anyFact;
};

TEST(PracticePlannerTest, DrawsOnlyWithinTheBoundsAndTheSet) {
    const std::vector<BoundsCase> cases = {
        {"every product of 1 to 12", OpType::Multi, 1, 12, "", true},
        {"every difference of 2 to 30, larger first", OpType::Minus, 2, 30, "", true},
        {"every sum of 5 to 25", OpType::Add, 5, 25, "", true},
        {"the 7 and 8 tables", OpType::Multi, 1, 12, "x7 x8", true},
        {"adding within 10", OpType::Add, 1, 10, "+<=10", true},
        {"subtracting from at most 7, larger first", OpType::Minus, 5, 9, "-<=7", true},
        {"the sets of other operations narrow nothing here", OpType::Add, 1, 4, "x7 +<=5", true},
        {"one ticked fact", OpType::Multi, 1, 12, "4x3", true},
        {"the 7 table below the bounds", OpType::Multi, 8, 12, "x7", false},
        {"sums within 10 below the bounds", OpType::Add, 10, 20, "+<=10", false},
        {"no subtraction in the set", OpType::Minus, 1, 12, "x7", false},
        {"bounds holding no number", OpType::Multi, 5, 4, "", false},
        {"wide bounds", OpType::Add, 1, 999, "", true},
    };
    for (const BoundsCase &c : cases) {
        const FactSet set = *FactSet::fromText(c.facts);
        Plan plan(c.op, c.low, c.high, set);
        // Tries of another range and another operation before.
        plan.answer(FactKey::of(c.op, 40, 1), Answer::Wrong);
        // Leaves missed facts waiting for review, which would normally come first. With
        // multiplication in 1 to 12, neither 40 x 1 nor the addition 3 + 2 may be offered, though
        // both are waiting.
        plan.answer(FactKey::of(OpType::Add, 3, 2), Answer::Wrong);
        plan.answer(FactKey::of(c.op, 40, 1), Answer::Good);
        for (int problem = 0; problem < 300; ++problem) {
            // Asks the planner itself to see the operands as laid out. The day never moves, so
            // waits counted in days do not run out here.
            const auto operands = plan.planner.next(c.op, c.low, c.high, 0, plan.day);
            ASSERT_EQ(operands.has_value(), c.anyFact) << c.name;
            if (!operands) {
                break;
            }
            const auto [num1, num2] = *operands;
            EXPECT_TRUE(num1 >= c.low && num1 <= c.high && num2 >= c.low && num2 <= c.high)
                << c.name << ": " << num1 << ", " << num2;
            if (c.op == OpType::Minus) {
                // Equal numbers are allowed: 5 to 9 with -<=7 leaves 5-5, 6-5, 6-6, 7-5, 7-6 and
                // 7-7.
                EXPECT_GE(num1, num2) << c.name;
            }
            const FactKey fact = FactKey::of(c.op, num1, num2);
            EXPECT_TRUE(set.contains(fact)) << c.name << ": " << num1 << ", " << num2;
            plan.answer(fact, problem % 3 == 0 ? Answer::Wrong : Answer::Good);
        }
    }
}

TEST(PracticePlannerTest, AdditionsAndMultiplicationsComeInBothOrders) {
    for (const OpType op : {OpType::Add, OpType::Multi}) {
        Plan plan(op, 1, 12);
        int smallerFirst = 0;
        for (int problem = 0; problem < 200; ++problem) {
            const auto operands = plan.planner.next(op, 1, 12, 0, plan.day);
            // Doubles such as 6 x 6 never count as smaller first, so an even chance of either
            // order gives somewhat fewer than 100 of 200; the limits leave room for that and for
            // chance.
            smallerFirst += operands->first < operands->second ? 1 : 0;
            plan.answer(FactKey::of(op, operands->first, operands->second), Answer::Good);
        }
        EXPECT_GT(smallerFirst, 60);
        EXPECT_LT(smallerFirst, 140);
    }
}

TEST(PracticePlannerTest, NeverTheSameFactTwiceInARow) {
    Plan plan(OpType::Multi, 2, 5);
    std::optional<FactKey> previous;
    for (int problem = 0; problem < 2000; ++problem) {
        const FactKey fact = *plan.next();
        EXPECT_NE(fact, previous) << "problem " << problem;
        previous = fact;
        // The planner has to remember what it offered, not only what was tried, or the unanswered
        // fact could come straight back. The skip also passes over the day change below, as at
        // problem 899.
        if (problem % 7 == 3) {
            continue; // Go again without an answer
        }
        const Answer answers[] = {Answer::Good, Answer::Wrong, Answer::Slow, Answer::Good,
                                  Answer::Solved};
        plan.answer(fact, answers[problem % 5]);
        if (answers[problem % 5] == Answer::Wrong) {
            plan.answer(fact, Answer::Good);
        }
        if (problem % 150 == 149) {
            plan.day += 1;
        }
    }
}

TEST(PracticePlannerTest, TheOneFactOfASetComesAgain) {
    // With a single fact the rule against repeats gives way; otherwise next() would have nothing
    // to return and play() would dereference an empty result.
    Plan plan(OpType::Multi, 1, 12, *FactSet::fromText("3x4"));
    for (int problem = 0; problem < 5; ++problem) {
        EXPECT_EQ(plan.play(Answer::Good), times(4, 3));
    }
}

// Rebuilt from the journal's tries, the plan holds the same states and chooses the
// same facts as the plan that lived through them.
TEST(PracticePlannerTest, TheStateRebuiltFromTheTriesEqualsTheLiveState) {
    Plan live(OpType::Multi, 1, 12);
    const Answer answers[] = {Answer::Good,        Answer::Good, Answer::Wrong,  Answer::Good,
                              Answer::Slow,        Answer::Good, Answer::Solved, Answer::Good,
                              Answer::NoThinkTime, Answer::Good, Answer::Good};
    for (int problem = 0; problem < 3000; ++problem) {
        // Each Wrong adds a retry, so the 3000 problems leave 3273 tries to load.
        live.play(answers[problem % 11]);
        if (problem % 61 == 60) {
            live.day += 1 + problem % 3;
        }
    }
    Plan rebuilt(OpType::Multi, 1, 12);
    rebuilt.day = live.day;
    rebuilt.planner.load(live.tries);
    for (const FactKey &fact : FactSet().factsWithin(OpType::Multi, 1, 12)) {
        EXPECT_EQ(rebuilt.planner.state(fact), live.planner.state(fact));
    }
    EXPECT_EQ(rebuilt.planner.overview(OpType::Multi, 1, 12, live.day),
              live.planner.overview(OpType::Multi, 1, 12, live.day));
    // The live plan's generator has already moved on, so both restart from one seed; otherwise
    // drawn facts and operand order could differ even with equal state.
    live.random.restart(99);
    rebuilt.random.restart(99);
    for (int problem = 0; problem < 500; ++problem) {
        // As 7 and 11 share no factor, this visits all eleven answers in a different order: 0, 7,
        // 3, 10 and so on.
        const Answer answer = answers[(problem * 7) % 11];
        ASSERT_EQ(rebuilt.play(answer), live.play(answer)) << "problem " << problem;
        if (problem % 61 == 60) {
            live.day += 1;
            rebuilt.day += 1;
        }
    }
}

// Among the problems of a plan, the share of facts the child knew (latest try right
// in time) stays at or above the ratio the plan keeps to, while new facts keep coming,
// for a child who misses a new fact once and for one who misses it three times.
TEST(PracticePlannerTest, KnownFactsKeepTheirShareWhileNewOnesComeIn) {
    for (const int missesBeforeKnown : {1, 3}) {
        Plan plan(OpType::Multi, 1, 30);
        std::map<FactKey, int> triesOf;
        int knownProblems = 0;
        const int problems = 3000;
        for (int problem = 0; problem < problems; ++problem) {
            const FactKey fact = *plan.next();
            const int before = triesOf[fact]++;
            // With one miss, try 0 is slow, try 1 is good but its fact was still unknown when
            // offered, and from try 2 on the fact was known; with three misses that starts at try
            // 4.
            knownProblems += before > missesBeforeKnown ? 1 : 0;
            plan.answer(fact, before >= missesBeforeKnown ? Answer::Good : Answer::Slow);
            if (problem % 60 == 59) {
                plan.day += 1;
            }
        }
        const double share = double(knownProblems) / problems;
        // The ratio is 5 / 10, so at least 1500 of the 3000 problems. A plan that only repeated
        // known facts would pass this check, which is why the share also has an upper limit and
        // the fluent facts are counted.
        EXPECT_GE(share, double(PracticePlanner::knownPerWindow) / PracticePlanner::ratioWindow)
            << missesBeforeKnown;
        EXPECT_LT(share, 0.9) << missesBeforeKnown;
        EXPECT_GT(plan.planner.overview(OpType::Multi, 1, 30, plan.day).fluent, 100)
            << missesBeforeKnown << ": new facts keep coming";
    }
}

TEST(PracticePlannerTest, TheOverviewCountsTheFactsOfTheBoundsAndTheSet) {
    Plan plan(OpType::Multi, 1, 12, *FactSet::fromText("x7"));
    plan.answer(times(7, 3), Answer::Good);
    plan.answer(times(7, 4), Answer::Good);
    plan.answer(times(7, 4), Answer::Good);
    plan.answer(times(7, 4), Answer::Wrong); // slipping, due again in two problems
    plan.answer(times(7, 5), Answer::Good);  // learning, to be confirmed in ten problems
    plan.answer(times(6, 5), Answer::Good);  // outside the set
    for (const Answer answer : {Answer::Good, Answer::Good, Answer::Wrong, Answer::Good}) {
        plan.answer(times(7, 6), answer); // slipped, then fluent again
    }
    plan.day += 1;
    plan.answer(times(7, 3), Answer::Good); // fluent, due again the next day
    PracticePlanner::Overview expected;
    // These are 7 x 3 and 7 x 6; the slipping 7 x 4 and 7 x 5 make up learning, and 6 x 5 counts
    // nowhere.
    expected.fluent = 2;
    expected.learning = 2;
    expected.fresh = 12 - 4;
    // 7 x 4, 7 x 5 and 7 x 6 wait at steps counted in problems and are due on the day even before
    // those have passed: only six tries followed 7 x 5, which waits for ten.
    expected.dueToday = 3;
    // A fact counts by its latest change: 7 x 4 was fluent too but has slipped since, and 7 x 6
    // slipped but is fluent again.
    expected.becameFluentThisWeek = 2;
    expected.slippedThisWeek = 1;
    EXPECT_EQ(plan.planner.overview(OpType::Multi, 1, 12, plan.day), expected);
    const auto nextDay = plan.planner.overview(OpType::Multi, 1, 12, plan.day + 1);
    EXPECT_EQ(nextDay.dueToday, 4);
    // The seven days up to day + 7 begin at day + 1, so what changed on day itself has just
    // dropped out.
    const auto weekLater = plan.planner.overview(OpType::Multi, 1, 12, plan.day + 7);
    EXPECT_EQ(weekLater.becameFluentThisWeek, 0);
    EXPECT_EQ(weekLater.slippedThisWeek, 0);
    EXPECT_EQ(plan.planner.overview(OpType::Multi, 8, 12, plan.day).fresh, 0)
        << "the 7 table lies below these bounds";
}

} // namespace
