#pragma once

#include "FactKey.h"

#include <cstdint>
#include <optional>

// One judged try at a fact, or a solve, as the journal keeps it: all a practice
// plan knows of a child.
struct PracticeTry {
    FactKey fact;
    bool correct = false;
    bool solved = false;                 // Solve pressed: neither right nor wrong, a miss
    std::optional<std::int64_t> thinkMs; // to the first digit; none without one
    std::int64_t atUtcMs = 0;            // wall clock
    std::int64_t localDay = 0;           // Julian day of the local date
    friend bool operator==(const PracticeTry &, const PracticeTry &) = default;
};
