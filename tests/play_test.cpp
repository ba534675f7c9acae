// Whole games on the real widgets.

#include "tests/support/game.h"

#include <QSignalSpy>

using Option = OptionButton* frmQuorel4::*;
// Lets a pointer to a member of frmQuorel4 travel through a test data column. The alias gives the
// macro a single name for the type.
Q_DECLARE_METATYPE(Option)
using Move = std::function<void(Game&)>;
Q_DECLARE_METATYPE(Move)

namespace {

// Joins minutes, seconds, turns left, score and bonus. "2|5|10|0|6250" means 2:05 left, 10 turns,
// no score yet and a bonus of 6250. After a game the labels other than the score are empty, as in
// "|||150|".
QString statusLine(const frmQuorel1& window)
{
    return QStringList{window.lblmin->Caption(), window.lblsec->Caption(), window.lblTurnsLeft->Caption(),
                       window.lblScore->Caption(), window.lblBonus->Caption()}
        .join('|');
}

// Looks at both the state and the widgets, so a game that has ended but left a question or a
// message on the window doesn't pass.
bool isBetweenGames(const Game& game)
{
    return !game.state.GameRunning && !game.questionOnShow() && game.window.btnBegin->isVisible()
        && game.window.Command1->isEnabled() && game.window.lblMessage->Caption().isEmpty();
}

} // namespace

class PlayTest : public TestInFolder {
    Q_OBJECT

private slots:
    void startsOnTheTitlePicture()
    {
        Game game;
        // With no game running, time must leave the counters at zero.
        game.clock.pass(5);
        QCOMPARE(game.window.Caption(), "Marrowfeast Tamberlin by T. Welbrand");
        QVERIFY(isBetweenGames(game));
        QVERIFY(game.window.Image4->isVisible());
        QVERIFY(!game.window.Image1[0]->isVisible());
        QVERIFY(!game.window.Command2->isVisible());
        QCOMPARE(statusLine(game.window), "0|0|0|0|0");
        QCOMPARE(readFile("quorel.scr"), "");
    }

    void dealShowsTheSymbolsAndThenCoversThem()
    {
        Game game;
        frmQuorel1& window = game.window;
        // Has to be set before begin(), which returns only when the show is over. The checks
        // inside therefore run in the middle of the deal.
        game.clock.after(2, [&] {
            QCOMPARE(window.lblMessage->Caption(), "Make note of the locations.");
            QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
            for (int slot = 0; slot < SlotCount; ++slot) {
                // Codes on the board count from 1 while the store counts from 0, hence the `code -
                // 1`.
                const int code = game.state.Board[slot];
                QCOMPARE(window.Image1[slot]->Picture(),
                         code == SlotEmpty ? window.store.emptySlot : window.store.Image1[code - 1].Picture);
            }
            // A pick during the show must have no effect. The checks after begin() would otherwise
            // find an open slot or a changed score.
            game.pick(0);
        });
        game.begin();

        for (const Image* slot : window.Image1)
            QCOMPARE(slot->Picture(), window.store.tambe[0]);
        QVERIFY(window.Image2->isVisible());
        QCOMPARE(window.Image2->Picture(), window.store.Image1[game.state.Board[0] - 1].Picture);
        QVERIFY(game.questionOnShow());
        QVERIFY(!window.Image4->isVisible());
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(window.lblMessage->Caption(), "Select the best answer.");
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(statusLine(window), "0|0|0|0|0");
        game.clock.pass(55);
        // 180 - 55 = 125 seconds are left, shown as 2:05, and at 50 points a second they are worth
        // 6250.
        QCOMPARE(statusLine(window), "2|5|10|0|6250");
    }

    // The start is rounded to a whole second, with halves going to the even one, and the show ends
    // 3 seconds after that: 1000.5 gives 1000 + 3, but 1001.5 gives 1002 + 3. The last row passes
    // 86,400, the number of seconds in a day.
    void showEndsOnAWholeSecond_data()
    {
        QTest::addColumn<double>("begun");
        QTest::addColumn<double>("over");
        QTest::newRow("early in a second") << 1000.4 << 1003.0;
        QTest::newRow("late in a second") << 1000.6 << 1004.0;
        QTest::newRow("half, down to even") << 1000.5 << 1003.0;
        QTest::newRow("half, up to even") << 1001.5 << 1005.0;
        QTest::newRow("across midnight") << 86399.0 << 86402.0;
    }
    void showEndsOnAWholeSecond()
    {
        QFETCH(double, begun);
        Game game;
        // jump() takes a distance and not a time, so the present time is subtracted.
        game.clock.jump(begun - game.clock.now());
        game.begin();
        QTEST(game.clock.now(), "over");
        // The show costs no playing time: the full three minutes are left when it ends.
        QCOMPARE(game.state.SecondsLeft, 180);
    }

