// Plays simulated children against the practice plan and against the plain
// drill (both operands drawn by chance), for the 1-12 times tables and for
// addition within 20 (a + b with a and b from 1 to 10), and reports how many
// problems and days each needs until 90 % of the facts are fluent as the plan
// judges them, with the share of right answers the child meets on the way.
// Run: <build>/bench/bench_practice_plan [--seed N] [--children N]
//
// The child's memory of each fact is the activation model of Pavlik & Anderson
// (2005), "Practice and forgetting effects on vocabulary memory: an
// activation-based model of the spacing effect", Cognitive Science 29, 559-586:
// every encounter with the right answer leaves a trace that decays as a power of
// the time since; a trace laid down while the fact is still strong decays faster
// (d = c e^m + a), which gives the spacing effect; time between sessions counts
// at the rate h; the probability of recall is a logistic function of the
// activation m with threshold tau and noise s. The model's parameters are those
// published with it; the child's own figures (times, the chance of working an
// answer out) were set once by hand before the planner was tuned, and not since.
#include "Dice.h"
#include "FactSet.h"
#include "FoldingGenerator.h"
#include "PracticePlanner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Everything the simulated child is made of, in one table.
struct ChildModel {
    // Pavlik & Anderson (2005), the fitted parameters.
    double decayIntercept = 0.177;  // a
    double decayScale = 0.217;      // c
    double threshold = -0.704;      // tau
    double noise = 0.255;           // s
    double betweenSessions = 0.025; // h: the rate at which time between sessions counts
    // How children differ in learning: a shift of the threshold, drawn per child.
    double thresholdSpread = 0.1;
    // Think time to the first digit of a recalled answer: log-normal around a median
    // drawn per child.
    double fewestThinkMs = 1000;
    double mostThinkMs = 2500;
    double thinkSpread = 0.35;
    // Working an answer out (counting on, adding up) when recall fails: slow, and
    // right with a chance drawn per child.
    double fewestWorkingMs = 4000;
    double mostWorkingMs = 9000;
    double workingSpread = 0.4;
    double leastRightWorking = 0.6;
    double mostRightWorking = 0.9;
    // Typing an answer and reading the judgement.
    double fewestTypingMs = 600;
    double mostTypingMs = 1500;
    double typingSpread = 0.3;
    double feedbackMs = 1500;
};

// The simulation's frame.
struct Frame {
    int problemsPerDay = 60;
    int mostDays = 300; // where a child has not got there, the count stops
    double fluentShare = 0.9;
    std::int64_t thresholdMs = 3000;
    std::int64_t firstLocalDay = 2461000;
};

constexpr ChildModel model;
constexpr Frame frame;
constexpr double secondsPerDay = 24 * 3600;

// One child's own figures.
struct Child {
    double threshold;
    double thinkMedianMs;
    double workingMedianMs;
    double rightWorking;
    double typingMedianMs;

    static Child drawn(Dice &dice) {
        const auto between = [&dice](double low, double high) {
            return low + (high - low) * dice.fraction();
        };
        return Child{model.threshold + between(-model.thresholdSpread, model.thresholdSpread),
                     between(model.fewestThinkMs, model.mostThinkMs),
                     between(model.fewestWorkingMs, model.mostWorkingMs),
                     between(model.leastRightWorking, model.mostRightWorking),
                     between(model.fewestTypingMs, model.mostTypingMs)};
    }
};

// The traces one fact has left in the child's memory, at times counted in seconds
// of the child's own time (between sessions slowed by h).
class FactMemory {
public:
    double activation(double now) const {
        double sum = 0;
        for (const Trace &trace : traces) {
            sum += std::pow(std::max(now - trace.at, 1.0), -trace.decay);
        }
        return traces.empty() ? -INFINITY : std::log(sum);
    }
    double recall(double now, const Child &child) const {
        const double m = activation(now);
        return std::isinf(m) ? 0.0 : 1.0 / (1.0 + std::exp((child.threshold - m) / model.noise));
    }
    void encounter(double now) {
        const double m = activation(now);
        traces.push_back({now, std::isinf(m)
                                   ? model.decayIntercept
                                   : model.decayScale * std::exp(m) + model.decayIntercept});
    }

private:
    struct Trace {
        double at;
        double decay;
    };
    std::vector<Trace> traces;
};

