/*
 * Builds a window in which a picked file goes from the disk browser to a caption and a preview,
 * and from there into a sorted list that can be saved and loaded. The caption carries the path
 * between handlers: selecting a file writes it and adding reads it. The total and the Remove
 * button do not follow the list by themselves, so the handlers see to them.
 */
#include "picture_list_editor/picture_locator_window.h"

#include "picture_list_editor/picture_list_file.h"
#include "platform/text_file.h"

namespace {
constexpr Look headingLook{.font = {18, true}, .text = {255, 255, 255}};
constexpr Look totalLook{.font = {9.75, true}, .back = {192, 192, 192}};
} // namespace

frmQuorel2::frmQuorel2(QWidget* owner, const QString& ProgramTitle, Dialogs& dialogs)
    : Form(owner, {{630, 1455, 8385, 5160}, StartUpPosition::AsDesigned, WindowBorder::SizableWithCloseOnly}),
      dialogs(dialogs),
      CommonDialog1(this, dialogs)
{
    // The control pointers are null until this has run, so the connections and the first state
    // must come after it.
    designWindow();
    connectHandlers();
    Form_Load(ProgramTitle);
}

void frmQuorel2::designWindow()
{
    mnuExit = menuBar()->addAction("E&xit to Game", this, &frmQuorel2::mnuExit_Click);

    add<Label>("  PICTURE LOCATOR", Twips{360, 240, 4095, 375}, headingLook)->setObjectName("Label2");
    Drive1 = add<DriveList>(Twips{120, 840, 1575, 315});
    Dir1 = add<FolderList>(Twips{120, 1320, 1575, 930});
    filFile1 = add<FileList>(Twips{120, 2400, 1575, 2040});
    Image1 = add<Image>("Preview", Twips{2160, 1440, 2175, 1935}, bordered);
    Label1 = add<Label>("", Twips{1800, 4080, 2895, 255}, bordered);
    // A height other than 0 makes the line vertical; 3 is its thickness in pixels.
    add<Line>(Twips{4800, 0, 0, 6600}, 3, Qt::black)->setObjectName("Line1");
    add<Label>(" FILE LIST", Twips{5520, 240, 2415, 495}, headingLook)->setObjectName("Label3");
    List1 = add<ListBox>("Picture list", Twips{5160, 840, 3015, 2010});
    add<Label>("Total Files:", Twips{5160, 3240, 1335, 255}, totalLook)->setObjectName("Label4");
    txtFileTotal = add<LockedTextBox>(" ", Twips{6600, 3120, 615, 360}, totalLook);
    cmdAdd = add<Button>("&Add Item", Twips{5040, 3840, 855, 375});
    cmdClearList = add<Button>("&Clear List", Twips{6000, 3840, 975, 375});
    cmdRemove = add<Button>("&Remove Item", Twips{7080, 3840, 1095, 375});
    cmdSave = add<Button>("&Save List", Twips{5040, 4320, 1335, 375});
    cmdLoad = add<Button>("&Load List", Twips{6720, 4320, 1335, 375});

    filFile1->setPattern("*.bmp;*.rle;*.ico;*.ccc;*.gif;*.jpg");
    txtFileTotal->setAccessibleName("Total Files");
    // Tab would otherwise follow the order of creation, which puts Clear before Remove.
    setTabOrder({Drive1, Dir1, filFile1, List1, cmdAdd, cmdRemove, cmdClearList, cmdSave, cmdLoad, txtFileTotal});
    Drive1->setFocus();
}

void frmQuorel2::connectHandlers()
{
    new DiskBrowser(Drive1, Dir1, filFile1);
    connect(filFile1, &FileList::fileSelected, this, &frmQuorel2::filFile1_Click);
    connect(cmdAdd, &Button::clicked, this, &frmQuorel2::cmdAdd_Click);
    connect(cmdRemove, &Button::clicked, this, &frmQuorel2::cmdRemove_Click);
    connect(cmdClearList, &Button::clicked, this, &frmQuorel2::cmdClearList_Click);
    connect(cmdLoad, &Button::clicked, this, &frmQuorel2::cmdLoad_Click);
    connect(cmdSave, &Button::clicked, this, &frmQuorel2::cmdSave_Click);
}

void frmQuorel2::Form_Load(const QString& ProgramTitle)
{
    setCaption(ProgramTitle + "--Picture Locator for Treasure Lists");
    // Nothing is selected yet and the list is empty, so there is nothing to add or remove.
    cmdAdd->setEnabled(false);
    cmdRemove->setEnabled(false);
}

// A file that fails to load puts an empty picture in the preview, so the last file's picture does
// not stay beside the new path.
void frmQuorel2::filFile1_Click()
{
    Label1->setCaption(filFile1->fullPath());
    // A file that cannot be previewed can still be added.
    Image1->setPicture(Picture::load(Label1->Caption(), Image1->size()).value_or(Picture()));
    // Nothing disables it again, because the caption keeps the last path.
    cmdAdd->setEnabled(true);
}

void frmQuorel2::cmdAdd_Click()
{
    if (List1->count() < mostEntries)
        List1->addSorted(Label1->Caption());
    else
        dialogs.beep();
    // Right in both cases: either an entry has just gone in or the list is full.
    cmdRemove->setEnabled(true);
    showTotal();
}

void frmQuorel2::cmdRemove_Click()
{
    // A negative index means that no entry is selected.
    if (List1->ListIndex() >= 0)
        List1->removeEntry(List1->ListIndex());
    else
        dialogs.beep();
    cmdRemove->setEnabled(List1->count() > 0);
    showTotal();
}

void frmQuorel2::cmdClearList_Click()
{
    List1->clear();
    cmdRemove->setEnabled(false);
    showTotal();
}

void frmQuorel2::cmdLoad_Click()
{
    // Four pieces make two file types, and index 1 picks the first. The settings are written
    // afresh each time because saving uses the same object and leaves its own filter and path in
    // it.
    CommonDialog1.Filter = "Picture List files (*.lst)|*.lst|All files (*.*)|*.*";
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.FileName = "*.lst";
    if (CommonDialog1.ShowOpen())
        ReadPictureList(CommonDialog1.FileName);
}

void frmQuorel2::cmdSave_Click()
{
    CommonDialog1.Filter = "*.lst";
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.FileName = "*.lst";
    // Set only here, but it stays set, so later loads pass it on too.
    CommonDialog1.DefaultExt = "LST";
    if (CommonDialog1.ShowSave())
        WritePictureList(CommonDialog1.FileName);
}

void frmQuorel2::mnuExit_Click()
{
    close();
}

/// Adds a file's paths to those already collected.
void frmQuorel2::ReadPictureList(const QString& path)
{
    // Asks for no more than there is room for: with 32760 entries in the list, at most 7 lines are
    // taken. A full list asks for 0.
    const PictureListLines lines = readPictureListFile(path, mostEntries - List1->count());
    for (const QString& entry : lines.paths)
        List1->addSorted(entry);
    if (lines.failed)
        return;
    showTotal();
    cmdRemove->setEnabled(true);
}

void frmQuorel2::WritePictureList(const QString& path)
{
    // The result of saving goes straight to the dialogs, and the list stays as it is whatever the
    // outcome.
    dialogs.reportIfNotSaved(this, path, saveLines(path, List1->entries()));
}

void frmQuorel2::showTotal()
{
    txtFileTotal->setText(QString::number(List1->count()));
}
