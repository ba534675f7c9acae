// The menu commands, and the two choosers that they open within the main window.

#include "game/windows/main_window.h"

// The file is chosen first, then the game in play is ended, and only then are the new questions
// loaded, so that they do not replace those of a game still running.
void frmQuorel1::mnuQuiz_Click()
{
    openFileChooser(ChooserQuestionFile, "--Load New Questions");
    EndGame();
    // `EndGame` waits, and the player may leave during that wait.
    if (!exiting)
        LoadData();
}

// Loads nothing itself: `ReloadFiles` makes the next deal do so.
void frmQuorel1::mnuTreasures_Click()
{
    openFileChooser(ChooserPictureList, "--Load New Treasures");
    WaitSeconds(1);
    EndGame();
}

void frmQuorel1::openFileChooser(ChooserModes mode, const QString& captionSuffix)
{
    state.ChooserMode = mode;
    Frame2->hide();
    fileChooser->listFilesForMode();
    fileChooser->setCaption(state.ProgramTitle + captionSuffix);
    fileChooser->present();
    state.ReloadFiles = true;
    // The game is stopped by a command, not by play, so the `EndGame` that follows does not offer
    // its score to the high score list.
    state.EndedByPlay = false;
}

void frmQuorel1::mnuGameLength_Click()
{
    PresetOptions();
    optionsWindow->present();
    state.EndedByPlay = false;
    EndGame();
}

// Marks the options that match the present settings. With 10 turns and 300 seconds it clicks
// `Option2` and `Option6`, whose handlers write the same values back.
void frmQuorel1::PresetOptions()
{
    auto& options = optionsWindow;
    const QMap<int, OptionButton*> turns = {{5, options->Option1}, {10, options->Option2}, {15, options->Option3}};
    const QMap<int, OptionButton*> lengths = {
        {60, options->Option4}, {180, options->Option5}, {300, options->Option6}, {600, options->Option7}};
    for (OptionButton* current : {turns.value(state.TurnsPerGame), lengths.value(state.GameLength)}) {
        // `value` gives null for a setting that no option stands for, and then none is clicked.
        if (current)
            current->click();
    }
}

void frmQuorel1::mnuNewPictures_Click()
{
    pictureLocator->present();
}

void frmQuorel1::mnuSymbols_Click()
{
    frmSymbols->show();
}

void frmQuorel1::optFood_Click()
{
    // Redraws nothing: `showSymbol` reads the new set the next time it shows a symbol.
    state.SymbolBase = FoodSymbols;
    closeChooser(frmSymbols);
}

void frmQuorel1::optSymbols_Click()
{
    state.SymbolBase = OtherSymbols;
    closeChooser(frmSymbols);
}

void frmQuorel1::mnuTamberlin_Click()
{
    Frame3->show();
}

void frmQuorel1::optTambe_Click(int index)
{
    // `beginPlay` reads this when it covers the slots, so a board already in play keeps its horns.
    state.HornIndex = static_cast<std::int16_t>(index);
    closeChooser(Frame3);
}

// Moves the focus on, since the option just clicked is now hidden.
void frmQuorel1::closeChooser(Frame* chooser)
{
    chooser->hide();
    focusNextMove();
}

void frmQuorel1::mnuWendleHelp_Click()
{
    CommonDialog1.HelpCommand = CommonDialog::HelpContents;
    CommonDialog1.HelpFile = "quorel.hlp";
    CommonDialog1.ShowHelp();
}

void frmQuorel1::mnuAbout_Click()
{
    aboutBox->present();
}

void frmQuorel1::mnuExit_Click()
{
    ExitProgram();
}

void frmQuorel1::Command1_Click()
{
    ExitProgram();
}
