// Picking slots, and the bonus target.

#include "game/windows/main_window.h"

#include "game/rules/scoring.h"
#include "platform/numbers.h"

#include <QScopedValueRollback>

#include <algorithm>

void frmQuorel1::Image1_Click(int Index)
{
    PickSlot(Index);
}

void frmQuorel1::form_KeyPress(QChar KeyAscii)
{
    // Either case works: both "c" and "C" give slot 2. A character before A gives a negative
    // number, which the range check below drops.
    const int slot = KeyAscii.toUpper().unicode() - 'A';
    if (slot >= 0 && slot < SlotCount)
        PickSlot(slot);
}

// A click has three meanings: with no game on it enlarges the slot, with no pick due it brings
// back the question, and otherwise it uses up the pick.
void frmQuorel1::PickSlot(int slot)
{
    if (!state.GameRunning) {
        Image2->setPicture(Image1[slot]->Picture());
        Image2->show();
        return;
    }

    lblMessage->clear();
    if (!state.PickAllowed) {
        DisplayQuestion();
        return;
    }

    // Cleared before the waits below, so that a second click during them cannot start another
    // pick.
    state.PickAllowed = false;
    // A slot already found uses up the pick and earns nothing.
    if (state.Board[slot] != SlotFound) {
        // Tells `btnAnswer_Click` that the pick is still being shown. The old value comes back on
        // leaving the block, also by the early return, and so before `DrawQuestion` runs.
        const QScopedValueRollback underWay(pickUnderWay, true);
        const bool completed = state.Board[slot] == SlotEmpty ? pickEmptySlot(slot) : pickSymbol(slot);
        // The game ended during a wait, so no further question may be drawn.
        if (!completed)
            return;
    }
    DrawQuestion();
}

bool frmQuorel1::pickEmptySlot(int slot)
{
    Image1[slot]->setPicture(Image3->Picture());
    if (!gameOutlasts([this] { WaitSeconds(1); }))
        return false;

    // Nothing here stops the score from falling below zero.
    addToScore(-EmptySlotPenalty);
    setBonusVisible(false);
    return true;
}

bool frmQuorel1::pickSymbol(int slot)
{
    showSymbol(Image1[slot], state.Board[slot]);
    // Must be compared before the tag is overwritten below. The bonus counts at once, while
    // `SymbolPoints` are added only if the game outlasts both waits.
    if (Image1[slot]->Tag == Image2->Tag)
        state.Score += state.BonusValue;
    setBonusVisible(false);
    if (!gameOutlasts([this] { WaitSeconds(1); }))
        return false;

    state.Board[slot] = SlotFound;
    // `OfferBonus` reads the tags as numbers, so a found slot now hands -1 to the draw instead of
    // its symbol.
    Image1[slot]->Tag = "-1";
    if (!gameOutlasts([this] { WaitSeconds(1); }))
        return false;

    addToScore(SymbolPoints);
    return true;
}

void frmQuorel1::OfferBonus()
{
    std::array<int, SlotCount> tags{};
    std::ranges::transform(Image1, tags.begin(), [](const Image* slot) { return slot->Tag.toInt(); });
    const std::optional<int> tag = drawBonusTag(tags, random);

    setBonusVisible(tag.has_value());
    if (!tag) {
        // `Image2` keeps its old tag while hidden, so a zero value makes sure that a match with it
        // earns nothing.
        state.BonusValue = 0;
        return;
    }
    // The symbol number is one above the tag: a drawn tag of 4 shows symbol 5.
    showSymbol(Image2, *tag + 1);
    // The question just answered is already counted, so the first offer of a game is worked out
    // from 1.
    state.BonusValue = targetBonus(state.TurnsUsed);
    Command2->setCaption(withSignPlace(state.BonusValue) + " bonus if you find:");
}

void frmQuorel1::setBonusVisible(bool visible)
{
    Image2->setVisible(visible);
    Command2->setVisible(visible);
}

void frmQuorel1::addToScore(std::int32_t points)
{
    state.Score += points;
    lblScore->setNumber(state.Score);
}