    void perfectGame_data()
    {
        QTest::addColumn<Option>("turns");
        QTest::addColumn<Option>("length");
        QTest::addColumn<QString>("score");
        // Answers, finds, targets, and the seconds left after two for each pick.
        const auto row = [](const char* name, Option turns, Option length, int score) {
            QTest::newRow(name) << turns << length << QString::number(score);
        };
        // Right answers are worth 1500 in all, so 300 each in 5 turns and 150 each in 10. A find
        // brings 100. The targets bring 1400, 1300, 1200, 1100 and 1000, together 6000; ten of
        // them, down to 500, make 9500. Five picks of two seconds leave 50 of the 60 seconds, at
        // 500 points each.
        row("5 turns, 1 minute", &frmQuorel4::Option1, &frmQuorel4::Option4, 1500 + 500 + 6000 + 50 * 500);
        row("10 turns, 3 minutes", &frmQuorel4::Option2, &frmQuorel4::Option5, 1500 + 1000 + 9500 + 160 * 50);
        row("5 turns, 5 minutes", &frmQuorel4::Option1, &frmQuorel4::Option6, 1500 + 500 + 6000 + 290 * 15);
        row("10 turns, 10 minutes", &frmQuorel4::Option2, &frmQuorel4::Option7, 1500 + 1000 + 9500 + 580 * 5);
    }
    void perfectGame()
    {
        QFETCH(Option, turns);
        QFETCH(Option, length);
        QFETCH(QString, score);
        Game game;
        game.choose(turns);
        game.choose(length);
        game.begin();
        game.playPerfectly();
        // More time after the end must not change the score or bring back the counters.
        game.clock.pass(5);
        QVERIFY(isBetweenGames(game));
        QCOMPARE(statusLine(game.window), "|||" + score + '|');
        QCOMPARE(game.dialogs.prompts.size(), 1);
    }

    void everyGameHasAllItsTurnsAndAllTheQuestionsInANewOrder()
    {
        // One more than a game draws, so that a pool left as it was would soon run out and repeat a question.
        writeFile("quorel.qtn", quiz(12));
        Game game;
        QSet<QStringList> orders;
        QSet<int> rightButtons;
        for (int round = 0; round < 5; ++round) {
            game.begin();
            QStringList asked;
            // A failed check inside a helper leaves only that helper, so without the second
            // condition a game that is stuck would loop here for good.
            while (game.questionOnShow() && !QTest::currentTestFailed()) {
                asked += game.window.lblQuestion->Caption();
                for (int i = 1; i <= AnswersPerQuestion; ++i) {
                    if (game.window.btnAnswer[i]->Caption() == "right")
                        rightButtons += i;
                }
                game.answerRight();
                game.pickTarget();
            }
            QCOMPARE(asked.size(), 10);
            // removeDuplicates() returns how many entries it removed, so 0 means that no question
            // came twice in the game.
            QCOMPARE(asked.removeDuplicates(), 0);
            orders += asked;
        }
        QCOMPARE(orders.size(), 5);
        // Over 50 questions the right answer must have been on every button at least once.
        QCOMPARE(rightButtons.size(), AnswersPerQuestion);
    }

    void bonusIsPaidForTheSlotThatShowedTheBonusPicture()
    {
        Game game;
        QList<Picture> memorised;
        // The pictures can be read only during the show, since the slots are covered afterwards.
        game.clock.after(2, [&] {
            for (const Image* slot : game.window.Image1)
                memorised += slot->Picture();
        });
        game.begin();
        game.answerRight();
        QVERIFY(game.window.Image2->isVisible());
        // Checked before indexOf() is used, which would give -1 for a missing picture.
        QVERIFY(memorised.contains(game.window.Image2->Picture()));
        game.pick(static_cast<int>(memorised.indexOf(game.window.Image2->Picture())));
        // 150 for the answer, 100 for the find and 1400 for the target.
        QCOMPARE(game.window.lblScore->Caption(), "1650");
    }

