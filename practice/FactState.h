#pragma once

// Where a child stands with one fact, from its tries.
enum class FactState {
    New,      // never tried
    Learning, // tried, not yet fluent
    Fluent,   // right within the child's threshold in 2 of the last 3 tries
    Slipping, // was fluent, then wrong, solved with help or slow
};
