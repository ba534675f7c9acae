#pragma once

#include <cstdint>
#include <random>

class Clock;

/// The program's source of chance.
class Random {
public:
    Random(const Clock& clock, std::uint64_t seed) : clock(clock), engine(seed) {}

    /// A whole number from 1 to `highest`.
    int draw(int highest);

    /// Mixes the clock into the state. Replacing the state would repeat a draw whenever the clock had not moved.
    void reseed();

private:
    /// The next value, from 0 up to but not including 1.
    double next();

    const Clock& clock;
    std::mt19937_64 engine;
};
