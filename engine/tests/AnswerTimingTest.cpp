/*
 * Replays timed events on an AnswerTiming and checks the try number, the think time and the
 * elapsed time at a chosen moment. Each case begins with a try at 0 ms and runs its events in
 * order, so a case is a small timeline that can be added to the table without new code.
 */
#include "AnswerTiming.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

enum class Act { Shown, Wrong, Digit, Discard, Stop, Start };

// The time is in milliseconds on the same scale as readAt; a Discard does not pass its time on,
// since digitsDiscarded takes none.
struct Moment {
    Act act;
    std::int64_t at;
};

struct TimingCase {
    const char *name;
    std::vector<Moment> moments; // after a first try that starts at 0
    std::int64_t readAt;
    int tryNumber;
    // Empty when the current try has no digit that counts.
    std::optional<std::int64_t> thinkMs;
    std::int64_t elapsedMs;
};

class AnswerTimingRules : public testing::TestWithParam<TimingCase> {};

TEST_P(AnswerTimingRules, LeaveTheStoppedClockOutOfEveryDuration) {
    const TimingCase &c = GetParam();
    AnswerTiming timing(0);
    for (const Moment &m : c.moments) {
        switch (m.act) {
        case Act::Shown:
            timing.problemShown(m.at);
            break;
        case Act::Wrong:
            timing.wrongVerdict(m.at);
            break;
        case Act::Digit:
            timing.digitTyped(m.at);
            break;
        case Act::Discard:
            // Forgets the digit that set the think time but does not restart the try: a digit at
            // 450 after the discard gives 450, measured from 0.
            timing.digitsDiscarded();
            break;
        case Act::Stop:
            timing.clockStopped(m.at);
            break;
        case Act::Start:
            timing.clockStarted(m.at);
            break;
        }
    }
    EXPECT_EQ(timing.tryNumber(), c.tryNumber);
    EXPECT_EQ(timing.thinkMs(), c.thinkMs);
    // A read during a stop gives the time up to the stop: stopped at 400 and read at 900, the
    // result is 400.
    EXPECT_EQ(timing.elapsedMs(c.readAt), c.elapsedMs);
}

// In the two-stop case the clock rests from 100 to 200 and from 300 to 600, 400 ms together, so a
// read at 1000 gives 600. A try that begins during a stop counts from the restart: shown at 200,
// restarted at 700 and read at 1000 gives 300. After a wrong verdict the digit at 50 belongs to
// the earlier try, so the think time is empty again.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerTimingRules,
    testing::Values(
        TimingCase{"only_the_first_digit_counts",
                   {{Act::Digit, 100}, {Act::Digit, 300}},
                   500,
                   1,
                   100,
                   500},
        TimingCase{"discarded_digits_make_the_next_one_first",
                   {{Act::Digit, 100}, {Act::Discard, 200}, {Act::Digit, 450}},
                   500,
                   1,
                   450,
                   500},
        TimingCase{"two_stops_in_one_try_add_up",
                   {{Act::Stop, 100}, {Act::Start, 200}, {Act::Stop, 300}, {Act::Start, 600}},
                   1000,
                   1,
                   {},
                   600},
        TimingCase{"read_while_still_stopped", {{Act::Stop, 400}}, 900, 1, {}, 400},
        TimingCase{"a_try_started_while_stopped_counts_from_the_restart",
                   {{Act::Stop, 100}, {Act::Shown, 200}, {Act::Start, 700}},
                   1000,
                   1,
                   {},
                   300},
        TimingCase{"a_wrong_verdict_while_stopped_starts_the_next_try_at_the_restart",
                   {{Act::Digit, 50}, {Act::Stop, 100}, {Act::Wrong, 300}, {Act::Start, 500}},
                   800,
                   2,
                   {},
                   300},
        TimingCase{"a_new_problem_numbers_its_tries_from_one",
                   {{Act::Wrong, 100}, {Act::Wrong, 200}, {Act::Shown, 300}},
                   400,
                   1,
                   {},
                   100}),
    [](const testing::TestParamInfo<TimingCase> &info) { return std::string(info.param.name); });

} // namespace
