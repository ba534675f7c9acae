/*
 * Drives the picture locator window through clicks and key presses, and checks its lists, its
 * buttons and the files it saves. The Editor struct joins the window to scripted dialogs: a test
 * sets the path that the next file dialog will give, presses Load or Save, and reads the outcome
 * from a short status text. The last test opens the window from the game instead, since what
 * matters there is how long its list lives.
 */
#include "tests/support/game.h"

namespace {

struct Editor {
    Editor() { window.present(); }

    // An empty optional stands for a dialog that was cancelled.
    void load(const std::optional<QString>& path)
    {
        dialogs.chosenFile = path;
        click(window.cmdLoad);
    }

    void save(const std::optional<QString>& path)
    {
        dialogs.chosenFile = path;
        click(window.cmdSave);
    }

    /// The total, and which of Add and Remove are enabled.
    QString status() const
    {
        return window.txtFileTotal->text() + (window.cmdAdd->isEnabled() ? " add" : "")
            + (window.cmdRemove->isEnabled() ? " remove" : "");
    }

    // The window keeps using the dialogs, so they are declared first: members are built in this
    // order and destroyed in reverse.
    ScriptedDialogs dialogs;
    frmQuorel2 window{nullptr, "Title", dialogs};
};

} // namespace

class PictureLocatorTest : public TestInFolder {
    Q_OBJECT

private slots:
    void picturesAreBrowsedPreviewedCollectedAndSaved()
    {
        writePicture("pics/CAT.BMP", Qt::red);
        writeFile("pics/bad.ccc", "no picture");
        writeFile("pics/notes.txt", "");
        const QString pics = QDir::current().filePath("pics/");
        Editor editor;
        frmQuorel2& window = editor.window;
        QCOMPARE(window.Caption(), "Title--Picture Locator for Treasure Lists");
        // Before anything is in the list the total shows a single blank, not 0, and both buttons
        // are off.
        QCOMPARE(editor.status(), " ");

        openEntry(window.Dir1, "pics");
        // The ending alone decides what is listed, so a .ccc file without a picture in it appears
        // and notes.txt does not. Sorting ignores case.
        QCOMPARE(window.filFile1->entries(), (QStringList{"bad.ccc", "CAT.BMP"}));
        clickEntry(window.filFile1, "CAT.BMP");
        QCOMPARE(colourOf(window.Image1->Picture()), Qt::red);
        click(window.cmdAdd);
        clickEntry(window.filFile1, "bad.ccc");
        QVERIFY(window.Image1->Picture().isEmpty());
        click(window.cmdAdd);
        openEntry(window.Dir1, "..");
        QCOMPARE(window.filFile1->count(), 0);
        // This folder has no pictures to click, so Add takes the file picked last once more. That
        // is why bad.ccc is in the saved list twice.
        click(window.cmdAdd);
        QCOMPARE(editor.status(), "3 add remove");

        editor.save("my.lst");
        QCOMPARE(editor.dialogs.lastRequest.purpose, FileRequest::Save);
        QCOMPARE(editor.dialogs.lastRequest.defaultExtension, "LST");
        QCOMPARE(readFile("my.lst"), (pics + "bad.ccc\r\n" + pics + "bad.ccc\r\n" + pics + "CAT.BMP\r\n").toUtf8());
        click(window.cmdClearList);
        QCOMPARE(editor.status(), "0 add");
    }

    void browsingWorksByKeyboard()
    {
        writePicture("pics/only.gif", Qt::red);
        Editor editor;
        // The first three keys move to the folders and open pics. The other two move to the files
        // and select the only one.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down})
            press(editor.window, key);
        QCOMPARE(editor.window.Label1->Caption(), QDir::current().filePath("pics/only.gif"));
    }

    void folderThatCannotBeReadLeavesTheListsAlone()
    {
        writePicture("here.bmp", Qt::red);
        QDir().mkdir("gone");
        Editor editor;
        // The folder goes after the window has listed it, so its entry can still be opened but
        // leads nowhere.
        QDir().rmdir("gone");
        openEntry(editor.window.Dir1, "gone");
        QCOMPARE(editor.window.Dir1->Path(), QDir::currentPath());
        QCOMPARE(editor.window.filFile1->entries(), QStringList{"here.bmp"});
    }

    void choosingADriveOpensIt()
    {
        writePicture("stick/cat.bmp", Qt::red);
        Editor editor;
        editor.window.Drive1->addItem("stick", QDir::current().filePath("stick"));
        // End reaches the control that has the focus, which is the list of drives when the window
        // opens. It selects the last entry, the one just added.
        press(editor.window, Qt::Key_End);
        QCOMPARE(editor.window.Dir1->currentItem()->text(), "stick");
        QCOMPARE(editor.window.filFile1->entries(), QStringList{"cat.bmp"});
    }

