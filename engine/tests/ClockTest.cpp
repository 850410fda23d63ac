/*
 * Drives the engine's timer one tick per second and checks the minutes.seconds text on the label,
 * from the engine and in the log. The tests cover the carry into the next minute, a long run, and
 * resets, which restart the count while the old text stays until the next tick. A fixture with a
 * comma locale shows that the text does not depend on the C library's decimal sign.
 */
#include "DrillTexts.h"
#include "FakeDrillView.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tickCount field is the seconds within the running minute, not the total: 61 ticks leave 1,
// and 3600 leave 0.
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
    // 4096 minutes of 60 ticks make 245,760 ticks, a little over 68 hours; comparing after each
    // one catches an error that builds up slowly.
    for (int minute = 0; minute < 4096; ++minute) {
        for (int second = 1; second <= 60; ++second) {
            h.engine.tmr1_Timer();
            // The 60th tick closes the minute, so it reads 01.00 in the first round and not 00.60.
            const int m = second == 60 ? minute + 1 : minute;
            const int s = second == 60 ? 0 : second;
            char expected[16];
            std::snprintf(expected, sizeof expected, "%02d.%02d", m, s);
            // An ASSERT ends the test at the first mismatch; an EXPECT could report thousands.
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
    // Answered after the reset but before a tick, so the log line still carries the old 03.27.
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
    // Without the reset, 30 + 59 = 89 ticks would read 01.29 here.
    h.ticks(59);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "00.59");
    h.ticks(1);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "01.00");
}

// Runs in a German locale, where the C library writes 1.5 as "1,5". The locale is compiled into
// a private folder, since the machine may have none but C; the folder, LOCPATH and the
// program's locale are put back afterwards.
class ClockText : public testing::Test {
protected:
    static constexpr const char *name = "de_DE.UTF-8";

    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "abacuro-locale-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        folder = pattern;
        // Given a path with a slash, localedef writes a folder there; it bears the locale's name,
        // because setlocale looks for that name under LOCPATH.
        const std::string output = (folder / name).string();
        ASSERT_TRUE(run({"localedef", "-i", "de_DE", "-f", "UTF-8", output.c_str()}))
            << "localedef could not build " << name << " (Debian's locales package has it)";
        if (const char *old = std::getenv("LOCPATH")) {
            // Copied into a string, because the setenv below may invalidate the pointer from
            // getenv.
            oldLocpath = old;
        }
        ASSERT_EQ(setenv("LOCPATH", folder.c_str(), 1), 0);
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << "the built locale does not load";
    }

    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        if (oldLocpath) {
            setenv("LOCPATH", oldLocpath->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        // GoogleTest runs TearDown even after a failed SetUp, so the folder may never have been
        // made.
        if (!folder.empty()) {
            std::error_code ignored;
            // The error_code overload keeps a failed removal from throwing out of TearDown.
            std::filesystem::remove_all(folder, ignored);
        }
    }

    // Runs a program found on PATH and waits for it. localedef reports warnings about the
    // locale sources with status 1 and still writes the locale; loading it is the real check.
    static bool run(std::vector<const char *> argv) {
        // posix_spawnp finds the end of the arguments by a null pointer.
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char *const *>(argv.data()),
                         environ) != 0) {
            return false;
        }
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) {
            return false;
        }
        // The exit status has meaning only after a normal exit, so a program ended by a signal
        // counts as failed.
        return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    }

    std::filesystem::path folder;
    std::optional<std::string> oldLocpath;
};

TEST_F(ClockText, AlwaysUsesAPoint) {
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%.1f", 1.5);
    // Proves that the comma locale is in force; without this the checks below could pass without
    // testing anything.
    ASSERT_STREQ(formatted, "1,5") << "the C library does not format with a comma here";

    EXPECT_EQ(DrillTexts::clockText(1.25f), "01.25");
    EXPECT_EQ(DrillTexts::clockText(100.0f), "100.00");
    EngineHarness h;
    // 65 ticks are 1 minute and 5 seconds, which takes the whole path from timer to label in this
    // locale.
    h.ticks(65);
    EXPECT_EQ(h.view.label(DrillLabel::Time), "01.05");
}

} // namespace
