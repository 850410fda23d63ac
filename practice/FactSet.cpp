/*
 * Holds a choice of facts as tables, result limits and single facts, tests and lists them, and
 * turns them into a line of text and back. A fact belongs if one of the three sets admits it, or
 * if all three are empty. Operands are put larger first on the way in and before each test, so 3 +
 * 7 and 7 + 3 meet as one key. contains and factsWithin apply the same rule separately, so a
 * change to one needs the same change in the other.
 */
#include "FactSet.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// The sign of an operation in a fact set's text: "+", "-" or "x", as in the log.
char signOf(OpType op) {
    const std::string_view text = operatorText(op);
    return text.size() == 3 ? text[1] : '?';
}

std::optional<OpType> opOfSign(char sign) {
    for (const OpType op : operations) {
        if (signOf(op) == sign) {
            return op;
        }
    }
    return std::nullopt;
}

// A whole number of plain digits from 0 to 32767, the whole of the text.
std::optional<std::int16_t> numberOf(std::string_view text) {
    // Five digits at most keep the value at 99999 or below, which fits an int, so the range test
    // after the conversion is enough.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

// Whether a op b is at most total: the sum, the minuend or the product.
bool resultWithin(OpType op, std::int16_t first, std::int16_t second, std::int16_t total) {
    // Sums and products are widened first: 32767 + 32767 is 65534, more than 16 bits hold. The
    // subtraction case relies on first being the larger operand.
    switch (op) {
    case OpType::Add:
        return std::int32_t{first} + second <= total;
    case OpType::Minus:
        return first <= total;
    case OpType::Multi:
        return std::int64_t{first} * second <= total;
    case OpType::None:
        break;
    }
    return false;
}

} // namespace

void FactSet::addTable(OpType op, std::int16_t number) {
    tables.insert({op, number});
}

void FactSet::addWithin(OpType op, std::int16_t total) {
    withins.insert({op, total});
}

void FactSet::addFact(const FactKey &fact) {
    facts.insert(FactKey::of(fact.op, fact.first, fact.second));
}

bool FactSet::everyFact() const {
    return tables.empty() && withins.empty() && facts.empty();
}

bool FactSet::contains(const FactKey &fact) const {
    if (everyFact()) {
        return true;
    }
    const FactKey key = FactKey::of(fact.op, fact.first, fact.second);
    // Either operand may match a table: the 7 table of subtraction holds both 7 - 3 and 10 - 7.
    if (facts.contains(key) || tables.contains({key.op, key.first}) ||
        tables.contains({key.op, key.second})) {
        return true;
    }
    return std::any_of(withins.begin(), withins.end(), [&](const auto &within) {
        return within.first == key.op && resultWithin(key.op, key.first, key.second, within.second);
    });
}

std::vector<FactKey> FactSet::factsWithin(OpType op, std::int16_t low, std::int16_t high) const {
    std::vector<FactKey> found;
    if (op == OpType::None || low > high) {
        return found;
    }
    const auto add = [&](std::int16_t first, std::int16_t second) {
        found.push_back(FactKey::of(op, first, second));
    };
    if (everyFact()) {
        // The counters are int so that a high of 32767 ends the loop instead of wrapping. The walk
        // yields each pair once and in FactKey order, so it needs no sort.
        for (int first = low; first <= high; ++first) {
            for (int second = low; second <= first; ++second) {
                add(static_cast<std::int16_t>(first), static_cast<std::int16_t>(second));
            }
        }
        return found;
    }
    for (const auto &[tableOp, number] : tables) {
        // A table whose number lies outside the bounds gives nothing, since that number is an
        // operand of each of its facts.
        if (tableOp == op && number >= low && number <= high) {
            for (int other = low; other <= high; ++other) {
                add(number, static_cast<std::int16_t>(other));
            }
        }
    }
    for (const auto &[withinOp, total] : withins) {
        if (withinOp != op) {
            continue;
        }
        for (int first = low; first <= high; ++first) {
            for (int second = low; second <= first; ++second) {
                const auto a = static_cast<std::int16_t>(first);
                const auto b = static_cast<std::int16_t>(second);
                if (resultWithin(op, a, b, total)) {
                    add(a, b);
                } else if (a > 0 && b > 0) {
                    break; // with positive operands the result grows with the second
                }
            }
        }
    }
    for (const FactKey &fact : facts) {
        if (fact.op == op && fact.second >= low && fact.first <= high) {
            found.push_back(fact);
        }
    }
    // Choices can overlap: table 7 and sums within 10 both give 7 + 3. Sorting brings equal keys
    // together, which unique needs.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Table 7 of addition becomes +7, products within 20 become x<=20, and the single fact 8 - 3
// becomes 8-3.
std::string FactSet::toText() const {
    std::ostringstream text;
    const auto separate = [&text] {
        if (text.tellp() > 0) {
            text << ' ';
        }
    };
    for (const auto &[op, number] : tables) {
        separate();
        text << signOf(op) << number;
    }
    for (const auto &[op, total] : withins) {
        separate();
        text << signOf(op) << "<=" << total;
    }
    for (const FactKey &fact : facts) {
        separate();
        text << fact.first << signOf(fact.op) << fact.second;
    }
    return text.str();
}

// One malformed word rejects the whole text, so a caller never gets part of a set.
std::optional<FactSet> FactSet::fromText(const std::string &text) {
    FactSet set;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::string_view view(word);
        // A leading sign marks a table or a limit. A lone sign falls through to the single facts,
        // where the empty number before it is refused.
        if (const auto op = opOfSign(view.front()); op && view.size() > 1) {
            if (view.substr(1, 2) == "<=") {
                const auto total = numberOf(view.substr(3));
                if (!total) {
                    return std::nullopt;
                }
                set.addWithin(*op, *total);
            } else {
                const auto number = numberOf(view.substr(1));
                if (!number) {
                    return std::nullopt;
                }
                set.addTable(*op, *number);
            }
            continue;
        }
        const auto signAt = view.find_first_of("+-x");
        if (signAt == std::string_view::npos) {
            return std::nullopt;
        }
        const auto first = numberOf(view.substr(0, signAt));
        const auto second = numberOf(view.substr(signAt + 1));
        const auto op = opOfSign(view[signAt]);
        if (!first || !second || !op) {
            return std::nullopt;
        }
        set.addFact(FactKey::of(*op, *first, *second));
    }
    return set;
}
