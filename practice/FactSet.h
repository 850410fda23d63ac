#pragma once

#include "FactKey.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The facts a parent chose to practise: whole tables of an operation (the 7
// times table: every 7 x n; adding within 10: every a + b up to 10) and facts
// ticked one by one. An empty set stands for every fact.
class FactSet {
public:
    // Every fact (no narrowing).
    FactSet() = default;

    void addTable(OpType op, std::int16_t number); // every fact of op with `number` as an operand
    void addWithin(OpType op, std::int16_t total); // every a op b whose result is at most total
    void addFact(const FactKey &fact);

    bool everyFact() const;
    bool contains(const FactKey &fact) const;
    // The facts of op whose operands both lie from low to high and that the set holds,
    // in FactKey order; empty where the set and the bounds share none.
    std::vector<FactKey> factsWithin(OpType op, std::int16_t low, std::int16_t high) const;

    // A line of text that fromText reads back to an equal set, for the journal's options.
    std::string toText() const;
    static std::optional<FactSet> fromText(const std::string &text);

    friend bool operator==(const FactSet &, const FactSet &) = default;

private:
    std::set<std::pair<OpType, std::int16_t>> tables;
    std::set<std::pair<OpType, std::int16_t>> withins;
    std::set<FactKey> facts;
};
