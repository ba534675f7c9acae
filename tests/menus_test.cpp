// The settings, the menu commands and the windows that they open.

#include "tests/support/game.h"

#include <QTextEdit>

namespace {

const QString title = "Marrowfeast Tamberlin by T. Welbrand";

// Gives the colour of a symbol in the replaceable set, with places counted from 0.
QColor otherSymbol(const Game& game, int place)
{
    return colourOf(game.window.store.Image1[OtherSymbols + place].Picture);
}

void writePictures()
{
    writePicture("red.bmp", Qt::red);
    writePicture("blue.bmp", Qt::blue);
}

// The marker text keeps a page that did not open apart from one that is empty. Reading plain text
// back drops the markup, so the result shows whether Markdown was rendered.
QString helpText(Game& game)
{
    game.window.mnuWendleHelp->trigger();
    const auto* page = game.window.findChild<QTextEdit*>();
    return page && page->isVisible() ? page->toPlainText() : "(not on show)";
}

/// The names in the High Scores window, best first.
QString namesOnShow(const Game& game)
{
    if (!isOnShow(game.window.highScoresWindow))
        return "(not on show)";
    QStringList names;
    for (const Label* row : game.window.highScoresWindow.loaded()->lblHighScores)
        names += row->Caption();
    // Unfilled places have names made of blanks. Collapsing the blanks makes them vanish, so "Ann"
    // and fourteen empty rows give just "Ann".
    return names.join(' ').simplified();
}

} // namespace

class MenusTest : public TestInFolder {
    Q_OBJECT

private slots:
    void highScoreIsNamedShownAndThereAfterARestart()
    {
        writeFile("quorel.scr", "***\n30000\nBob\n100\n");
        {
            Game game;
            // The window is already open when the game starts, so the checks below also show that
            // it follows the new entry.
            game.window.mnuScores->trigger();
            game.begin();
            game.playPerfectly();

            QCOMPARE(game.dialogs.prompts.size(), 1);
            QCOMPARE(game.dialogs.prompts[0].title, "High Score");
            // Two blanks stand before the score, one from the sentence and one in the place of the
            // sign, as in the score file.
            QCOMPARE(game.dialogs.prompts[0].text,
                     "Your score of  20000 adds your name to the high score list\rEnter your name:");
            QCOMPARE(game.window.highScoresWindow->Caption(), title + " Scores--quorel.scr");
            QCOMPARE(game.window.highScoresWindow->lblHighScores[1]->Caption(), "Ann");
            QVERIFY(game.dialogs.messages.isEmpty());
        }
        QVERIFY(readFile("quorel.scr").startsWith("***\r\n 30000 \r\nAnn\r\n 20000 \r\nBob\r\n 100 \r\n"));

        // The first game is gone by now, so this one can know the entry only from the file.
        Game game;
        game.window.mnuScores->trigger();
        QCOMPARE(namesOnShow(game), "*** Ann Bob");
        // Opened from the menu, the window leaves out the word "Scores" that its title has after a
        // game.
        QCOMPARE(game.window.highScoresWindow->Caption(), title + "--quorel.scr");
        QCOMPARE(game.window.highScoresWindow->lblScores[1]->Caption(), "20000");
        click(game.window.highScoresWindow->Command1);
        QVERIFY(!game.window.highScoresWindow.loaded());
    }

    void failedSaveIsReportedAndTheListStays()
    {
        // A folder in the place of the score file makes the save fail.
        QDir().mkdir("quorel.scr");
        Game game;
        game.begin();
        game.playPerfectly();
        QCOMPARE(game.dialogs.messages.size(), 1);
        QCOMPARE(game.dialogs.messages[0].title, "Not Saved");
        QVERIFY(game.dialogs.messages[0].text.contains("quorel.scr"));
        // Nothing in the file was damaged, so the message must not put the failure down to that.
        QVERIFY(!game.dialogs.messages[0].text.contains("damaged"));
        QCOMPARE(namesOnShow(game), "Ann");
    }