struct Family {
    const char *name;
    OpType op;
    std::int16_t low;
    std::int16_t high;
};

constexpr Family families[] = {
    {"1-12 times tables", OpType::Multi, 1, 12},
    {"addition within 20", OpType::Add, 1, 10},
};

struct Outcome {
    bool reached = false;
    // The mean chance over the facts of a right answer in time a night later.
    double nextDayInTime = 0;
    // When the child would first recall 90 % of the facts after a night.
    bool remembered = false;
    int rememberedProblems = 0;
    int rememberedDays = 0;
    int problems = 0;
    int days = 0;
    long rightAnswers = 0;
    long answers = 0;
    long knownProblems = 0; // problems of facts whose latest try was right in time
};

// One child practising one family until 90 % of its facts are fluent, by plan or
// by chance.
class Practice {
public:
    Practice(const Family &family, const Child &child, std::uint64_t seed, bool byPlan)
        : family(family), child(child), dice(seed), drawSource(seed ^ 0x5DEECE66Du),
          planner(drawSource, {FactSet(), frame.thresholdMs}), byPlan(byPlan) {
        for (const FactKey &fact : FactSet().factsWithin(family.op, family.low, family.high)) {
            memories.emplace(fact, FactMemory());
        }
        target = static_cast<int>(std::ceil(frame.fluentShare * double(memories.size())));
    }

    // Practises until 90 % of the facts are fluent and the child would recall 90 % of
    // them after a night, or until the last day.
    Outcome run() {
        Outcome outcome;
        int problems = 0;
        for (int day = 0; day < frame.mostDays; ++day) {
            const double sessionStart = now;
            const std::int64_t localDay = frame.firstLocalDay + day;
            for (int problem = 0; problem < frame.problemsPerDay; ++problem) {
                ++problems;
                const FactKey fact = draw(day, localDay);
                if (!outcome.reached) {
                    outcome.knownProblems += lastInTime[fact] ? 1 : 0;
                }
                answer(fact, localDay, outcome.reached ? spare : outcome);
                if (!outcome.reached && fluent >= target) {
                    outcome.nextDayInTime = nextDayInTime();
                    outcome.reached = true;
                    outcome.problems = problems;
                    outcome.days = day + 1;
                }
            }
            if (!outcome.remembered && nextDayRecall() >= frame.fluentShare) {
                outcome.remembered = true;
                outcome.rememberedProblems = problems;
                outcome.rememberedDays = day + 1;
            }
            if (outcome.reached && outcome.remembered) {
                return outcome;
            }
            now += model.betweenSessions * (secondsPerDay - (now - sessionStart));
        }
        if (!outcome.reached) {
            outcome.problems = problems;
            outcome.days = frame.mostDays;
        }
        if (!outcome.remembered) {
            outcome.rememberedProblems = problems;
            outcome.rememberedDays = frame.mostDays;
        }
        return outcome;
    }

private:
    // The share of the facts the child would recall after a night (in any time).
    double nextDayRecall() const {
        const double later = now + model.betweenSessions * secondsPerDay;
        double sum = 0;
        for (const auto &[fact, memory] : memories) {
            sum += memory.recall(later, child);
        }
        return sum / double(memories.size());
    }

    // What the child would really show after a night: the chance of recalling each
    // fact within the threshold, averaged over the facts.
    double nextDayInTime() const {
        const double later = now + model.betweenSessions * secondsPerDay;
        const double inTime =
            0.5 * std::erfc(-(std::log(double(frame.thresholdMs)) - std::log(child.thinkMedianMs)) /
                            (model.thinkSpread * std::sqrt(2.0)));
        double sum = 0;
        for (const auto &[fact, memory] : memories) {
            sum += memory.recall(later, child) * inTime;
        }
        return sum / double(memories.size());
    }

    FactKey draw(int day, std::int64_t localDay) {
        if (byPlan) {
            const auto operands =
                planner.next(family.op, family.low, family.high,
                             static_cast<std::int64_t>(day * secondsPerDay * 1000), localDay);
            return FactKey::of(family.op, operands->first, operands->second);
        }
        const auto operand = [this] {
            return static_cast<std::int16_t>(family.low +
                                             dice.between(0, family.high - family.low));
        };
        const std::int16_t num1 = operand();
        return FactKey::of(family.op, num1, operand());
    }

