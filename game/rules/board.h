#pragma once

#include <array>
#include <cstdint>
#include <optional>

class Random;

inline constexpr int SlotCount = 20;
inline constexpr int HornCount = 6;
inline constexpr std::int16_t SymbolsPerSet = 20;

// The values of `SymbolBase`: where each set begins among the symbol pictures.
inline constexpr std::int16_t FoodSymbols = 0;
inline constexpr std::int16_t OtherSymbols = SymbolsPerSet;

// A slot holds one of these two, or the number of the symbol hidden in it, counted from 1.
inline constexpr std::int16_t SlotEmpty = 0;
inline constexpr std::int16_t SlotFound = -1;

/// The slots in reading order.
using BoardCodes = std::array<std::int16_t, SlotCount>;

/// Five empty slots and fifteen different symbols. The first slot is never empty, and the last symbol of a set is
/// never dealt.
BoardCodes dealBoard(Random& random);

/// Draws the tag of the bonus target from the tags that the slots carry, if any can be the target.
std::optional<int> drawBonusTag(const std::array<int, SlotCount>& slotTags, Random& random);
