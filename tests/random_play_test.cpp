// Plays at random, also inside waits and dialogs. Each row is one run of the program and is named for its seed;
// QUOREL_SEED sets the first seed, and QUOREL_ACTIONS the length of the whole test.

#include "tests/support/game.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <iostream>

namespace {

constexpr int actionsPerRun = 2000;
// Counts the outermost action too, so at most three more can be under way inside it.
constexpr int deepestNesting = 4;
/// Far more yields than the waits of one action and of all those nested in it can take.
constexpr int mostYieldsPerAction = 100'000;

// Drives one Game with random actions. Waits and open dialogs call back into interrupt(), which
// may start further actions, so the handlers get entered again while they are still running. The
// dice start from the seed, so the same seed asks for the same sequence of rolls.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : game(seed), dice(seed)
    {
        // Both hooks capture `this`, so the player has to stay where it was built.
        game.clock.onYield = [this] {
            if (++yields > mostYieldsPerAction)
                qFatal("A wait never ends");
            interrupt(3);
        };
        game.dialogs.whileOpen = [this] { interrupt(30); };
    }

    /// One action with no wait under way, and whichever others fall inside it.
    void takeTurn()
    {
        // Reset here only, so the limit covers an action together with everything nested in it.
        yields = 0;
        // Spells of steady play let games reach their last turn and the high score list.
        if (chance(1))
            steady = !steady;
        act();
        // Not Qt's whole event loop: painting every move would take a hundred times as long.
        if (roll(500) == 0)
            QCoreApplication::processEvents();
        // Objects given to deleteLater() go away only when this event is delivered, and without an
        // event loop they would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Game game;
    int actions = 0;

private:
    // `sides` must be above 0, as the remainder is undefined for 0. Callers add 1 to a count or
    // check for an empty list first.
    int roll(qsizetype sides) { return static_cast<int>(dice() % sides); }
    bool chance(int percent) { return roll(100) < percent; }

    // Starts another action as long as the dice allow it, so one wait or dialog can see several in
    // a row. The depth limit ends the recursion.
    void interrupt(int percent)
    {
        while (depth < deepestNesting && chance(percent))
            act();
    }

    // Hidden and disabled controls are left alone, since a player could not click them either.
    void tryClick(QWidget* control)
    {
        if (control->isVisible() && control->isEnabled())
            click(control);
    }

    void act()
    {
        // Restores the depth on every way out of the action.
        const QScopedValueRollback nested(depth, depth + 1);
        ++actions;
        // Rolled in steady play as well, where it matters only for the 5 in 100 actions that are
        // not played well. The limits below are cumulative: under 25 an answer, from 25 to 39 a
        // slot, and so on.
        const int kind = roll(100);
        if (steady && chance(95))
            playWell();
        else if (kind < 25)
            tryClick(window.btnAnswer[1 + roll(AnswersPerQuestion)]);
        else if (kind < 40)
            tryClick(window.Image1[roll(SlotCount)]);
        else if (kind < 50)
            QTest::keyClick(&window, static_cast<char>('a' + roll(26)));
        else if (kind < 55)
            tryClick(window.btnBegin);
        else if (kind < 65)
            useMenu();
        else if (kind < 85)
            useAnotherControl();
        else if (kind < 97)
            game.clock.pass(roll(300) / 100.0);
        else
            game.clock.jump(chance(10) ? 100'000 : roll(200));
    }

    void playWell()
    {
        // Picks the right answer if it is on show. Otherwise it tries a random slot while a game
        // runs, or begins a new one.
        const auto right = std::ranges::find_if(
            window.btnAnswer, [](const Button* answer) { return answer->isVisible() && answer->Caption() == "right"; });
        if (right != window.btnAnswer.end())
            click(*right);
        else
            tryClick(game.state.GameRunning ? static_cast<QWidget*>(window.Image1[roll(SlotCount)]) : window.btnBegin);
    }

    void useMenu()
    {
        // Exit is left out because it would end the run early.
        const QList<QAction*> commands = {
            window.mnuBegin,   window.mnuQuiz,      window.mnuTreasures, window.mnuGameLength, window.mnuNewPictures,
            window.mnuSymbols, window.mnuTamberlin, window.mnuScores,    window.mnuWendleHelp, window.mnuAbout};
        commands[roll(commands.size())]->trigger();
    }

    /// Any option, list entry or button of any window but for Exit, which ends the run.
    void useAnotherControl()
    {
        // An empty value stands for a file dialog that was cancelled.
        game.dialogs.chosenFile = chance(50) ? std::optional<QString>("pictures.lst") : std::nullopt;
        if (chance(30)) {
            const auto lists = window.findChildren<FileList*>();
            // The index may be one past the end, where value() gives a null pointer. That also
            // covers having no lists at all.
            if (FileList* list = lists.value(roll(lists.size() + 1)); list && list->isVisible())
                list->setCurrentRow(roll(list->count() + 1));
            return;
        }
        QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
        buttons.removeIf([this](QWidget* button) { return button == window.Command1 || !button->isVisible(); });
        if (!buttons.isEmpty())
            tryClick(buttons[roll(buttons.size())]);
    }

    // Declared after `game`, which has to exist before this reference is bound to it.
    frmQuorel1& window = game.window;
    std::mt19937 dice;
    int depth = 0;
    int yields = 0;
    bool steady = true;
};

void verifyHighScoreFiles()
{
    // Fifteen pairs of lines, a name and then a score, and nothing after them. The number has to
    // agree with HighScoreCount, which bounds the loop below.
    static const QRegularExpression fifteenPairs(R"(\A([^\r\n]*\r\n[ -]\d+ \r\n){15}\z)");
    for (const QString& name : QDir().entryList({"*.scr"})) {
        const QByteArray content = readFile(name);
        if (content.isEmpty())
            continue;
        QVERIFY2(fifteenPairs.match(content).hasMatch(), content);
        const QByteArrayList lines = content.split('\n');
        for (int line = 3; line < 2 * HighScoreCount; line += 2)
            QVERIFY2(lines[line - 2].trimmed().toInt() >= lines[line].trimmed().toInt(), content);
    }
}

int fromEnvironment(const char* name, int usual)
{
    // A value that is set but is not a number gives 0 and not the usual one.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

} // namespace

class RandomPlayTest : public TestInFolder {
    Q_OBJECT

private slots:
    void survivesAnything_data()
    {
        QTest::addColumn<int>("seed");
        const int firstSeed = fromEnvironment("QUOREL_SEED", 1);
        // 20,000 actions make ten rows, seeds 1 to 10. A remainder adds a row, so 3,000 actions
        // make two.
        for (int run = 0; run * actionsPerRun < fromEnvironment("QUOREL_ACTIONS", 20'000); ++run)
            QTest::addRow("seed %d", firstSeed + run) << firstSeed + run;
    }
    void survivesAnything()
    {
        // Files for the play to come across: too few questions and broken entries, an empty file,
        // and a picture list with a blank line and a missing picture.
        writeFile("short.qtn", quiz(2) + "\n\n\n\n\nNo right answer\n\na\nb\n\nCut off");
        writeFile("empty.dat", "");
        writePicture("red.bmp", Qt::red);
        writeFile("pictures.lst", "red.bmp\n\nmissing.bmp\n");

        QFETCH(int, seed);
        // A sanitizer ends the process without a word from Qt Test.
        std::cerr << "seed " << seed << '\n';
        RandomPlayer player(seed);
        playUntilExit(player);
        // Adds up over all the rows, for the check made once at the end.
        highScores += player.game.dialogs.prompts.size();
    }

    // Guards against play so poor that the high score files were never put to the test.
    void cleanupTestCase() { QVERIFY2(highScores > 0, "The play never got as far as a high score"); }

private:
    static void playUntilExit(RandomPlayer& player)
    {
        Game& game = player.game;
        // Nested actions count too, so the last turn may go past the limit.
        while (player.actions < actionsPerRun && !QTest::currentTestFailed()) {
            const qsizetype entriesBefore = game.dialogs.prompts.size();
            player.takeTurn();
            // Checked only between turns, when no wait is under way. During a deal or a pick there
            // may rightly be no move to make.
            if (game.state.GameRunning)
                QVERIFY2(game.questionOnShow() || game.state.PickAllowed, "The game offers no move");
            else
                QVERIFY2(!game.questionOnShow(), "A question is on show between games");
            QCOMPARE(game.window.btnBegin->isVisible(), !game.state.GameRunning);
            if (game.dialogs.prompts.size() != entriesBefore)
                verifyHighScoreFiles();
        }

        // Half a second ahead, so the exit can fall inside a wait of the turn that follows. If it
        // has not come by then, pass(1) brings it about, with the interruptions from waits already
        // switched off.
        game.clock.after(0.5, [&] { game.window.mnuExit->trigger(); });
        player.takeTurn();
        game.clock.onYield = nullptr;
        game.clock.pass(1);
        QVERIFY(!game.state.GameRunning);
        verifyHighScoreFiles();
    }

    qsizetype highScores = 0;
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