    // The child answers: recalls, or works it out; after a wrong answer tries once
    // more, then has it solved. Every right answer, worked out or shown, leaves a trace.
    void answer(const FactKey &fact, std::int64_t localDay, Outcome &outcome) {
        FactMemory &memory = memories.at(fact);
        for (int attempt = 0; attempt < 2; ++attempt) {
            PracticeTry tried;
            tried.fact = fact;
            tried.localDay = localDay;
            std::int64_t thinkMs = 0;
            if (dice.chance(memory.recall(now, child))) {
                thinkMs = dice.logNormalMs(child.thinkMedianMs, model.thinkSpread);
                tried.correct = true;
            } else {
                thinkMs = dice.logNormalMs(child.workingMedianMs, model.workingSpread);
                tried.correct = dice.chance(child.rightWorking);
            }
            tried.thinkMs = thinkMs;
            if (tried.correct) {
                memory.encounter(now);
            }
            now += double(thinkMs + dice.logNormalMs(child.typingMedianMs, model.typingSpread) +
                          model.feedbackMs) /
                   1000.0;
            record(tried, outcome);
            if (tried.correct) {
                return;
            }
        }
        PracticeTry solved;
        solved.fact = fact;
        solved.solved = true;
        solved.localDay = localDay;
        memory.encounter(now);
        now += model.feedbackMs / 1000.0 * 2;
        record(solved, outcome);
    }

    void record(const PracticeTry &tried, Outcome &outcome) {
        const bool before = planner.state(tried.fact) == FactState::Fluent;
        planner.record(tried);
        const bool after = planner.state(tried.fact) == FactState::Fluent;
        fluent += int(after) - int(before);
        ++outcome.answers;
        outcome.rightAnswers += tried.correct ? 1 : 0;
        lastInTime[tried.fact] =
            tried.correct && tried.thinkMs && *tried.thinkMs <= frame.thresholdMs;
    }

    const Family &family;
    const Child &child;
    Dice dice;
    FoldingGenerator drawSource;
    // The plan, or for the plain drill only the judge of fluency.
    PracticePlanner planner;
    bool byPlan;
    std::map<FactKey, FactMemory> memories;
    std::map<FactKey, bool> lastInTime;
    int target = 0;
    int fluent = 0;
    Outcome spare;  // the tally of the answers after 90 % were fluent
    double now = 0; // the child's own time, in seconds
};

double percentile(std::vector<int> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const auto above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

struct Summary {
    std::vector<int> problems;
    std::vector<int> days;
    std::vector<int> rememberedProblems;
    std::vector<int> rememberedDays;
    long rightAnswers = 0;
    long answers = 0;
    long knownProblems = 0;
    long allProblems = 0;
    int notReached = 0;
    int notRemembered = 0;
    double nextDayInTime = 0;

    void add(const Outcome &outcome) {
        nextDayInTime += outcome.reached ? outcome.nextDayInTime : 0;
        problems.push_back(outcome.problems);
        days.push_back(outcome.days);
        rememberedProblems.push_back(outcome.rememberedProblems);
        rememberedDays.push_back(outcome.rememberedDays);
        rightAnswers += outcome.rightAnswers;
        answers += outcome.answers;
        knownProblems += outcome.knownProblems;
        allProblems += outcome.problems;
        notReached += outcome.reached ? 0 : 1;
        notRemembered += outcome.remembered ? 0 : 1;
    }
    double rightShare() const { return 100.0 * double(rightAnswers) / double(answers); }
    double nextDayShare() const {
        const int reached = int(problems.size()) - notReached;
        return reached == 0 ? 0.0 : 100.0 * nextDayInTime / reached;
    }
};

} // namespace

