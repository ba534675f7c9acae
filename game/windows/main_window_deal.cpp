// Dealing a new game.

#include "game/windows/main_window.h"

#include "game/rules/scoring.h"
#include "platform/numbers.h"

namespace {
constexpr std::int16_t memorisingSeconds = 3;
}

void frmQuorel1::btnBegin_Click()
{
    btnBegin->hide();
    StartGame();
}

void frmQuorel1::mnuBegin_Click()
{
    btnBegin_Click();
}

/// A game in play is abandoned, with no time bonus and no high-score check. Nothing but Exit stops a deal: whatever
/// begins or ends during the show, this game starts afresh after it.
void frmQuorel1::StartGame()
{
    prepareBoard();
    showBoardToMemorise();
    if (!exiting)
        beginPlay();
}

void frmQuorel1::prepareBoard()
{
    Frame2->hide();
    Image4->hide();
    if (std::exchange(state.ReloadFiles, false)) {
        LoadData();
        ReadHighScores();
    }

    for (Image* slot : Image1) {
        slot->setPicture(Image3->Picture());
        slot->show();
    }
    state.Board = dealBoard(random);
    state.FirstTryRight = 0;
    state.PickAllowed = false;

    if (std::exchange(state.PictureListPending, false))
        LoadSymbolPictures();
    state.ChooserMode = ChooserNone;
}

void frmQuorel1::showBoardToMemorise()
{
    setMousePointer(MousePointer::Hourglass);
    lblMessage->setCaption("Make note of the locations.");
    for (int slot = 0; slot < SlotCount && !exiting; ++slot) {
        if (state.Board[slot] == SlotEmpty) {
            Image1[slot]->setPicture(Image3->Picture());
            Image1[slot]->Tag = "0";
        } else if (state.Board[slot] != SlotFound) {
            showSymbol(Image1[slot], state.Board[slot]);
        }
        clock.yield();
    }
    WaitSeconds(memorisingSeconds);
}

void frmQuorel1::beginPlay()
{
    for (Image* slot : Image1)
        slot->setPicture(store.horn(state.HornIndex));

    // An abandoned game can still be answered, or be ended, during the show. Its points, turns and picks due do not
    // carry over, but a symbol picked during the show is one of this board's, and stays found.
    btnBegin->hide();
    pickUnderWay = false;
    state.PickAllowed = false;
    state.EndedByPlay = false;
    state.FirstTryRight = 0;
    state.TimeBonus = 0;

    state.questions.QuestionsLeft = state.questions.QuestionCount;
    state.Score = 0;
    state.TurnsUsed = 0;
    state.EndTime = static_cast<std::int32_t>(roundToEven(clock.now() + state.GameLength));
    state.SecondsLeft = secondsUntil(state.EndTime, clock.now());
    state.GameRunning = true;
    ++gameEpoch;
    setMousePointer(MousePointer::Default);

    DrawQuestion();
}

/// Shows a symbol as the set now selected pictures it.
void frmQuorel1::showSymbol(Image* image, int symbol)
{
    const SymbolPicture& stored = store.symbol(state.SymbolBase, symbol);
    image->setPicture(stored.Picture);
    image->Tag = stored.Tag;
}
