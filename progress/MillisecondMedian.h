#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The median of many answer times without keeping each: the times are counted by the
// millisecond, and the few beyond the counted range (below 0 or from 65536 ms on) are
// kept as they are, so that every median is exact.
class MillisecondMedian {
public:
    void add(std::int64_t ms);
    // Takes in the times another one counted; that one is left as it was.
    void add(const MillisecondMedian &other);
    // The middle time, or the mean of the middle two (rounded towards zero) for an
    // even count; none for none.
    std::optional<std::int64_t> median();

private:
    static constexpr std::int64_t counted = 1 << 16;

    // The n-th smallest, from 0; the times beyond the range sorted.
    std::int64_t nth(std::size_t n) const;

    std::vector<std::uint32_t> counts = std::vector<std::uint32_t>(counted);
    std::vector<std::int64_t> below;
    std::vector<std::int64_t> above;
    std::size_t total = 0;
};
