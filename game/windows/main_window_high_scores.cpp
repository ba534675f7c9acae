// The high score list.

#include "game/windows/main_window.h"

#include "platform/numbers.h"

void frmQuorel1::ReadHighScores()
{
    state.highScores = highScoreSource.read(state.HighScoreFile);
}

/// The list goes back where it came from, even if `HighScoreFile` has since moved on to another quiz.
void frmQuorel1::WriteHighScores()
{
    dialogs.reportIfNotSaved(this, highScoreSource.path(), highScoreSource.write(state.highScores));
}

void frmQuorel1::EnterHighScore()
{
    const auto enterInto = [score = state.Score, firstTryRight = state.FirstTryRight](HighScoreList& list) {
        return enterScore(list, score, firstTryRight);
    };
    std::optional<int> position = enterInto(state.highScores);
    if (!position)
        return;
    state.Score = 0;
    state.TimeBonus = 0;

    const QString prompt = "Your score of " + withSignPlace(state.highScores.HighScores[*position])
        + " adds your name to the high score list\rEnter your name:";
    const QString name = dialogs.askForText(this, "High Score", prompt);
    if (exiting)
        return;

    // Another copy of the game may have added entries since the list was read, even enough to leave no place.
    if (const auto current = highScoreSource.readAgain()) {
        state.highScores = *current;
        position = enterInto(state.highScores);
    }
    if (position) {
        state.highScores.HighScoreNames[*position] = name;
        WriteHighScores();
    }

    highScoresWindow->showList();
    highScoresWindow->setCaption(state.ProgramTitle + " Scores--" + highScoreSource.path());
    highScoresWindow->present();
}

void frmQuorel1::mnuScores_Click()
{
    highScoresWindow->setCaption(state.ProgramTitle + "--" + state.HighScoreFile);
    highScoresWindow->present();
}