    void eachKindOfPickScoresItsOwnWay()
    {
        Game game;
        frmQuorel1& window = game.window;
        game.begin();
        game.answerRight();
        QVERIFY(!game.questionOnShow());
        QVERIFY(window.Command1->isEnabled());
        QCOMPARE(window.lblMessage->Caption(), "Select a tamberlin.");
        QCOMPARE(window.Command2->Caption(), " 1400 bonus if you find:");

        const int found = game.slotOfAnotherSymbol();
        const Picture symbol = window.store.Image1[game.state.Board[found] - 1].Picture;
        game.pick(found);
        // A symbol other than the target brings only the 100 for a find, on top of 150 for the
        // answer.
        QCOMPARE(window.lblScore->Caption(), "250");
        QCOMPARE(window.Image1[found]->Picture(), symbol);
        QVERIFY(!window.Image2->isVisible());

        const double before = game.clock.now();
        game.answerRight();
        game.pick(found);
        // The second answer adds 150 to the 250. Picking the open slot again adds nothing, and it
        // involves no wait, so the clock stands still.
        QCOMPARE(window.lblScore->Caption(), "400");
        QCOMPARE(game.clock.now(), before);
        QVERIFY(window.Image2->isVisible());

        // Each round nets 50: 150 for the right answer less 100 for the empty slot.
        for (const char* score : {"450", "500"}) {
            game.answerRight();
            game.pick(game.emptySlot());
            QCOMPARE(window.lblScore->Caption(), score);
            QCOMPARE(window.Image1[game.emptySlot()]->Picture(), window.store.emptySlot);
            QVERIFY(!window.Command2->isVisible());
        }
    }

    // A question first answered wrong earns neither points nor a pick when it is answered right at
    // last. It still costs one turn, however many wrong tries there were.
    void wrongAnswerComesBackUntilRightAndScoresNothing()
    {
        Game game;
        game.begin();
        const QString question = game.window.lblQuestion->Caption();
        game.answerWrong();
        game.answerWrong();
        // No pick is due after a wrong answer, so this must do nothing.
        game.pick(0);
        QCOMPARE(game.dialogs.messages.size(), 2);
        QCOMPARE(game.dialogs.messages[0].title, "WRONG!  The correct answer is:");
        QCOMPARE(game.dialogs.messages[0].text, "right");
        QCOMPARE(game.window.lblQuestion->Caption(), question);

        game.answerRight();
        QVERIFY(game.questionOnShow());
        QVERIFY(game.window.lblQuestion->Caption() != question);
        game.clock.pass(1);
        // One second of the 180 is gone, and 179 * 50 = 8950.
        QCOMPARE(statusLine(game.window), "2|59|9|0|8950");
    }

    void wrongAnswerOnTheLastTurnEndsTheGame()
    {
        Game game;
        game.choose(&frmQuorel4::Option1);
        game.begin();
        // Four turns are played in full, so the wrong answer falls on the fifth and last.
        for (int turn = 1; turn < 5; ++turn) {
            game.answerRight();
            game.pickTarget();
        }
        game.answerWrong();
        QVERIFY(isBetweenGames(game));
        QVERIFY(game.dialogs.prompts.isEmpty());
    }

    void loweringTheTurnsEndsTheGameAtTheNextQuestion()
    {
        Game game;
        game.choose(&frmQuorel4::Option3);
        game.begin();
        for (int turn = 1; turn <= 5; ++turn) {
            game.answerRight();
            game.pickTarget();
        }
        // After a wrong answer, the right one leads straight to the next question without a pick
        // between them. That is the point where the lowered number of turns has to take effect.
        game.answerWrong();
        game.choose(&frmQuorel4::Option1);
        game.answerRight();
        QVERIFY(isBetweenGames(game));
        QCOMPARE(game.dialogs.prompts.size(), 1);
    }

    // With 15 turns the bonuses fall from 1400 to 100 over 14 targets and add up to 10500, which
    // leaves no target for the last turn. The pick is still owed and still earns its 100.
    void lastPickIsStillDueWhenNoSymbolCanBeTheTarget()
    {
        Game game;
        game.choose(&frmQuorel4::Option3);
        // Deals again until slot 0 holds the symbol with code 1. That one stays unpicked through
        // the 14 targets and is there for the last pick.
        do
            game.window.mnuBegin->trigger();
        while (game.state.Board[0] != 1);
        for (int turn = 1; turn < 15; ++turn) {
            game.answerRight();
            game.pickTarget();
        }
        game.answerRight();
        QVERIFY(!game.window.Image2->isVisible());
        QVERIFY(!game.window.Command2->isVisible());
        game.pick(0);
        // 15 answers at 100, 15 finds at 100, the 14 targets, and 180 - 30 = 150 seconds at 50.
        QCOMPARE(game.window.lblScore->Caption().toInt(), 1500 + 1500 + 10500 + 150 * 50);
    }

