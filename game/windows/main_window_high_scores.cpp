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
    const std::optional<int> position = enterScore(state.highScores, state.Score, state.FirstTryRight);
    if (!position)
        return;
    state.Score = 0;
    state.TimeBonus = 0;

    const QString prompt = "Your score of " + withSignPlace(state.highScores.HighScores[*position])
        + " adds your name to the high score list\rEnter your name:";
    const QString name = dialogs.askForText(this, "High Score", prompt);
    if (exiting)
        return;
    state.highScores.HighScoreNames[*position] = name;
    WriteHighScores();

    highScoresWindow->showList();
    highScoresWindow->setCaption(state.ProgramTitle + " Scores--" + highScoreSource.path());
    highScoresWindow->present();
}

void frmQuorel1::mnuScores_Click()
{
    highScoresWindow->setCaption(state.ProgramTitle + "--" + state.HighScoreFile);
    highScoresWindow->present();
}
