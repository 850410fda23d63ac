#pragma once

#include "DrillView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// DrillView's contract for a slot outside the row, for every view to be tried against:
// the test double here and the real drill window. Each of the five slot operations
// asserts in debug builds; in release builds it changes nothing and the reads give 0.
namespace SlotContract {

// One slot operation of DrillView; the writes give 0.
struct SlotCall {
    const char *name;
    std::function<int(DrillView &, int)> call;
};

// The five slot operations, for testing::ValuesIn.
const std::vector<SlotCall> &calls();

// A test's name for a slot operation: its name.
std::string nameOf(const testing::TestParamInfo<SlotCall> &info);

// A view being tried: the DrillView, and what it shows of the row as text, so that a
// change to it shows in the test's message.
class TriedView {
public:
    virtual ~TriedView() = default;
    virtual DrillView &view() = 0;
    virtual std::string shown() const = 0;
};

// Calls `call` with slots outside the row on fresh views from `make`, each showing a
// picture in the last slot first, and checks the contract with GoogleTest.
void expectOutsideSlotsRejected(const SlotCall &call,
                                const std::function<std::unique_ptr<TriedView>()> &make);

} // namespace SlotContract
