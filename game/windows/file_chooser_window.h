#pragma once

#include "game/state.h"
#include "platform/disk_browser.h"
#include "platform/form.h"

/// The file chooser, for a question file or a picture list. Selecting a name is the choice, and it takes effect at the
/// next deal; OK only closes the window.
class frmQuorel5 : public Form {
    Q_OBJECT

public:
    frmQuorel5(QWidget* owner, modquorel& state);

    /// Lists the open folder afresh, with the kind of file that `ChooserMode` asks for.
    void listFilesForMode();

    FileList* File1 = nullptr;
    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    Label* Label1 = nullptr;
    Button* Command1 = nullptr; ///< OK.

private:
    void Form_Load();
    void File1_Click();
    void Command1_Click();

    modquorel& state;
};
