/*
 * Checks how the engine uses a chooser that may supply a problem's operands in place of the random
 * draw. A scripted chooser hands out pairs and notes each request, so the tests can tell who
 * supplied the numbers, with what bounds it was asked and how often. The engine still does the
 * rest: ordering the operands, laying out the row, counting and judging.
 */
#include "ProblemChooser.h"
#include "FakeDrillView.h"
#include "FakeMonotonicClock.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Operands = std::pair<std::int16_t, std::int16_t>;

// Hands out the pairs queued, none once they run out; keeps what it was asked.
class QueuedChooser final : public ProblemChooser {
public:
    // An empty optional has two sources, a queued nullopt or a queue that ran out; either way the
    // chooser offers nothing.
    std::optional<Operands> chooseOperands(OpType op, std::int16_t low,
                                           std::int16_t high) override {
        // Noted before the queue is looked at, so a request that gets no pair counts as well.
        asked.emplace_back(op, low, high);
        if (queue.empty()) {
            return std::nullopt;
        }
        const auto next = queue.front();
        queue.pop_front();
        return next;
    }

    std::deque<std::optional<Operands>> queue;
    std::vector<std::tuple<OpType, std::int16_t, std::int16_t>> asked;
};

struct ChosenCase {
    const char *name;
    OpType op;
    std::optional<Operands> chosen;
    const char *drawnByChance; // queued behind, for a chooser that offers none
    std::int16_t num1;
    std::int16_t num2;
    const char *row;
};

// The row lists the picture in each slot, "_" for an empty one; 11, 12 and 13 are the signs, 14
// the equals sign, and digit 0 is picture 10. So 30 - 20 reads 3 10 12 2 10 14. The chance numbers
// differ from the chosen ones, which shows at once if the chooser was passed over.
const std::vector<ChosenCase> chosenCases = {
    {"an addition as chosen, smaller operand first", OpType::Add, Operands{3, 8}, "20+30", 3, 8,
     "_ _ 3 11 8 14 _ _ _ _ _ _"},
    {"a subtraction laid out larger operand first", OpType::Minus, Operands{4, 9}, "30-20", 9, 4,
     "_ _ 9 12 4 14 _ _ _ _ _ _"},
    {"a multiplication laid out larger operand first", OpType::Multi, Operands{7, 12}, "30x20", 12,
     7, "_ 1 2 13 7 14 _ _ _ _ _ _"},
    {"a subtraction already larger first stays", OpType::Minus, Operands{25, 6}, "30-20", 25, 6,
     "_ 2 5 12 6 14 _ _ _ _ _ _"},
    {"no pair offered: the chance draw", OpType::Minus, std::nullopt, "20-30", 30, 20,
     "_ 3 10 12 2 10 14 _ _ _ _ _"},
};

// Builds a new harness for each case, so no count or operand carries over.
TEST(ProblemChooser, ItsOperandsReplaceTheDrawAndTheRestOfTheProblemStaysAsDrawn) {
    for (const ChosenCase &c : chosenCases) {
        EngineHarness h;
        QueuedChooser chooser;
        chooser.queue.push_back(c.chosen);
        h.engine.useChooser(&chooser);
        // Each operation gets bounds of its own, so asking with another operation's range can't
        // pass: Minus must ask for 3 to 30.
        h.engine.ranges() = DrillRanges{.addHigh = 40,
                                        .addLow = 2,
                                        .minusHigh = 30,
                                        .minusLow = 3,
                                        .multiHigh = 12,
                                        .multiLow = 4};
        h.choose(c.op);
        h.queueProblem(c.drawnByChance);
        // Read just before Go so that only this problem's draws count.
        const int drawsBefore = h.generator.draws;
        h.engine.imgGo_Click();

        const auto [low, high] = h.engine.ranges().bounds(c.op);
        ASSERT_EQ(chooser.asked.size(), 1u) << c.name;
        EXPECT_EQ(chooser.asked.front(), std::make_tuple(c.op, low, high)) << c.name;
        // A chosen pair must not touch the generator; without one, each operand costs one draw.
        EXPECT_EQ(h.generator.draws - drawsBefore, c.chosen ? 0 : 2) << c.name;
        EXPECT_EQ(h.engine.session().num1, c.num1) << c.name;
        EXPECT_EQ(h.engine.session().num2, c.num2) << c.name;
        EXPECT_EQ(h.view.row(), c.row) << c.name;
        EXPECT_EQ(h.view.label(DrillLabel::TotDone), "1") << c.name;
        EXPECT_TRUE(h.view.solveEnabled) << c.name;
    }
}

// Three pairs serve three problems: Go, a right answer and Solve each ask once, the wrong answer
// not at all. The pairs 3, 9 and 2, 7 come out as 9 - 3 and 7 - 2.
TEST(ProblemChooser, IsAskedAtEveryNewProblemAndJudgingKeepsItsRules) {
    const auto drawn = [](const RecordingObserver &o) {
        std::vector<std::pair<int, int>> found;
        for (const DrillEvent &e : o.events) {
            if (const auto *d = std::get_if<ProblemDrawn>(&e)) {
                found.emplace_back(d->num1, d->num2);
            }
        }
        return found;
    };
    FakeMonotonicClock clock;
    RecordingObserver observer;
    EngineHarness h(clock, observer);
    QueuedChooser chooser;
    chooser.queue = {Operands{3, 9}, Operands{5, 5}, Operands{2, 7}};
    h.engine.useChooser(&chooser);
    h.choose(OpType::Minus);
    h.engine.imgGo_Click();    // 9 - 3
    h.type("5\r");             // wrong: the problem stays, nothing asked
    h.type("6\r");             // right: the next, 5 - 5
    h.engine.cmdSolve_Click(); // solved: the next, 7 - 2
    EXPECT_EQ(chooser.asked.size(), 3u);
    EXPECT_EQ(drawn(observer), (std::vector<std::pair<int, int>>{{9, 3}, {5, 5}, {7, 2}}));
    // Only typed answers are logged; the solved 5 - 5 adds no line and shows up in the assisted
    // tally instead.
    EXPECT_EQ(h.engine.session().drillLog, "9 - 3 = 5\t\t - Wrong\t\t Time: 00.00\r\n"
                                           "9 - 3 = 6\t\t - Correct\t\t Time: 00.00\r\n");
    EXPECT_EQ(h.view.tally(OpType::Minus, ScoreKind::Assisted), "1");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "3");

    // Taken away again: chance alone, the chooser no longer asked.
    h.engine.useChooser(nullptr);
    // Needs a queued draw now that chance decides again; the smaller number comes first to show
    // that the swap still happens.
    h.queueProblem("20-30");
    h.engine.imgGo_Click();
    EXPECT_EQ(chooser.asked.size(), 3u);
    EXPECT_EQ(h.engine.session().num1, 30);
    EXPECT_EQ(h.engine.session().num2, 20);
}

// A pair is waiting in the queue, so a request made too early would show both in asked and in the
// operands. Enter and a direct CreateExpr must leave num1 at 0.
TEST(ProblemChooser, IsNotAskedBeforeAnOperationIsChosen) {
    EngineHarness h;
    QueuedChooser chooser;
    chooser.queue = {Operands{3, 9}};
    h.engine.useChooser(&chooser);
    h.type("\r"); // nothing judged, nothing drawn
    h.engine.CreateExpr();
    EXPECT_TRUE(chooser.asked.empty());
    EXPECT_EQ(h.engine.session().num1, 0);
}

} // namespace
