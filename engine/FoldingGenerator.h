#pragma once

#include "RandomGenerator.h"

#include <cstdint>

// SplitMix64 with the reseed value mixed into the running state.
class FoldingGenerator final : public RandomGenerator {
public:
    explicit FoldingGenerator(std::uint64_t initialState = 0x243F6A8885A308D3u)
        : state(initialState) {}

    void reseed(double timeValue) override;
    float draw() override;

private:
    std::uint64_t state;
};