    // The file changes while the player is typing a name. The new entry has to join what the file
    // holds by then, not the list that was read when the game began.
    void entryJoinsWhatTheFileHoldsOnceTheNameIsGiven_data()
    {
        QTest::addColumn<QByteArray>("meanwhile");
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("backedUp");
        const QByteArray better = "Cy\n30000\n";
        const QString cy = "Cy ";
        QTest::newRow("another entry") << better + "Bob\n100\n"
                                       << "Cy Ann Bob" << false;
        // Fourteen entries of 30000 stay ahead of Ann's 20000, and she pushes Bob out of the
        // fifteenth place.
        QTest::newRow("the last place left") << better.repeated(14) + "Bob\n100\n" << cy.repeated(14) + "Ann" << false;
        // All fifteen are better than 20000, so Ann finds no place although her name was asked
        // for.
        QTest::newRow("no place left") << better.repeated(15) << cy.repeated(14) + "Cy" << false;
        // Bob's score cannot be read, so the list in memory is used: Ann joins the Bob read at the
        // start. Cy is lost from the list but kept in the backup.
        QTest::newRow("damaged") << better + "Bob\nlots\n"
                                 << "Ann Bob" << true;
    }
    void entryJoinsWhatTheFileHoldsOnceTheNameIsGiven()
    {
        QFETCH(QByteArray, meanwhile);
        QFETCH(bool, backedUp);
        writeFile("quorel.scr", "Bob\n100\n");
        Game game;
        game.dialogs.whileOpen = [&] { writeFile("quorel.scr", meanwhile); };
        game.begin();
        game.playPerfectly();
        QTEST(namesOnShow(game), "names");
        QCOMPARE(QFile::exists("quorel.scr.bak"), backedUp);
        if (backedUp)
            QCOMPARE(readFile("quorel.scr.bak"), meanwhile);

        // A fresh program must show the same names, which proves that the window and the file
        // agree.
        Game restarted;
        restarted.window.mnuScores->trigger();
        QTEST(namesOnShow(restarted), "names");
    }

    void gameEndedByTheClockCanWinTheFifteenthPlace()
    {
        writeFile("quorel.scr", QByteArray("Cy\n30000\n").repeated(14) + "Bob\n100\n");
        Game game;
        game.begin();
        for (int turn = 1; turn <= 5; ++turn) {
            game.answerRight();
            game.pickTarget();
        }
        // Passing 200 seconds outlasts the game, so it ends by the clock and not by a finished
        // board. Of the fifteen entries only Bob's 100 is low enough to beat.
        game.clock.pass(200);
        QCOMPARE(namesOnShow(game), QString("Cy ").repeated(14) + "Ann");
    }

    void entryGoesToTheFileItsListCameFrom()
    {
        writeFile("birds.qtn", quiz(5));
        writeFile("birds.scr", "Bob\n100\n");
        Game game;
        // The command is given during the deal, before there is a running game that it would end.
        // The chooser is therefore still open in play, and a file can be picked for the next deal.
        game.clock.after(1, [&] { game.window.mnuQuiz->trigger(); });
        game.begin();
        clickEntry(game.window.fileChooser->File1, "birds.qtn");
        game.playPerfectly();
        // The name already belongs to the next quiz while the list in play still came from
        // quorel.scr. The entry must go to quorel.scr and leave the birds' scores alone.
        QCOMPARE(game.state.HighScoreFile, "birds.scr");
        QCOMPARE(readFile("birds.scr"), "Bob\n100\n");
        QVERIFY(readFile("quorel.scr").startsWith("Ann"));
    }

    void commandsEndAGameWithoutAHighScore()
    {
        for (const auto command : {&frmQuorel1::mnuQuiz, &frmQuorel1::mnuTreasures, &frmQuorel1::mnuGameLength}) {
            Game game;
            game.begin();
            for (int turn = 1; turn <= 5; ++turn) {
                game.answerRight();
                game.pickTarget();
            }
            (game.window.*command)->trigger();
            // The treasures command costs one second more than the others. With 170 seconds left
            // the score is 7250 + 8500 = 15750, and with 169 it is 15700.
            const int secondsLeft = command == &frmQuorel1::mnuTreasures ? 169 : 170;
            QCOMPARE(game.state.Score, 750 + 500 + 6000 + secondsLeft * 50);
            QVERIFY(!game.state.GameRunning);
            // The score would fit into the empty list, but a game ended by a command does not ask
            // for a name.
            QVERIFY(game.dialogs.prompts.isEmpty());
        }
    }

