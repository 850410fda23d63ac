#pragma once

#include "OpType.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The problems met so far, by operation and operands packed into one number: an
// open table, as a long period tries tens of thousands of them.
class ProblemIndex {
public:
    // The index of the key's problem; `next` for one not met before, which is then
    // kept as its index and told by `added`.
    std::uint32_t find(std::uint64_t key, std::uint32_t next, bool &added);

    // One key for each operation and pair of operands; never the table's empty mark.
    static std::uint64_t keyOf(OpType op, std::int16_t num1, std::int16_t num2);

private:
    static constexpr std::uint64_t empty = ~std::uint64_t{0};

    std::size_t slotFor(std::uint64_t key) const;
    // Doubles the table (4096 slots at first), so that at most half is used.
    void grow();

    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> values;
    std::size_t used = 0;
    int bits = 0;
};
