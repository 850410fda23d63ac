#pragma once

#include "FactRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The records of the tried facts by their packed key, in one flat table with open
// addressing: a long record of many facts loads without a memory allocation per
// fact. No key is 0 (an operation's code is never 0).
class FactTable {
public:
    using Key = std::uint64_t;

    void clear();
    std::size_t size() const { return count; }

    // The fact's record, made new where there was none.
    FactRecord &operator[](Key key);
    const FactRecord *find(Key key) const;
    bool contains(Key key) const { return find(key) != nullptr; }

    // Calls visit(key, record) for every record, in no particular order.
    template <typename Visit> void forEach(Visit &&visit) const {
        for (std::size_t slot = 0; slot < keys.size(); ++slot) {
            if (keys[slot] != 0) {
                visit(keys[slot], records[slot]);
            }
        }
    }

private:
    std::size_t slotOf(Key key) const;
    void grow(std::size_t capacity);

    std::vector<Key> keys;
    std::vector<FactRecord> records;
    std::size_t count = 0;
};
