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
// The test is written once, in SlotContract.cpp; a test program runs it on its view with
//   INSTANTIATE_TEST_SUITE_P(Operations, SlotOutsideTheRowDeathTest,
//                            testing::ValuesIn(SlotContract::casesOn<TriedType>()),
//                            SlotContract::nameOf);
namespace SlotContract {

// A view being tried: the DrillView, and what it shows of the row as text, so that a
// change to it shows in the test's message.
class TriedView {
public:
    virtual ~TriedView() = default;
    virtual DrillView &view() = 0;
    virtual std::string shown() const = 0;
};

// Makes a fresh view to try.
using MakeView = std::function<std::unique_ptr<TriedView>()>;

// One slot operation of DrillView; the writes give 0.
struct SlotCall {
    const char *name;
    std::function<int(DrillView &, int)> call;
};

// One test: a slot operation on the views `make` makes.
struct Case {
    SlotCall operation;
    MakeView make;
};

// The five slot operations, each on the views `make` makes.
std::vector<Case> cases(const MakeView &make);

// The same on fresh views of the TriedView type `Tried`.
template <typename Tried> std::vector<Case> casesOn() {
    return cases([] { return std::make_unique<Tried>(); });
}

// A test's name: its slot operation's.
std::string nameOf(const testing::TestParamInfo<Case> &info);

} // namespace SlotContract

// The contract test, one a slot operation: slots outside the row on fresh views, each
// showing a picture in the last slot first.
class SlotOutsideTheRowDeathTest : public testing::TestWithParam<SlotContract::Case> {};
