#pragma once

#include "platform/common_dialog.h"
#include "platform/disk_browser.h"
#include "platform/form.h"

/// The Picture Locator: browses for pictures, collects their paths in a sorted list, and loads and saves that list.
class frmQuorel2 : public Form {
    Q_OBJECT

public:
    static constexpr int mostEntries = 32767;

    frmQuorel2(QWidget* owner, const QString& ProgramTitle, Dialogs& dialogs);

    DriveList* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    FileList* filFile1 = nullptr;
    Image* Image1 = nullptr; ///< The preview.
    Label* Label1 = nullptr; ///< The full path of the file last selected.
    ListBox* List1 = nullptr;
    LockedTextBox* txtFileTotal = nullptr;
    Button* cmdAdd = nullptr;
    Button* cmdClearList = nullptr;
    Button* cmdRemove = nullptr;
    Button* cmdSave = nullptr;
    Button* cmdLoad = nullptr;
    QAction* mnuExit = nullptr;

private:
    void designWindow();
    void connectHandlers();

    void Form_Load(const QString& ProgramTitle);
    void filFile1_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClearList_Click();
    void cmdLoad_Click();
    void cmdSave_Click();
    void mnuExit_Click();

    void ReadPictureList(const QString& path);
    void WritePictureList(const QString& path);
    void showTotal();

    Dialogs& dialogs;
    CommonDialog CommonDialog1;
};
