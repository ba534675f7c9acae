/*
 * Lets the player pick a file and writes the choice straight into the shared state. The mode in
 * that state decides both which files are listed and what a selection means, so it must be set
 * before the files are listed.
 */
#include "game/windows/file_chooser_window.h"

#include "game/files/high_score_file.h"

frmQuorel5::frmQuorel5(QWidget* owner, modquorel& state) : Form(owner, {.clientArea = {0, 0, 5175, 3540}}), state(state)
{
    File1 = add<FileList>(Twips{240, 120, 2295, 2430});
    Drive1 = add<DriveList>(Twips{2760, 120, 2295, 315});
    Dir1 = add<FolderList>(Twips{2760, 480, 2295, 2340});
    Label1 = add<Label>(" filename", Twips{240, 2880, 3135, 375});
    Command1 = add<Button>("OK", Twips{3720, 3000, 1095, 375});

    connect(File1, &FileList::fileSelected, this, &frmQuorel5::File1_Click);
    connect(Command1, &Button::clicked, this, &frmQuorel5::Command1_Click);
    Form_Load();
}

void frmQuorel5::Form_Load()
{
    new DiskBrowser(Drive1, Dir1, File1);
}

void frmQuorel5::listFilesForMode()
{
    // Any mode but that for question files lists picture lists.
    File1->setPattern(state.ChooserMode == ChooserQuestionFile ? "*.qtn;*.dat" : "*.lst");
}

void frmQuorel5::File1_Click()
{
    switch (state.ChooserMode) {
    case ChooserQuestionFile:
        state.QuestionFile = File1->fullPath();
        // Made from the bare file name, so the scores lie in the current folder even if the
        // questions come from another.
        state.HighScoreFile = highScoreNameFor(File1->FileName());
        Label1->setCaption("quiz: " + state.QuestionFile);
        break;
    case ChooserPictureList:
        state.PictureListFile = File1->fullPath();
        state.PictureListPending = true;
        Label1->setCaption("piclist: " + state.PictureListFile);
        break;
    case ChooserNone:
        break;
    }
}

void frmQuorel5::Command1_Click()
{
    close();
}
