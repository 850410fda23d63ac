/*
 * Finds and stores records by hashing the key to a slot and probing onward to the key or an empty
 * slot. Keys and records are parallel vectors, and growing re-places each key, so a reference from
 * operator[] holds only until the next growth or clear.
 */
#include "FactTable.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// Capacities must stay powers of two: slotOf takes its shift and its wrapping mask from the size.
constexpr std::size_t smallest = 64;

} // namespace

void FactTable::clear() {
    keys.clear();
    records.clear();
    count = 0;
}

std::size_t FactTable::slotOf(Key key) const {
    // Fibonacci hashing spreads the packed operands over the table.
    const auto shift = 64 - std::countr_zero(keys.size());
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift);
    while (keys[slot] != 0 && keys[slot] != key) {
        slot = (slot + 1) & (keys.size() - 1);
    }
    return slot;
}

FactRecord &FactTable::operator[](Key key) {
    // At most three quarters full, so that a probe ends soon.
    if ((count + 1) * 4 > keys.size() * 3) {
        // With 64 slots the 49th record triggers this: 49 * 4 = 196 is above 192.
        grow(std::max(smallest, keys.size() * 2));
    }
    const std::size_t slot = slotOf(key);
    if (keys[slot] == 0) {
        keys[slot] = key;
        records[slot] = FactRecord();
        ++count;
    }
    return records[slot];
}

const FactRecord *FactTable::find(Key key) const {
    // slotOf needs at least one slot to probe.
    if (keys.empty()) {
        return nullptr;
    }
    const std::size_t slot = slotOf(key);
    return keys[slot] == key ? &records[slot] : nullptr;
}

void FactTable::grow(std::size_t capacity) {
    std::vector<Key> oldKeys(capacity, 0);
    std::vector<FactRecord> oldRecords(capacity);
    std::swap(oldKeys, keys);
    std::swap(oldRecords, records);
    for (std::size_t slot = 0; slot < oldKeys.size(); ++slot) {
        if (oldKeys[slot] != 0) {
            const std::size_t to = slotOf(oldKeys[slot]);
            keys[to] = oldKeys[slot];
            records[to] = oldRecords[slot];
        }
    }
}