    void settingsFileSetsUpTheFirstGame()
    {
        writePictures();
        writeFile("birds.qtn", quiz(1, "Birds"));
        writeFile("my.lst", "red.bmp\n");
        writeFile("quorel.ini", "QUIZ: birds.qtn\nPICLIST: my.lst\nHORN: 3\n");
        Game game;
        game.begin();
        QCOMPARE(game.state.CurrentQuestion, "Birds 1");
        // A question file named in the settings keeps the usual score file. Only one picked in the
        // chooser brings its own.
        QCOMPARE(game.state.HighScoreFile, "quorel.scr");
        QCOMPARE(otherSymbol(game, 0), Qt::red);
        // The settings have no SYMBOLS line, so naming a list was enough to select the other
        // symbols.
        QCOMPARE(game.state.SymbolBase, OtherSymbols);
        QVERIFY(game.window.optSymbols->isChecked());
        QCOMPARE(game.window.Image1[0]->Picture(), game.window.store.tambe[3]);
        // The horn from the settings is used for the covers, but the option buttons still mark the
        // first one.
        QVERIFY(game.window.optTambe[0]->isChecked());
    }

    void errorInTheSettingsLeavesTheListUnloadedAndAnUnknownHornIsTheFirst()
    {
        writePictures();
        writeFile("my.lst", "red.bmp\n");
        // 99999 is out of range and stops the reading. The list named before it is then not
        // loaded, and the 6 that was already read fits no horn, so the first is used.
        writeFile("quorel.ini", "PICLIST: my.lst\nHORN: 6\nHORN: 99999\n");
        Game game;
        game.begin();
        QVERIFY(otherSymbol(game, 0) != Qt::red);
        QCOMPARE(game.window.Image1[0]->Picture(), game.window.store.tambe[0]);
    }

    void pictureListReplacesSymbolsUpToItsFirstBadLine()
    {
        writePictures();
        // The list has 25 lines for 20 places, so the last five find no place.
        writeFile("first.lst", QByteArray("red.bmp\n").repeated(25));
        // An empty line gives an empty picture, while a missing file ends the list. The last blue
        // line is therefore never used, and places 3 to 19 keep what the first list gave them.
        writeFile("second.LST", "blue.bmp\n\nblue.bmp\nmissing.bmp\nblue.bmp\n");
        writeFile("quorel.ini", "PICLIST: first.lst\nSYMBOLS: FOOD");
        Game game;
        game.window.mnuTreasures->trigger();
        clickEntry(game.window.fileChooser->File1, "second.LST");
        QCOMPARE(game.window.fileChooser->Label1->Caption(), "piclist: " + QDir::current().filePath("second.LST"));
        // Picking a list only notes it. The pictures change at the next deal.
        QCOMPARE(otherSymbol(game, 0), Qt::red);

        game.begin();
        const QList<QColor> expected = QList<QColor>{Qt::blue, QColor(), Qt::blue} + QList<QColor>(17, Qt::red);
        for (int place = 0; place < SymbolsPerSet; ++place)
            QCOMPARE(otherSymbol(game, place), expected[place]);
        // SYMBOLS: FOOD from the settings still holds, because picking a list does not switch the
        // set in use.
        QCOMPARE(game.state.SymbolBase, FoodSymbols);
        QVERIFY(game.dialogs.messages.isEmpty());
    }

    void pickedQuestionFileComesWithItsOwnScoresAtTheNextDeal()
    {
        writeFile("more/Birds.2.DAT", quiz(1, "Birds"));
        writeFile("more/fish.qtn", quiz(1, "Fish"));
        // The score file takes the name up to the first dot, so Birds.2.DAT leads to Birds.scr. It
        // is looked for in the program's folder, not beside the questions.
        writeFile("Birds.scr", "Bob\n100\n");
        const QString home = QDir::currentPath();
        Game game;
        auto& chooser = game.window.fileChooser;
        game.window.mnuQuiz->trigger();
        QVERIFY(isOnShow(chooser));
        QCOMPARE(chooser->Caption(), title + "--Load New Questions");
        openEntry(chooser->Dir1, "more");
        clickEntry(chooser->File1, "Birds.2.DAT");
        QCOMPARE(chooser->Label1->Caption(), "quiz: " + home + "/more/Birds.2.DAT");

        game.begin();
        QCOMPARE(game.state.CurrentQuestion, "Birds 1");
        QCOMPARE(game.state.highScores.HighScoreNames[0], "Bob");
        // Browsing must not change the current folder, because the other files are found by
        // relative names.
        QCOMPARE(QDir::currentPath(), home);

        // The deal has ended the choosing.
        clickEntry(chooser->File1, "fish.qtn");
        QCOMPARE(game.state.HighScoreFile, "Birds.scr");

        click(chooser->Command1);
        // A new window starts in the program's folder again, with nothing picked.
        game.window.mnuQuiz->trigger();
        QCOMPARE(chooser->Dir1->Path(), home);
        QCOMPARE(chooser->Label1->Caption(), " filename");
    }

