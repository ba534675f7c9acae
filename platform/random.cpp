#include "platform/random.h"

#include "platform/clock.h"

#include <bit>
#include <cmath>
#include <limits>

double Random::next()
{
    // Only as many bits as a double holds exactly: more could round up to 1.
    constexpr int bits = std::numeric_limits<double>::digits;
    constexpr int surplusBits = std::numeric_limits<std::uint64_t>::digits - bits;
    return std::ldexp(static_cast<double>(engine() >> surplusBits), -bits);
}

int Random::draw(int highest)
{
    return static_cast<int>(highest * next()) + 1;
}

void Random::reseed()
{
    engine.seed(engine() ^ std::bit_cast<std::uint64_t>(clock.now()));
}
