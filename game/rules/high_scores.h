#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int HighScoreCount = 15;

/// Best entry first.
struct HighScoreList {
    /// Every entry is unfilled: a name of twenty blanks and no points.
    HighScoreList();

    std::array<QString, HighScoreCount> HighScoreNames;
    std::array<std::int16_t, HighScoreCount> HighScores{};
};

/// Enters a final score under the name "***" and gives its position, if the game has earned one: it must beat the last
/// entry and have had five questions answered right at the first try.
std::optional<int> enterScore(HighScoreList& list, std::int32_t score, int firstTryRight);
