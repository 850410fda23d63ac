#pragma once

// The time of day, as seconds since local midnight with their fraction.
class TimeOfDay {
public:
    virtual ~TimeOfDay() = default;
    virtual double secondsSinceMidnight() const = 0;
};