    // The stall moves the clock far past the end before the next tick. The seconds left must then
    // count as none and not as a negative bonus, so only the 150 for the answer remains.
    void timeRunsOutWithNoBonusHoweverLateTheTick()
    {
        for (const double stall : {0.0, 5.0, 1e6}) {
            Game game;
            game.begin();
            game.answerRight();
            game.clock.pass(179);
            QVERIFY(game.state.GameRunning);
            game.clock.jump(stall);
            game.clock.pass(1);
            QVERIFY(isBetweenGames(game));
            QCOMPARE(statusLine(game.window), "|||150|");
        }
    }

    void timeBonusOutgrowsSixteenBits()
    {
        Game game;
        game.choose(&frmQuorel4::Option7);
        game.begin();
        // The time left belongs to the ten-minute game, but the rate follows the option chosen
        // now: 599 seconds at 500 points make 299,500, well above 65,535.
        game.choose(&frmQuorel4::Option4);
        game.clock.pass(1);
        QCOMPARE(game.window.lblBonus->Caption(), "299500");
    }

    void gameGetsOnlyItsOwnTimeBonusOnce()
    {
        Game game;
        game.begin();
        game.clock.pass(10);
        game.window.mnuGameLength->trigger();
        // The first trigger ends the game and pays 170 * 50 = 8500. The second finds no game
        // running and must not pay again.
        game.window.mnuGameLength->trigger();
        QCOMPARE(game.window.lblScore->Caption(), "8500");

        game.begin();
        game.window.mnuGameLength->trigger();
        // This game ends before any of its time has passed, so a score above 0 would be the bonus
        // of the game before.
        QCOMPARE(game.window.lblScore->Caption(), "0");
    }

    void endingInsideAnEndingSettlesTheGameOnce()
    {
        Game game;
        game.begin();
        for (int turn = 1; turn < 10; ++turn) {
            game.answerRight();
            game.pickTarget();
        }
        game.clock.after(0, [&] { game.pick(0); });
        game.answerWrong();
        // Nine turns at 150 and 100, targets from 1400 down to 600, and 180 - 18 = 162 seconds at
        // 50. A second settlement would add the time bonus twice and ask for a name again.
        QCOMPARE(game.window.lblScore->Caption().toInt(), 1350 + 900 + 9000 + 162 * 50);
        QCOMPARE(game.dialogs.prompts.size(), 1);
    }

    void pickThatWasDueDiesWithTheAbandonedGame()
    {
        Game game;
        game.begin();
        game.answerRight();
        game.clock.after(1, [&] {
            // Not a pick: it brings back the abandoned game's question, whose answer earns a new one.
            game.pick(0);
            game.answerRight();
        });
        game.window.mnuBegin->trigger();
        // The new game is waiting for an answer, so a pick must be refused. If it went through,
        // the pick owed by the old game would have survived the deal.
        game.pick(0);
        QVERIFY(game.state.Board[0] > 0);
        QCOMPARE(game.state.Score, 0);
        QCOMPARE(game.state.FirstTryRight, 0);
    }

    // An ending that comes during the show must not leave the new game marked as over, nor leave
    // the button for beginning one in view.
    void dealGoesOnAfterAnEndingAndHidesBegin()
    {
        Game game;
        game.clock.after(1, [&] { game.window.mnuGameLength->trigger(); });
        game.begin();
        QVERIFY(game.state.GameRunning);
        QVERIFY(game.questionOnShow());
        QVERIFY(!game.window.btnBegin->isVisible());
    }

