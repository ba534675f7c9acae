// The clock and the end of a game.

#include "game/windows/main_window.h"

#include "game/rules/scoring.h"

namespace {
// Splits the seconds left for the two time labels: 125 seconds show as 2 and 5.
constexpr int secondsPerMinute = 60;
}

void frmQuorel1::Timer1_Timer()
{
    // A tick between games must not fill in again the labels that `settleGame` cleared.
    if (!state.GameRunning)
        return;

    state.SecondsLeft = secondsUntil(state.EndTime, clock.now());
    state.TimeBonus = timeBonus(state.SecondsLeft, state.GameLength);
    lblmin->setNumber(state.SecondsLeft / secondsPerMinute);
    lblsec->setNumber(state.SecondsLeft % secondsPerMinute);
    lblScore->setNumber(state.Score);
    lblTurnsLeft->setNumber(state.TurnsPerGame - state.TurnsUsed);
    lblBonus->setNumber(state.TimeBonus);

    if (state.SecondsLeft < 1)
        endGameByPlay();
}

void frmQuorel1::endGameByPlay()
{
    // Must be set before `EndGame`, since `settleGame` reads it to decide whether the score may
    // enter the high score list.
    state.EndedByPlay = true;
    EndGame();
}

/// Lets pending clicks and ticks have their turn first. Some menu commands run this between games as well.
void frmQuorel1::EndGame()
{
    if (gameOutlasts([this] { clock.yield(); }))
        settleGame();
}

void frmQuorel1::settleGame()
{
    // Reads the flag and clears it in one step. With no game on, the rest adds no bonus and enters
    // no high score.
    const bool wasRunning = std::exchange(state.GameRunning, false);
    ++gameEpoch;
    addToScore(wasRunning ? state.TimeBonus : 0);
    state.PickAllowed = false;
    state.FreshQuestion = false;
    state.ReloadFiles = true;

    Frame2->hide();
    btnBegin->show();
    Command1->setEnabled(true);
    for (Label* label : {lblBonus, lblmin, lblsec, lblTurnsLeft, lblMessage})
        label->clear();
    focusNextMove();

    // Comes last because `EnterHighScore` can wait for a name while other handlers run. The
    // exchange stands first in the test, so the mark is cleared even when no game was running.
    if (std::exchange(state.EndedByPlay, false) && wasRunning)
        EnterHighScore();
}
