/*
 * Finds keys by hashing to a slot and stepping on, with wraparound, until the key or an empty slot
 * turns up; keys and values run in parallel.
 */
#include "ProblemIndex.h"

#include "OperationSlots.h"

#include <utility>

std::uint32_t ProblemIndex::find(std::uint64_t key, std::uint32_t next, bool &added) {
    // Checked before the search, so there is always an empty slot to end it, and the first call
    // makes the table. With 4096 slots, 2048 keys fit; the call after that doubles it.
    if (2 * (used + 1) > keys.size()) {
        grow();
    }
    std::size_t slot = slotFor(key);
    while (keys[slot] != key) {
        if (keys[slot] == empty) {
            keys[slot] = key;
            values[slot] = next;
            ++used;
            added = true;
            return next;
        }
        slot = (slot + 1) & (keys.size() - 1);
    }
    added = false;
    return values[slot];
}

std::uint64_t ProblemIndex::keyOf(OpType op, std::int16_t num1, std::int16_t num2) {
    // Going through uint16_t keeps a negative operand from spreading its sign into the higher
    // fields.
    return static_cast<std::uint64_t>(slotOf(op)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(num1)) << 16 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(num2));
}

std::size_t ProblemIndex::slotFor(std::uint64_t key) const {
    // Takes the top bits of the product; bits must be above 0, which grow ensures.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - bits));
}

void ProblemIndex::grow() {
    std::vector<std::uint64_t> oldKeys = std::move(keys);
    std::vector<std::uint32_t> oldValues = std::move(values);
    bits = oldKeys.empty() ? 12 : bits + 1;
    keys.assign(std::size_t{1} << bits, empty);
    values.assign(keys.size(), 0);
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] != empty) {
            // A key's slot depends on bits, so each key is placed afresh.
            std::size_t slot = slotFor(oldKeys[i]);
            while (keys[slot] != empty) {
                slot = (slot + 1) & (keys.size() - 1);
            }
            keys[slot] = oldKeys[i];
            values[slot] = oldValues[i];
        }
    }
}
