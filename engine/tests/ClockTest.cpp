#include "DrillTexts.h"
#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    int ticks;
    int tickCount;
    const char *text;
};

class ClockTicks : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTicks, ReadMinutesAndSeconds) {
    const ClockCase &c = GetParam();
    EngineHarness h;
    h.ticks(c.ticks);
    EXPECT_EQ(h.engine.session().tickCount, c.tickCount);
    EXPECT_EQ(h.view.label(DrillLabel::Time), c.text);
    EXPECT_EQ(h.engine.clockText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, ClockTicks,
                         testing::Values(ClockCase{0, 0, "00.00"}, ClockCase{1, 1, "00.01"},
                                         ClockCase{59, 59, "00.59"}, ClockCase{60, 0, "01.00"},
                                         ClockCase{61, 1, "01.01"}, ClockCase{3600, 0, "60.00"},
                                         ClockCase{6000, 0, "100.00"}),
                         [](const testing::TestParamInfo<ClockCase> &info) {
                             return "ticks_" + std::to_string(info.param.ticks);
                         });

TEST(Clock, EverySecondReadsExactlyForSixtyEightHours) {
    EngineHarness h;
    for (int minute = 0; minute < 4096; ++minute) {
        for (int second = 1; second <= 60; ++second) {
            h.engine.tmr1_Timer();
            const int m = second == 60 ? minute + 1 : minute;
            const int s = second == 60 ? 0 : second;
            char expected[16];
            std::snprintf(expected, sizeof expected, "%02d.%02d", m, s);
            ASSERT_EQ(h.engine.clockText(), expected);
        }
    }
}

TEST(Clock, AResetRestartsTheMinuteButKeepsTheTextUntilTheNextTick) {
    EngineHarness h;
    h.ticks(3 * 60 + 27);
    h.pose("2+2");
    h.ticks(0);
    h.engine.cmdReset_Click();
    EXPECT_EQ(h.view.label(DrillLabel::Time), "03.27");
    h.type("4\r");
    EXPECT_EQ(h.engine.session().drillLog, "2 + 2 = 4\t\t - Correct\t\t Time: 03.27\r\n");
    h.ticks(1);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "00.01");
    h.ticks(58);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "00.59");
    EXPECT_EQ(h.engine.session().tickCount, 59);
    h.ticks(1);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "01.00");
    EXPECT_EQ(h.engine.session().tickCount, 0);
}

TEST(Clock, AResetPartWayThroughAMinuteStartsItAgain) {
    EngineHarness h;
    h.ticks(30);
    h.engine.ClearFields();
    h.ticks(59);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "00.59");
    h.ticks(1);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "01.00");
}

TEST(ClockText, AlwaysUsesAPoint) {
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(DrillTexts::clockText(1.25f), "01.25");
    std::setlocale(LC_ALL, "C");
}

} // namespace
