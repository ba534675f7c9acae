// Keys, focus, mouse and text, as the window system delivers and shows them.

#include "tests/support/game.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

// Mouse events sent to the window's handle need a position in the window's coordinates, not the
// control's.
QPoint centreIn(const QWidget& window, const QWidget* control)
{
    return control->mapTo(&window, control->rect().center());
}

QString spoken(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// A caption that had to be shortened to fit would differ from the text it was given.
template <class Control>
void verifyShownWhole(const Control* control, const QString& text)
{
    QCOMPARE(control->fittedCaption().text, text);
}

} // namespace

class ControlsTest : public TestInFolder {
    Q_OBJECT

private slots:
    void gameCanBePlayedByKeyboardAlone()
    {
        Game game;
        frmQuorel1& window = game.window;
        press(window, Qt::Key_Return);
        for (int turn = 0; turn < 10; ++turn) {
            QCOMPARE(window.focusWidget(), window.btnAnswer[1]);
            // Each Tab moves on by one answer, in step with `i`: if the third one is right, Tab is
            // pressed twice.
            for (int i = 1; window.btnAnswer[i]->Caption() != "right"; ++i)
                press(window, Qt::Key_Tab);
            // Even turns answer with Space and odd ones with Return, so both keys are shown to
            // work.
            press(window, turn % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
            // Keys pressed once too often must not reach Exit.
            press(window, Qt::Key_Return);
            press(window, Qt::Key_Space);
            // Slot 0 has the letter A, slot 1 the letter B and so on. The letter is sent with
            // Shift on even turns and without it on odd ones, and must pick either way.
            press(window, static_cast<Qt::Key>(Qt::Key_A + game.targetSlot()),
                  turn % 2 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(window.lblScore->Caption(), "20000");
        QCOMPARE(window.focusWidget(), window.btnBegin);
    }

    void onlyPlainLettersPickAndOnlyAfterTheFirstAnswer()
    {
        Game game;
        // Put on the clock before the game begins, because this letter has to arrive before any
        // question has been answered.
        game.clock.after(1, [&] { press(game.window, Qt::Key_A); });
        game.begin();
        QVERIFY(!game.window.Image2->isVisible());

        game.answerRight();
        // The slots end at T, so U is the first letter past them, and @ is the character just
        // before A. Taken as offsets from A they would be 20 and -1, both outside the board. The C
        // is a valid letter but comes with Alt. None of the three may use up the pick.
        press(game.window, Qt::Key_U);
        press(game.window, Qt::Key_At);
        press(game.window, Qt::Key_C, Qt::AltModifier);
        QVERIFY(game.state.PickAllowed);
        press(game.window, Qt::Key_T);
        QVERIFY(!game.state.PickAllowed);
    }

    void accessKeysPressButtons()
    {
        Game game;
        const QSignalSpy ended(&game.window, &frmQuorel1::programEnded);
        press(game.window, Qt::Key_B, Qt::AltModifier);
        // The effect of an access key may come after the event loop has run again, so the outcome
        // is polled here and below instead of being checked at once.
        QTRY_VERIFY(game.questionOnShow());
        game.answerRight();
        press(game.window, Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(ended.size(), 1);
    }

    void tabReachesEveryHorn()
    {
        Game game;
        game.window.mnuTamberlin->trigger();
        press(game.window, Qt::Key_Tab);
        QCOMPARE(game.window.focusWidget(), game.window.Command1);
        // Five presses: from Command1 the first reaches horn 0 and the fifth horn 4, which Space
        // then chooses.
        for (int i = 0; i <= 4; ++i)
            press(game.window, Qt::Key_Tab);
        press(game.window, Qt::Key_Space);
        QCOMPARE(game.state.HornIndex, 4);
        QCOMPARE(game.window.focusWidget(), game.window.btnBegin);
    }

    void doubleClickOnASlotIsOneClick()
    {
        Game game;
        game.begin();
        const QSignalSpy clicks(game.window.Image1[19], &Image::clicked);
        // Sends press, release, second press and second release. Qt reports the second press as a
        // double click, which must not add another click.
        QTest::mouseDClick(game.window.windowHandle(), Qt::LeftButton, {},
                           centreIn(game.window, game.window.Image1[19]));
        QCOMPARE(clicks.size(), 1);
    }

    void doubleClickDoesNotAnswerTheQuestionThatItBringsUp()
    {
        Game game;
        game.begin();
        game.answerRight();
        // A found slot under the answers: picking it brings up the next question at once.
        const int slot = 7;
        game.window.state.Board[slot] = SlotFound;
        QTest::mouseDClick(game.window.windowHandle(), Qt::LeftButton, {},
                           centreIn(game.window, game.window.btnAnswer[1]));
        // The first click used the pick and brought up a question. It must still be open, with one
        // turn used, after the second click landed on its first answer.
        QVERIFY(game.questionOnShow());
        QCOMPARE(game.state.TurnsUsed, 1);
    }

    void arrowKeyChoosesAndLeavesTheFocusOutsideTheChooser()
    {
        Game game;
        game.window.mnuSymbols->trigger();
        // Two Tabs lead into the chooser, and Down both moves to the other symbols and chooses
        // them. The focus must then be back on btnBegin.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down})
            press(game.window, key);
        QCOMPARE(game.state.SymbolBase, OtherSymbols);
        QCOMPARE(game.window.focusWidget(), game.window.btnBegin);
    }

    void answerTakenAwayWhilePressedIsNotGiven()
    {
        Game game;
        game.begin();
        Button* answer = game.window.btnAnswer[2];
        const QSignalSpy clicks(answer, &Button::clicked);
        QTest::mousePress(answer, Qt::LeftButton);
        // The game's time runs on while the mouse button is held, which takes the answer away. The
        // release then comes over the same place and must not count as a click.
        game.clock.pass(200);
        QTest::mouseMove(answer);
        QTest::mouseRelease(answer, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0);
    }

    void draggingTheQuizFrameMovesOnlyAnOutline()
    {
        Game game;
        game.begin();
        const QRect place = game.window.Frame2->geometry();
        const auto* outline = game.window.findChild<QWidget*>("dragOutline");
        // A point near the frame's left edge, translated into the window's coordinates because the
        // events go to the window.
        const QPoint grip = game.window.Frame2->mapTo(&game.window, QPoint(5, 100));
        const QPoint way(40, 30);

        QTest::mousePress(game.window.windowHandle(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(game.window.windowHandle(), grip + way);
        QVERIFY(outline->isVisible());
        // The outline follows the mouse by the same 40 and 30 pixels, while the frame is found at
        // its old place after the release.
        QCOMPARE(outline->geometry(), place.translated(way));
        QTest::mouseRelease(game.window.windowHandle(), Qt::LeftButton, {}, grip + way);
        QVERIFY(!outline->isVisible());
        QCOMPARE(game.window.Frame2->geometry(), place);
    }

    void textIsShownAndSpokenAsItStands()
    {
        // Qt could read the tags as rich text, a single & as the mark of an access key and && as
        // one &. Captions must show none of these effects.
        writeFile("quorel.qtn", "Is <b>R&D</b> fun?\nR&D && <i>\n");
        Game game;
        game.begin();
        QCOMPARE(spoken(game.window.lblQuestion), "\rIs <b>R&D</b> fun?");
        QCOMPARE(spoken(game.window.btnAnswer[1]), "R&D && <i>");
        QCOMPARE(spoken(game.window.Image1[19]), "T");
        // Had the & been taken as a mark, Alt+D would now press this button.
        QVERIFY(game.window.btnAnswer[1]->shortcut().isEmpty());
        // The file gives one answer, so the second button has nothing to show.
        QVERIFY(!game.window.btnAnswer[2]->isVisible());
        click(game.window.btnAnswer[1]);
        QCOMPARE(game.state.FirstTryRight, 1);

        // In a window title Qt replaces [*] with its mark for unsaved changes, so a file name that
        // contains it needs care to come through unaltered.
        game.window.setCaption("odd[*].scr");
        QCOMPARE(game.window.windowHandle()->title(), "odd[*].scr");
    }

    void longQuestionsAndAnswersAreShownWhole()
    {
        Game game;
        // Ordinary words, wide capitals, and a text without a blank at which a line could be
        // broken.
        for (const char* words : {"Which marrow grows where? ", "WHICH MARROW GROWS WHERE? ", "unbroken"}) {
            const QString text = QString(words).repeated(20).left(160);
            // The leading line break is given up when a long text needs the room, so it is missing
            // from the expected text. The short caption below keeps its break, shown as a line
            // feed.
            game.window.lblQuestion->setCaption('\r' + text);
            verifyShownWhole(game.window.lblQuestion, text);
            game.window.btnAnswer[1]->setCaption(text.left(100));
            verifyShownWhole(game.window.btnAnswer[1], text.left(100));
        }
        game.window.lblQuestion->setCaption("\rShort enough?");
        verifyShownWhole(game.window.lblQuestion, "\nShort enough?");
    }

    void everyCaptionFitsAtItsOwnSize()
    {
        Game game;
        // Brings up further parts of the game, so that the search below finds their labels and
        // buttons as well.
        game.choose(&frmQuorel4::Option7);
        game.begin();
        game.clock.pass(1);
        for (QAction* command : {game.window.mnuAbout, game.window.mnuScores, game.window.mnuNewPictures})
            command->trigger();

        // A caption too large for its control would be fitted in another font than the control's
        // own, so equal fonts mean that nothing had to shrink.
        for (const Label* label : game.window.findChildren<Label*>())
            QVERIFY2(label->fittedCaption().font == label->font(), qPrintable(label->text()));
        for (const Button* button : game.window.findChildren<Button*>())
            QVERIFY2(button->fittedCaption().font == button->font(), qPrintable(button->text()));
    }

    void realWaitSleepsUntilAnEvent()
    {
        SystemClock clock;
        bool ticked = false;
        QObject owner;
        clock.repeat(20, &owner, [&] { ticked = true; });
        int wakings = 0;
        // The deadline is an hour away, so what ends each wait is an event. A clock that polled
        // instead of sleeping would go round this loop far more than ten times before the tick.
        for (; !ticked; ++wakings)
            clock.yieldUntil(clock.now() + 3600);
        QVERIFY(wakings < 10);
    }

    // Lower bounds only, which a busy machine cannot fail.
    void realClockRunsAtRealSpeed()
    {
        SystemClock clock;
        QElapsedTimer real;
        real.start();
        const double start = clock.now();
        QTest::qSleep(100);
        QVERIFY(clock.now() - start > 0.099);

        // yieldUntil() may return early for an event, so the time is checked again after each
        // return.
        while (clock.now() < start + 0.5)
            clock.yieldUntil(start + 0.5);
        // `real` was started before `start` was read, so half a second must have passed on it too;
        // the missing millisecond allows for rounding.
        QVERIFY(real.elapsed() >= 499);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
