#pragma once

#include <cstdint>

inline constexpr std::int32_t SymbolPoints = 100;
inline constexpr std::int32_t EmptySlotPenalty = 100;

/// For a right answer at the first try. A perfect game earns the same, however many turns it has.
std::int32_t answerScore(int turnsPerGame);

/// For finding the bonus target. `turnsUsed` counts the turn that earned the pick.
std::int32_t targetBonus(int turnsUsed);

/// What the seconds left are worth. The shorter the game, the more each of them counts.
std::int32_t timeBonus(int secondsLeft, int gameLength);

/// The whole seconds from `now` to `endTime`, never below 0.
std::int16_t secondsUntil(std::int32_t endTime, double now);
