// The slot contract of DrillView, on the test double the engine's tests use.
#include "SlotContract.h"
#include "FakeDrillView.h"

namespace {

class TriedFake final : public SlotContract::TriedView {
public:
    DrillView &view() override { return fake; }
    std::string shown() const override { return fake.row(); }

private:
    FakeDrillView fake;
};

INSTANTIATE_TEST_SUITE_P(Operations, SlotOutsideTheRowDeathTest,
                         testing::ValuesIn(SlotContract::casesOn<TriedFake>()),
                         SlotContract::nameOf);

} // namespace