int main(int argc, char **argv) {
    std::uint64_t seed = 20261225;
    int children = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--children") == 0 && i + 1 < argc) {
            children = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--seed N] [--children N]\n", argv[0]);
            return 2;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    std::printf("%d simulated children, %d problems a day, seed %llu; fluent: right within "
                "%lld ms in 2 of the last 3 tries; a child stops after %d days\n\n",
                children, frame.problemsPerDay, static_cast<unsigned long long>(seed),
                static_cast<long long>(frame.thresholdMs), frame.mostDays);
    // Each family's plan and plain drill, in that order.
    std::vector<Summary> summaries;
    for (const Family &family : families) {
        Summary plan;
        Summary plain;
        for (int i = 0; i < children; ++i) {
            Dice childDice(seed * 1000003u + static_cast<std::uint64_t>(i));
            const Child child = Child::drawn(childDice);
            const std::uint64_t childSeed = seed + 7919u * static_cast<std::uint64_t>(i + 1);
            plan.add(Practice(family, child, childSeed, true).run());
            plain.add(Practice(family, child, childSeed, false).run());
        }
        summaries.push_back(std::move(plan));
        summaries.push_back(std::move(plain));
    }
    const auto rowName = [](std::size_t i) {
        return std::pair{families[i / 2].name, i % 2 == 0 ? "plan" : "plain"};
    };
    std::printf("Until 90 %% of the facts are fluent:\n");
    std::printf("%-20s %-6s %28s %22s %8s %12s %10s %8s\n", "facts", "draw", "problems p10/med/p90",
                "days p10/med/p90", "right", "not reached", "next day", "known");
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        const Summary &summary = summaries[i];
        const auto [family, draw] = rowName(i);
        std::printf("%-20s %-6s %10.0f / %6.0f / %6.0f %6.0f / %4.0f / %4.0f %7.1f %% %12d "
                    "%8.1f %% %6.1f %%\n",
                    family, draw, percentile(summary.problems, 0.1),
                    percentile(summary.problems, 0.5), percentile(summary.problems, 0.9),
                    percentile(summary.days, 0.1), percentile(summary.days, 0.5),
                    percentile(summary.days, 0.9), summary.rightShare(), summary.notReached,
                    summary.nextDayShare(),
                    100.0 * double(summary.knownProblems) / double(summary.allProblems));
    }
    std::printf("right: right answers among all answers; not reached: children short of 90 %% "
                "after %d days, counted at %d problems;\n"
                "next day: the chance, averaged over the facts, that the child recalls a fact "
                "in time after a night, when 90 %% were fluent;\n"
                "known: problems of facts whose latest try was right in time\n\n",
                frame.mostDays, frame.mostDays * frame.problemsPerDay);
    std::printf("Until the child would recall 90 %% of the facts after a night (the model's "
                "memory, not the tries):\n");
    std::printf("%-20s %-6s %28s %22s %12s\n", "facts", "draw", "problems p10/med/p90",
                "days p10/med/p90", "not reached");
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        const Summary &summary = summaries[i];
        const auto [family, draw] = rowName(i);
        std::printf("%-20s %-6s %10.0f / %6.0f / %6.0f %6.0f / %4.0f / %4.0f %12d\n", family, draw,
                    percentile(summary.rememberedProblems, 0.1),
                    percentile(summary.rememberedProblems, 0.5),
                    percentile(summary.rememberedProblems, 0.9),
                    percentile(summary.rememberedDays, 0.1),
                    percentile(summary.rememberedDays, 0.5),
                    percentile(summary.rememberedDays, 0.9), summary.notRemembered);
    }
    std::vector<double> ratios;
    double worstRatio = 0;
    long planRightAnswers = 0;
    long planAnswers = 0;
    for (std::size_t i = 0; i < summaries.size(); i += 2) {
        const double ratio =
            percentile(summaries[i].problems, 0.5) / percentile(summaries[i + 1].problems, 0.5);
        ratios.push_back(ratio);
        worstRatio = std::max(worstRatio, ratio);
        planRightAnswers += summaries[i].rightAnswers;
        planAnswers += summaries[i].answers;
    }
    const double planRight = 100.0 * double(planRightAnswers) / double(planAnswers);
    std::printf("\n");
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        std::printf("plan/plain problems, %s: %.2f\n", families[i].name, ratios[i]);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("(%.1f s; the ratio below is the larger of the two, the right answers are "
                "those of both families)\n",
                seconds);
    std::printf("plan/plain problems to 90 %% fluent: %.2f\n", worstRatio);
    std::printf("right answers under the plan: %.0f %%\n", planRight);
    return 0;
}
