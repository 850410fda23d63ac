#pragma once

#include "DrillEngine.h"
#include "DrillView.h"
#include "ExpressionLayout.h"
#include "RandomGenerator.h"
#include "RandomSource.h"
#include "TimeOfDay.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

// Records what the engine shows, and keeps slot geometry the way the window
// does: a slot takes its picture's width and keeps it when cleared. A slot
// outside the row is treated as DrillView says: asserted in debug builds,
// ignored in release builds.
class FakeDrillView final : public DrillView {
public:
    static constexpr int slotCount = ExpressionLayout::slotCount;
    // The window places slots in twips, 15 to a logical pixel.
    static constexpr int twipsPerPixel = 15;
    static constexpr std::array<int, slotCount> layoutLefts = {900,  1440, 1920, 2580, 3360, 3780,
                                                               4320, 4800, 5280, 5760, 6240, 6720};
    static constexpr std::array<int, slotCount> layoutWidths = {480, 390, 390, 390, 420, 480,
                                                                435, 450, 450, 435, 435, 435};
    // Width in twips of each picture that exists, as the artwork draws it.
    static int pictureWidthTwips(PictureIndex picture);

    void showText(DrillLabel label, const std::string &text) override { labels[label] = text; }
    void showTally(OpType op, ScoreKind kind, const std::string &text) override;
    void showSlotPicture(int slot, PictureIndex picture) override;
    void clearSlot(int slot) override;
    int slotLeft(int slot) const override;
    int slotWidth(int slot) const override;
    void moveSlot(int slot, int leftTwips) override;
    void showRewardPicture(PictureIndex picture) override {
        reward = picture;
        ++rewardsShown;
    }
    void showOperButtonPicture(int buttonIndex, PictureIndex picture) override {
        operPictures[buttonIndex] = picture;
    }
    void showGoPicture(PictureIndex picture) override { goPicture = picture; }
    void setGoVisible(bool visible) override { goVisible = visible; }
    void setSolveEnabled(bool enabled) override { solveEnabled = enabled; }
    void focusDrillSurface() override { ++focusCalls; }

    std::string label(DrillLabel l) const;
    std::string tally(OpType op, ScoreKind kind) const;
    PictureIndex slot(int i) const { return pictures.at(static_cast<std::size_t>(i)); }
    // The slot pictures as a row, e.g. "_ _ 7 11 5 14 _ _ _ _ _ _".
    std::string row() const;

    std::map<DrillLabel, std::string> labels;
    std::map<std::pair<int, int>, std::string> tallies;
    std::array<PictureIndex, slotCount> pictures{};
    std::array<int, slotCount> lefts = layoutLefts;
    std::array<int, slotCount> widths = layoutWidths;
    PictureIndex reward = 0;
    int rewardsShown = 0;
    std::map<int, PictureIndex> operPictures;
    PictureIndex goPicture = 0;
    bool goVisible = false;
    bool solveEnabled = false;
    int focusCalls = 0;
};

// Hands out queued values; 0 when the queue is empty. Counts reseeds.
class ScriptedGenerator final : public RandomGenerator {
public:
    void reseed(double timeValue) override {
        lastSeed = timeValue;
        ++reseeds;
    }
    float draw() override {
        ++draws;
        if (queue.empty()) {
            return 0.0f;
        }
        const float r = queue.front();
        queue.pop_front();
        return r;
    }

    std::deque<float> queue;
    double lastSeed = -1.0;
    int reseeds = 0;
    int draws = 0;
};

class FixedTimeOfDay final : public TimeOfDay {
public:
    explicit FixedTimeOfDay(double seconds = 12 * 3600.0 + 0.25) : seconds(seconds) {}
    double secondsSinceMidnight() const override { return seconds; }
    double seconds;
};

// An engine on a fake view with scripted draws, started the way the window
// starts it, with every range set to 1..999 so that any problem can be posed.
class EngineHarness {
public:
    EngineHarness();
    // The same, with an engine that reports to observer, timed on clock.
    EngineHarness(const MonotonicClock &clock, DrillObserver &observer);

    // Queues the draws that make the next problem "305-47" (num1 first).
    void queueProblem(std::string_view problem);
    // Queues one raw draw of the value v from the bounds (lo, hi).
    void queueDraw(int v, int lo, int hi);
    // Chooses the operation of the problem with a left press, queues the
    // problem and presses Go.
    void pose(std::string_view problem);
    // Sends each character as a key code: "12\b3\r".
    void type(std::string_view keys);
    void ticks(int count);
    void choose(OpType op);

    FakeDrillView view;
    ScriptedGenerator generator;
    FixedTimeOfDay time;
    RandomSource random{generator, time};
    DrillEngine engine{view, random};

private:
    void start();
};

OpType opOf(char sign);
