#include "game/rules/high_scores.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int unfilledNameLength = 20;
constexpr int fewestFirstTryRight = 5;
} // namespace

HighScoreList::HighScoreList()
{
    HighScoreNames.fill(QString(unfilledNameLength, ' '));
}

std::optional<int> enterScore(HighScoreList& list, std::int32_t score, int firstTryRight)
{
    // The list and its file hold 16-bit scores.
    score = std::min<std::int32_t>(score, std::numeric_limits<std::int16_t>::max());
    if (score <= list.HighScores.back() || firstTryRight < fewestFirstTryRight)
        return std::nullopt;

    // Each entry that is displaced is carried on down in its turn, past those that equal it.
    auto carriedScore = static_cast<std::int16_t>(score);
    QString carriedName = "***";
    std::optional<int> newPosition;
    for (int position = 0; position < HighScoreCount; ++position) {
        if (carriedScore > list.HighScores[position]) {
            std::swap(carriedScore, list.HighScores[position]);
            std::swap(carriedName, list.HighScoreNames[position]);
            newPosition = newPosition.value_or(position);
        }
    }
    return newPosition;
}
