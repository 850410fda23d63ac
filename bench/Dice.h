#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>

// Everything random in a generated history or a simulation comes from here, so
// that a seed gives the same run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine) < p; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    double fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
    // A log-normal duration with the given median; spread is the sigma of its logarithm.
    std::int64_t logNormalMs(double medianMs, double spread) {
        return std::max<std::int64_t>(50, std::llround(std::lognormal_distribution<double>(
                                              std::log(medianMs), spread)(engine)));
    }
    // An index into weights, each as likely as its weight.
    std::size_t pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<std::size_t>(weights)(engine);
    }

private:
    std::mt19937_64 engine;
};
