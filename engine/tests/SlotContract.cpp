/*
 * Tries the five slot operations of a DrillView with slot numbers outside the expression row.
 * cases() pairs each operation with a maker of views, and the test takes a snapshot of the row
 * before and after the call. Debug builds must stop on an assertion, release builds must leave the
 * row unchanged.
 */
#include "SlotContract.h"

#include "ExpressionLayout.h"

#include <array>

namespace {

#ifdef NDEBUG
// Follows NDEBUG, the macro that also decides whether assert and EXPECT_DEBUG_DEATH are active.
constexpr bool assertionsOn = false;
#else
constexpr bool assertionsOn = true;
#endif

// Every slot's left and width as the view reports them, and what it shows.
struct Row {
    std::array<int, ExpressionLayout::slotCount> lefts{};
    std::array<int, ExpressionLayout::slotCount> widths{};
    std::string shown;
};

// Asks only for slots inside the row, since the reads assert on others too.
Row rowOf(SlotContract::TriedView &tried) {
    const DrillView &view = tried.view();
    Row row;
    for (int slot = 0; slot < ExpressionLayout::slotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        row.lefts[at] = view.slotLeft(slot);
        row.widths[at] = view.slotWidth(slot);
    }
    row.shown = tried.shown();
    return row;
}

} // namespace

namespace SlotContract {

std::vector<Case> cases(const MakeView &make) {
    const SlotCall operations[] = {
        {"showSlotPicture",
         [](DrillView &v, int slot) {
             // Writes return a fixed 0 so that they fit the same signature as the reads.
             v.showSlotPicture(slot, 7);
             return 0;
         }},
        {"clearSlot",
         [](DrillView &v, int slot) {
             v.clearSlot(slot);
             return 0;
         }},
        {"slotLeft", [](DrillView &v, int slot) { return v.slotLeft(slot); }},
        {"slotWidth", [](DrillView &v, int slot) { return v.slotWidth(slot); }},
        {"moveSlot",
         [](DrillView &v, int slot) {
             v.moveSlot(slot, 4000);
             return 0;
         }},
    };
    std::vector<Case> all;
    for (const SlotCall &operation : operations) {
        all.push_back({operation, make});
    }
    return all;
}

std::string nameOf(const testing::TestParamInfo<Case> &info) {
    return info.param.operation.name;
}

} // namespace SlotContract

TEST_P(SlotOutsideTheRowDeathTest, AssertsInDebugAndIsIgnoredInRelease) {
    const SlotContract::SlotCall &operation = GetParam().operation;
    // Just before the first slot, just after the last one, and far beyond.
    for (const int slot : {-1, ExpressionLayout::slotCount, 1000}) {
        const std::unique_ptr<SlotContract::TriedView> tried = GetParam().make();
        DrillView &view = tried->view();
        view.showSlotPicture(ExpressionLayout::lastSlot, 7);
        const Row before = rowOf(*tried);

        // Starts at -1 so that a 0 can only come from the call.
        int result = -1;
        // In debug builds the call runs and dies in a child process, so result stays -1 here. In
        // release builds it simply runs in this process, and the comparisons below see its effect.
        EXPECT_DEBUG_DEATH(result = operation.call(view, slot), "slot outside the expression row")
            << "slot " << slot;
        if (!assertionsOn) {
            EXPECT_EQ(result, 0) << "slot " << slot;
        }
        const Row after = rowOf(*tried);
        EXPECT_EQ(after.shown, before.shown) << "slot " << slot;
        EXPECT_EQ(after.lefts, before.lefts) << "slot " << slot;
        EXPECT_EQ(after.widths, before.widths) << "slot " << slot;
    }
}
