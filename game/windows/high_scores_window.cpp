/*
 * Shows the shared high score list in rows of a name and a score. It refers to the state without
 * copying it, so `showList` must be called again after the list changes.
 */
#include "game/windows/high_scores_window.h"

frmQuorel6::frmQuorel6(QWidget* owner, const modquorel& state)
    : Form(owner, {.clientArea = {0, 0, 6795, 4305}}), state(state)
{
    for (int row = 0; row < HighScoreCount; ++row) {
        // Rows are 240 apart but 255 high, so neighbouring borders overlap by 15.
        const int rowTop = 120 + 240 * row;
        lblHighScores[row] = add<Label>("", Twips{720, rowTop, 4215, 255}, bordered);
        lblScores[row] = add<Label>("", Twips{5040, rowTop, 1095, 255}, bordered);
    }
    Command1 = add<Button>("OK", Twips{3120, 3840, 975, 375});

    connect(Command1, &Button::clicked, this, &frmQuorel6::Command1_Click);
    Form_Load();
}

void frmQuorel6::Form_Load()
{
    // Set only at construction; `showList` does not renew it.
    setCaption(state.ProgramTitle + "--" + state.HighScoreFile);
    showList();
}

void frmQuorel6::showList()
{
    for (int row = 0; row < HighScoreCount; ++row) {
        lblHighScores[row]->setCaption(state.highScores.HighScoreNames[row]);
        lblScores[row]->setNumber(state.highScores.HighScores[row]);
    }
}

void frmQuorel6::Command1_Click()
{
    close();
}
