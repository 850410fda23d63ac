#include "SlotContract.h"

#include "ExpressionLayout.h"

#include <array>

namespace SlotContract {

namespace {

#ifdef NDEBUG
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

Row rowOf(TriedView &tried) {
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

const std::vector<SlotCall> &calls() {
    static const std::vector<SlotCall> all = {
        {"showSlotPicture",
         [](DrillView &v, int slot) {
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
    return all;
}

std::string nameOf(const testing::TestParamInfo<SlotCall> &info) {
    return info.param.name;
}

void expectOutsideSlotsRejected(const SlotCall &call,
                                const std::function<std::unique_ptr<TriedView>()> &make) {
    for (const int slot : {-1, ExpressionLayout::slotCount, 1000}) {
        const std::unique_ptr<TriedView> tried = make();
        DrillView &view = tried->view();
        view.showSlotPicture(ExpressionLayout::lastSlot, 7);
        const Row before = rowOf(*tried);

        int result = -1;
        EXPECT_DEBUG_DEATH(result = call.call(view, slot), "slot outside the expression row")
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

} // namespace SlotContract