    void drivesAreWhatAPersonWouldBrowse()
    {
        QVERIFY(isBrowsableVolume("/home", "ext4"));
        QVERIFY(isBrowsableVolume("/run/media/ann/STICK", "vfat"));
        // The name only begins like /sys, so system folders must be matched by whole names and not
        // by their first letters.
        QVERIFY(isBrowsableVolume("/systems", "nfs"));
        // The type is the same as that of the stick above, so here the path has to decide.
        QVERIFY(!isBrowsableVolume("/boot/efi", "vfat"));
        QVERIFY(!isBrowsableVolume("/tmp", "tmpfs"));
    }

    void loadingAddsToTheListAndRemovingNeedsASelection()
    {
        writeFile("one.lst", "C:\\B.GIF\r\n\r\n   \r\nc:\\a.bmp");
        writeFile("two.lst", "C:\\B.GIF\n");
        Editor editor;
        editor.load("one.lst");
        editor.load("two.lst");
        // Empty lines are skipped, but a line of blanks is an entry. The second file adds to the
        // first, duplicates stay, and the order ignores case.
        QCOMPARE(editor.window.List1->entries(), (QStringList{"   ", "c:\\a.bmp", "C:\\B.GIF", "C:\\B.GIF"}));
        QCOMPARE(editor.dialogs.lastRequest.purpose, FileRequest::Open);
        QCOMPARE(editor.dialogs.lastRequest.types[0].description, "Picture List files (*.lst)");
        QCOMPARE(editor.dialogs.lastRequest.types[1].pattern, "*.*");

        clickEntry(editor.window.List1, "c:\\a.bmp");
        click(editor.window.cmdRemove);
        // The first click removed the selected entry and left nothing selected, so this one only
        // beeps.
        click(editor.window.cmdRemove);
        QCOMPARE(editor.dialogs.beeps, 1);
        QCOMPARE(editor.status(), "3 remove");
        QVERIFY(!editor.window.List1->entries().contains("c:\\a.bmp"));
    }

    void emptyFileEnablesRemoveUntilItIsTried()
    {
        writeFile("empty.lst", "");
        Editor editor;
        editor.load("empty.lst");
        // Loading turns Remove on without looking at the count. The first try on the empty list
        // turns it off.
        QCOMPARE(editor.status(), "0 remove");
        click(editor.window.cmdRemove);
        QCOMPARE(editor.status(), "0");
    }

    void cancellingAndFailingToReadChangeNothing()
    {
        // The file is really named like the pattern in the dialog. If a cancelled dialog were
        // taken for that name, loading would find an entry and saving would overwrite the file.
        writeFile("*.lst", "a.bmp\n");
        Editor editor;
        editor.load(std::nullopt);
        editor.save(std::nullopt);
        editor.load("missing.lst");
        QCOMPARE(editor.status(), " ");
        QCOMPARE(readFile("*.lst"), "a.bmp\n");
        QVERIFY(editor.dialogs.messages.isEmpty());
    }

    void failedSaveIsReported()
    {
        Editor editor;
        editor.save("nowhere/my.lst");
        QCOMPARE(editor.dialogs.messages.size(), 1);
        QCOMPARE(editor.dialogs.messages[0].title, "Not Saved");
        QVERIFY(editor.dialogs.messages[0].text.contains("nowhere/my.lst"));
    }

    void listStopsAtItsLimit()
    {
        // The list holds 32767 entries, the most that a signed 16-bit number can count, so 233 of
        // these lines are left out.
        writeFile("long.lst", QByteArray("a.bmp\n").repeated(33000));
        writePicture("cat.bmp", Qt::red);
        Editor editor;
        editor.load("long.lst");
        QCOMPARE(editor.status(), "32767 remove");
        clickEntry(editor.window.filFile1, "cat.bmp");
        click(editor.window.cmdAdd);
        QCOMPARE(editor.dialogs.beeps, 1);
        QCOMPARE(editor.window.List1->count(), 32767);
    }

    void listLastsUntilTheWindowIsClosed()
    {
        writeFile("one.lst", "a.bmp\n");
        Game game;
        auto& locator = game.window.pictureLocator;
        game.dialogs.chosenFile = "one.lst";
        game.window.mnuNewPictures->trigger();
        QVERIFY(isOnShow(locator));
        click(locator->cmdLoad);
        // The window is still open, so the command shows it again with its list. After Exit the
        // same command makes a new window with an empty one.
        game.window.mnuNewPictures->trigger();
        QCOMPARE(locator->List1->count(), 1);
        locator->mnuExit->trigger();
        game.window.mnuNewPictures->trigger();
        QCOMPARE(locator->List1->count(), 0);
    }
};

QTEST_MAIN(PictureLocatorTest)
#include "picture_locator_test.moc"
