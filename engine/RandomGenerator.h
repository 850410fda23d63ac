#pragma once

// A pseudo-random generator that can take a time value into its state.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;

    // Folds the value into the running state; it does not replace the state,
    // so the same value twice in a row does not repeat a draw.
    virtual void reseed(double timeValue) = 0;

    // A value r with 0 <= r < 1, evenly spread over single-precision steps.
    virtual float draw() = 0;
};
