/*
 * Deals a board in two steps: the empty slots are marked first, then the others get symbols from a
 * shuffled deck. The order matters, because the second step finds the slots to skip by their mark.
 * Bonus tags are drawn separately, from tags that the caller supplies.
 */
#include "game/rules/board.h"

#include "platform/one_based.h"
#include "platform/random.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int emptySlotCount = 5;
constexpr std::int16_t toBeDealt = 1;

void chooseEmptySlots(BoardCodes& Board, Random& random)
{
    std::array<int, SlotCount> candidates{};
    std::iota(candidates.begin(), candidates.end(), 0);
    // Each draw is from 1 to `last`, first 19 and finally 15. Place 0 is never drawn, so slot 0
    // stays there and is never empty.
    for (int last = SlotCount - 1; last >= SlotCount - emptySlotCount; --last) {
        std::swap(candidates[random.draw(last)], candidates[last]);
        Board[candidates[last]] = SlotEmpty;
    }
}

void dealSymbols(BoardCodes& Board, Random& random)
{
    std::int16_t SymbolsLeft = SymbolsPerSet - 1;
    OneBased<std::int16_t, SymbolsPerSet - 1> SymbolDeck;
    std::iota(SymbolDeck.begin(), SymbolDeck.end(), 1);
    for (std::int16_t& slot : Board) {
        if (slot == SlotEmpty)
            continue;
        // The drawn symbol moves to the end of the deck, which then shrinks past it, so none is
        // dealt twice.
        std::swap(SymbolDeck[random.draw(SymbolsLeft)], SymbolDeck[SymbolsLeft]);
        slot = SymbolDeck[SymbolsLeft--];
    }
}

} // namespace

BoardCodes dealBoard(Random& random)
{
    BoardCodes Board;
    Board.fill(toBeDealt);
    random.reseed();
    chooseEmptySlots(Board, random);
    dealSymbols(Board, random);
    return Board;
}

std::optional<int> drawBonusTag(const std::array<int, SlotCount>& slotTags, Random& random)
{
    // Symbol 1 shares its tag with the empty slots, so it is never the bonus target.
    const auto canBeTarget = [](int tag) { return tag >= 1; };
    // Without a possible target the loop below would never end.
    if (std::ranges::none_of(slotTags, canBeTarget))
        return std::nullopt;

    for (;;) {
        if (const int tag = slotTags[random.draw(SlotCount) - 1]; canBeTarget(tag))
            return tag;
    }
}