    void openChooserFollowsTheLatestCommand()
    {
        writeFile("my.lst", "");
        Game game;
        game.window.mnuQuiz->trigger();
        game.window.mnuTreasures->trigger();
        QVERIFY(isOnShow(game.window.fileChooser));
        QCOMPARE(game.window.fileChooser->Caption(), title + "--Load New Treasures");
        // One window serves both commands, so its title and the kind of file it lists must change
        // with the latest one.
        QCOMPARE(game.window.fileChooser->File1->entries(), QStringList{"my.lst"});
        game.window.mnuQuiz->trigger();
        QCOMPARE(game.window.fileChooser->File1->entries(), QStringList{"quorel.qtn"});
    }

    void optionsShowTheSettingsAndKeepThemWhenClosed()
    {
        Game game;
        // This refers to the holder and not to the window, so it stays valid when the window is
        // closed and made anew.
        auto& options = game.window.optionsWindow;
        game.window.mnuGameLength->trigger();
        QVERIFY(isOnShow(options));
        QCOMPARE(options->Caption(), title + "--Options");
        QVERIFY(options->Option2->isChecked() && options->Option5->isChecked());
        click(options->Option3);
        click(options->Option6);
        click(options->Command1);
        QVERIFY(!options.loaded());
        game.window.mnuGameLength->trigger();
        QVERIFY(options->Option3->isChecked() && options->Option6->isChecked());
    }

    void symbolSetChangesLaterRevealsAndTheBonusIsStillPaid()
    {
        Game game;
        game.begin();
        game.answerRight();
        game.window.mnuSymbols->trigger();
        click(game.window.optSymbols);
        QVERIFY(!game.window.frmSymbols->isVisible());

        const int slot = game.targetSlot();
        const int symbol = game.state.Board[slot];
        game.pick(slot);
        // Symbols on the board count from 1 and pictures from 0, and the other set starts at 20.
        // Symbol 1 is therefore at index 20.
        QCOMPARE(game.window.Image1[slot]->Picture(), game.window.store.Image1[20 + symbol - 1].Picture);
        // The full score shows that changing the pictures between question and pick does not spoil
        // the match.
        QCOMPARE(game.state.Score, 1650);

        game.window.mnuSymbols->trigger();
        click(game.window.optFood);
        game.answerRight();
        QCOMPARE(game.window.Image2->Picture(),
                 game.window.store.Image1[game.state.Board[game.targetSlot()] - 1].Picture);
    }

    void hornCoversFromTheNextCoveringOn()
    {
        Game game;
        const auto chooseHorn = [&](int horn) {
            game.window.mnuTamberlin->trigger();
            click(game.window.optTambe[horn]);
            QVERIFY(!game.window.Frame3->isVisible());
        };
        chooseHorn(0);
        // This choice falls in the middle of the deal, before slot 7 is covered. Horn 0 there
        // would mean that the choice was fixed when the deal began, and horn 2 that a later choice
        // repaints what is already covered.
        game.clock.after(1, [&] { chooseHorn(5); });
        game.begin();
        chooseHorn(2);
        QCOMPARE(game.window.Image1[7]->Picture(), game.window.store.tambe[5]);
    }

    void helpShowsMarkdownOrSaysWhyNot()
    {
        Game game;
        QVERIFY(helpText(game).contains("missing"));
        // The length is given because the data contains a zero byte, where a plain literal would
        // end.
        writeFile("quorel.hlp", QByteArray("?_\3\0binary", 10));
        QVERIFY(helpText(game).contains("not a text file"));
        writeFile("quorel.hlp", "# Help\n\nSome **bold** text");
        QCOMPARE(helpText(game), "Help\nSome bold text");
    }

    void aboutBoxOpensOnceAndClosesByKey()
    {
        Game game;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            game.window.mnuAbout->trigger();
            QVERIFY(isOnShow(game.window.aboutBox));
            frmAboutQuorel* box = game.window.aboutBox.loaded();
            game.window.mnuAbout->trigger();
            // The second command must bring back the same box and not make another.
            QCOMPARE(game.window.aboutBox.loaded(), box);
            QCOMPARE(box->Caption(), "About " + title);
            press(*box, key);
            QVERIFY(!game.window.aboutBox.loaded());
        }
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
