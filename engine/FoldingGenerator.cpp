#include "FoldingGenerator.h"

#include <bit>

namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

} // namespace

void FoldingGenerator::reseed(double timeValue) {
    state = mix(state ^ std::bit_cast<std::uint64_t>(timeValue));
}

float FoldingGenerator::draw() {
    state += 0x9E3779B97F4A7C15u;
    // The top 24 bits make a float in [0, 1) with every step equally likely.
    return static_cast<float>(mix(state) >> 40) * 0x1.0p-24f;
}
