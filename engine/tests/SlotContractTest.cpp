#include "FakeDrillView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

#ifdef NDEBUG
constexpr bool assertionsOn = false;
#else
constexpr bool assertionsOn = true;
#endif

// Each slot operation of DrillView; the writes give 0.
struct SlotCall {
    const char *name;
    std::function<int(FakeDrillView &, int)> call;
};

// A slot outside 0..11 is the caller's fault, as DrillView says.
class SlotOutsideTheRowDeathTest : public testing::TestWithParam<SlotCall> {};

TEST_P(SlotOutsideTheRowDeathTest, AssertsInDebugAndIsIgnoredInRelease) {
    for (const int slot : {-1, ExpressionLayout::slotCount, 1000}) {
        FakeDrillView view;
        view.showSlotPicture(ExpressionLayout::lastSlot, 7);
        const std::string row = view.row();
        const auto lefts = view.lefts;
        const auto widths = view.widths;

        int result = -1;
        EXPECT_DEBUG_DEATH(result = GetParam().call(view, slot), "slot outside the expression row")
            << "slot " << slot;
        if (!assertionsOn) {
            EXPECT_EQ(result, 0) << "slot " << slot;
        }
        EXPECT_EQ(view.row(), row);
        EXPECT_EQ(view.lefts, lefts);
        EXPECT_EQ(view.widths, widths);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SlotOutsideTheRowDeathTest,
    testing::Values(
        SlotCall{"showSlotPicture",
                 [](FakeDrillView &v, int slot) {
                     v.showSlotPicture(slot, 7);
                     return 0;
                 }},
        SlotCall{"clearSlot",
                 [](FakeDrillView &v, int slot) {
                     v.clearSlot(slot);
                     return 0;
                 }},
        SlotCall{"slotLeft", [](FakeDrillView &v, int slot) { return v.slotLeft(slot); }},
        SlotCall{"slotWidth", [](FakeDrillView &v, int slot) { return v.slotWidth(slot); }},
        SlotCall{"moveSlot",
                 [](FakeDrillView &v, int slot) {
                     v.moveSlot(slot, 4000);
                     return 0;
                 }}),
    [](const testing::TestParamInfo<SlotCall> &info) { return std::string(info.param.name); });

} // namespace