    // Opening a symbol waits twice, and the delays of 0.5 and 1.5 seconds fall into the first and
    // the second wait.
    void pickThatOutlastsItsGameDoesNothingMore_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("delay");
        QTest::newRow("empty slot") << true << 0.5;
        QTest::newRow("symbol, first wait") << false << 0.5;
        QTest::newRow("symbol, second wait") << false << 1.5;
    }
    void pickThatOutlastsItsGameDoesNothingMore()
    {
        QFETCH(bool, empty);
        QFETCH(double, delay);
        // One command ends the game and the other begins a new one, which runs its whole deal
        // inside the old pick.
        for (const auto command : {&frmQuorel1::mnuGameLength, &frmQuorel1::mnuBegin}) {
            Game game;
            modquorel then;
            game.begin();
            game.answerRight();
            game.clock.after(delay, [&] {
                (game.window.*command)->trigger();
                // Copied once the command has finished, so any later difference comes from the old
                // pick when it resumes.
                then = game.state;
            });
            game.pick(empty ? game.emptySlot() : game.targetSlot());
            QCOMPARE(game.state.Score, then.Score);
            QCOMPARE(game.state.Board, then.Board);
            QCOMPARE(game.state.CurrentQuestion, then.CurrentQuestion);
            QCOMPARE(game.questionOnShow(), then.GameRunning);
        }
    }

    void wrongAnswerBoxThatOutlastsItsGameDoesNothingMore()
    {
        Game game;
        game.begin();
        // 200 seconds are more than the 180 of the game, so it ends while the box is still open.
        game.dialogs.whileOpen = [&] { game.clock.pass(200); };
        game.answerWrong();
        QVERIFY(isBetweenGames(game));
    }

    // The pick and the answer made inside the wait must both be ignored. Otherwise the turn or the
    // score would count twice, or a pick would be allowed while the next question is on show.
    void answerDuringAPickDoesNotCount()
    {
        Game game;
        game.begin();
        game.answerRight();
        game.clock.after(0.5, [&] {
            game.pick(0);
            game.answerRight();
        });
        game.pickTarget();
        QCOMPARE(game.state.TurnsUsed, 1);
        QCOMPARE(game.state.Score, 150 + 1400 + 100);
        QVERIFY(game.questionOnShow());
        QVERIFY(!game.state.PickAllowed);
    }

    void gameBegunInsideAPickTakesAnswers()
    {
        Game game;
        game.begin();
        game.answerRight();
        game.clock.after(0.5, [&] {
            game.window.mnuBegin->trigger();
            game.answerRight();
        });
        game.pickTarget();
        // The old pick resumes after the new game has earned a pick, and it must not take that
        // away.
        QVERIFY(game.state.PickAllowed);
    }

    void noQuestionToAskEndsTheGameWithAMessage()
    {
        // Neither an empty file nor one whose single entry is unusable yields a question, and both
        // must end the same way.
        for (const char* content : {"", "Who?\nyes\nno\n\n\n\n"}) {
            writeFile("quorel.qtn", content);
            Game game;
            game.begin();
            QVERIFY(isBetweenGames(game));
            QCOMPARE(game.window.lblScore->Caption(), "0");
            QCOMPARE(game.dialogs.messages.size(), 1);
            QCOMPARE(game.dialogs.messages[0].title, "No Questions");
            QVERIFY(game.dialogs.messages[0].text.contains("quorel.qtn"));
        }
    }

    void questionFileIsReadAgainAfterEachGame()
    {
        Game game;
        // Written after the Game exists, so the first game still asks the questions read earlier.
        // The new content appears only in the second game.
        writeFile("quorel.qtn", quiz(1, "Edited"));
        game.begin();
        QVERIFY(game.state.CurrentQuestion.startsWith("Question"));
        // Runs the first game out of time, since the file is read again after a game has ended.
        game.clock.pass(200);
        game.begin();
        QCOMPARE(game.window.lblQuestion->Caption(), "\rEdited 1");
    }

    void exitInsideAWaitStopsTheHandler_data()
    {
        QTest::addColumn<Move>("move");
        QTest::newRow("deal") << Move([](Game& game) { game.window.mnuBegin->trigger(); });
        QTest::newRow("pick") << Move([](Game& game) { game.pick(game.emptySlot()); });
        QTest::newRow("New Symbols") << Move([](Game& game) { game.window.mnuTreasures->trigger(); });
    }
    void exitInsideAWaitStopsTheHandler()
    {
        QFETCH(Move, move);
        Game game;
        const QSignalSpy ended(&game.window, &frmQuorel1::programEnded);
        game.begin();
        game.answerRight();
        game.clock.pass(1);
        // Noted before the move. Each move waits longer than a quarter of a second, so if the
        // handler went on after the exit, the clock would end up later than this.
        const double exitTime = game.clock.now() + 0.25;
        game.clock.after(0.25, [&] { game.window.mnuExit->trigger(); });
        move(game);

        QCOMPARE(ended.size(), 1);
        QCOMPARE(game.clock.now(), exitTime);
        // Only the answer given before the move has scored.
        QCOMPARE(game.state.Score, 150);
        QVERIFY(!game.questionOnShow());
        QVERIFY(!game.window.fileChooser.loaded());
    }

    void exitButtonAndCloseBoxEndTheProgram()
    {
        // Both ways out must report the end once and only once.
        for (const bool byButton : {true, false}) {
            Game game;
            const QSignalSpy ended(&game.window, &frmQuorel1::programEnded);
            if (byButton)
                click(game.window.Command1);
            else
                game.window.close();
            QCOMPARE(ended.size(), 1);
            QVERIFY(game.window.isMinimized());
        }
    }
};

QTEST_MAIN(PlayTest)
#include "play_test.moc"
