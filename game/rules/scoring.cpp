/*
 * Works out points from turns and seconds with whole numbers, without keeping any state of the
 * game.
 */
#include "game/rules/scoring.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t answerPointsPerGame = 1500;
constexpr std::int32_t fullTargetBonus = 1500;
constexpr std::int32_t targetBonusLostPerTurn = 100;

struct TimeRate {
    int gameLength;
    std::int32_t pointsPerSecond;
};
constexpr std::array timeRates{TimeRate{60, 500}, TimeRate{180, 50}, TimeRate{300, 15}, TimeRate{600, 5}};

} // namespace

std::int32_t answerScore(int turnsPerGame)
{
    // Whole division: ten turns give 150 points each.
    return answerPointsPerGame / turnsPerGame;
}

std::int32_t targetBonus(int turnsUsed)
{
    return fullTargetBonus - targetBonusLostPerTurn * turnsUsed;
}

std::int32_t timeBonus(int secondsLeft, int gameLength)
{
    const auto rate = std::ranges::find(timeRates, gameLength, &TimeRate::gameLength);
    // With 40 seconds left of a 180-second game this is 40 * 50 = 2000. A length that is not in
    // the table earns nothing.
    return rate == timeRates.end() ? 0 : secondsLeft * rate->pointsPerSecond;
}

std::int16_t secondsUntil(std::int32_t endTime, double now)
{
    // Limited to 0 before the conversion, so a time already past gives 0.
    return static_cast<std::int16_t>(roundToEven(std::max(0.0, endTime - now)));
}
