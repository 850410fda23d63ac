#include "FakeDrillView.h"
#include "FoldingGenerator.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A clock that moves on a little with every reading.
class CreepingTimeOfDay final : public TimeOfDay {
public:
    double secondsSinceMidnight() const override {
        now += 0.0001;
        return now;
    }
    mutable double now = 30000.0;
};

std::size_t countLineEnds(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++n;
    }
    return n;
}

// Everything the window can send, in random order, with the invariants
// checked after every single event.
TEST(DrillSoak, AMillionRandomEventsKeepTheSessionConsistent) {
    FakeDrillView view;
    FoldingGenerator generator(12345);
    CreepingTimeOfDay time;
    RandomSource random(generator, time);
    DrillEngine engine(view, random);
    engine.showNewReward();
    engine.ClearFields();
    engine.ranges() = DrillRanges::defaults();

    std::mt19937 events(20261222);
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<int> bound(1, 999);
    bool problemDrawn = false;
    std::size_t judged = 0;

    for (int i = 0; i < 1'000'000; ++i) {
        const auto &s = engine.session();
        const std::size_t logBefore = s.drillLog.size();
        const bool saturatedBefore = s.rightCount == 32767 || s.wrongCount == 32767;
        bool judging = false;
        bool reset = false;

        const int pick = percent(events);
        if (pick < 550) {
            // Keys: mostly digits, Backspace and Enter, sometimes any code at all.
            std::int16_t key = 0;
            const int kind = pick % 11;
            if (kind < 6) {
                key = static_cast<std::int16_t>('0' + events() % 10);
            } else if (kind < 8) {
                key = DrillEngine::keyBackspace;
            } else if (kind < 10) {
                key = DrillEngine::keyEnter;
            } else {
                key = static_cast<std::int16_t>(events());
            }
            judging = key == DrillEngine::keyEnter && s.opType != OpType::None;
            engine.picMain_KeyPress(key);
        } else if (pick < 620) {
            static constexpr int buttons[] = {1, 1, 1, 2, 4};
            engine.imgOper_MouseDown(operButtonIndexes[events() % operButtonIndexes.size()],
                                     buttons[events() % 5]);
        } else if (pick < 700) {
            if (view.goVisible) {
                engine.imgGo_MouseDown(DrillEngine::leftButton);
                engine.imgGo_MouseUp(DrillEngine::leftButton);
                engine.imgGo_Click();
            }
        } else if (pick < 760) {
            if (view.solveEnabled) {
                engine.cmdSolve_Click();
            }
        } else if (pick < 761) {
            engine.cmdReset_Click();
            reset = true;
        } else if (pick < 763) {
            // A new set of ranges from the range dialog: lowest below highest.
            DrillRanges &r = engine.ranges();
            using Field = std::int16_t DrillRanges::*;
            static constexpr std::pair<Field, Field> pairs[] = {
                {&DrillRanges::addLow, &DrillRanges::addHigh},
                {&DrillRanges::minusLow, &DrillRanges::minusHigh},
                {&DrillRanges::multiLow, &DrillRanges::multiHigh}};
            for (const auto &[lowField, highField] : pairs) {
                int low = bound(events), high = bound(events);
                if (low == high) {
                    low == 999 ? --low : ++high;
                }
                if (low > high) {
                    std::swap(low, high);
                }
                r.*lowField = static_cast<std::int16_t>(low);
                r.*highField = static_cast<std::int16_t>(high);
            }
        } else {
            engine.tmr1_Timer();
        }

        if (view.solveEnabled) {
            problemDrawn = true;
        }
        ASSERT_GE(s.ansPos, 0) << "event " << i;
        ASSERT_LE(s.ansPos, 12) << "event " << i;
        if (problemDrawn) {
            ASSERT_TRUE(s.ansStart >= 6 && s.ansStart <= 8) << "event " << i;
            ASSERT_GE(s.ansPos, s.ansStart) << "event " << i;
        }
        ASSERT_LE(s.ansText.size(), 12u);
        for (const std::int16_t counter : {s.rightCount, s.wrongCount, s.probCount}) {
            ASSERT_GE(counter, 0);
            ASSERT_LE(counter, 32767);
        }
        ASSERT_TRUE(s.tickCount >= 0 && s.tickCount < 60);
        if (reset) {
            ASSERT_TRUE(s.drillLog.empty());
        } else if (!saturatedBefore) {
            const std::string_view added = std::string_view(s.drillLog).substr(logBefore);
            if (judging) {
                ASSERT_EQ(countLineEnds(added), 1u) << "event " << i;
                ASSERT_TRUE(added.ends_with("\r\n")) << "event " << i;
                ++judged;
            } else {
                ASSERT_TRUE(added.empty()) << "event " << i;
            }
        }
        if (problemDrawn && s.opType != OpType::None) {
            ASSERT_TRUE(Pictures::exists(view.slot(s.ansStart - 1)));
        }
        ASSERT_GE(view.reward, Pictures::firstReward);
        ASSERT_LE(view.reward, Pictures::lastReward);
    }
    EXPECT_GT(judged, 50000u);
}

} // namespace
