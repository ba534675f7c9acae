/*
 * Checks the game's rules by calling them directly, with no window or file involved. Slots whose
 * names end in _data supply the rows that the slot of the same name then fetches one at a time.
 * The cases share one random source, so draws added to one case change the numbers that later
 * cases get. Cases about chance therefore repeat a draw many times and compare the counts with the
 * expected share, within some leeway.
 */
#include "game/rules/scoring.h"
#include "tests/support/game.h"

#include <set>

namespace {

// Fills questions and answers from index 1, as the rules number them. The first answer repeats its
// question's text, so a test can tell whether a drawn question brought its own answers along.
QuestionTable tableOf(const QStringList& texts)
{
    QuestionTable table;
    for (const QString& text : texts) {
        table.Questions[++table.QuestionCount] = text;
        table.Answers[table.QuestionCount][1] = "answer to " + text;
    }
    table.QuestionsLeft = table.QuestionCount;
    return table;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

    // It never moves, which is the hardest case for re-seeding.
    SimulatedClock clock;
    Random random{clock, 7};

private slots:
    void dealsFifteenDifferentSymbolsAndSpreadsTheGapsEvenly()
    {
        std::array<int, SlotCount> timesEmpty{};
        std::set<int> everDealt;
        // Five empty slots in each of 3800 deals make 19000, and spread over the 19 slots after
        // the first that is 1000 each.
        for (int deal = 0; deal < 3800; ++deal) {
            const BoardCodes board = dealBoard(random);
            QCOMPARE(std::ranges::count(board, SlotEmpty), 5);
            // Fifteen different symbols and the one code for an empty slot make 16 values.
            QCOMPARE(std::set(board.begin(), board.end()).size(), 16U);
            everDealt.insert(board.begin(), board.end());
            for (int slot = 0; slot < SlotCount; ++slot)
                timesEmpty[slot] += board[slot] == SlotEmpty ? 1 : 0;
        }
        QCOMPARE(everDealt.size(), 20U);
        QCOMPARE(*everDealt.rbegin(), 19);
        QCOMPARE(timesEmpty[0], 0);
        for (int slot = 1; slot < SlotCount; ++slot)
            QVERIFY(std::abs(timesEmpty[slot] - 1000) < 120);
    }

    void bonusTargetIsAHiddenSymbolOtherThanTheFirst()
    {
        std::array<int, SlotCount> tags{-1, -1};
        // Slots 0 and 1 hold -1 and the others 0. Neither value may be drawn, so there is no
        // result.
        QVERIFY(!drawBonusTag(tags, random));

        tags[2] = 1;
        tags[19] = 18;
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i)
            drawn.insert(drawBonusTag(tags, random).value());
        QCOMPARE(drawn, (std::set{1, 18}));
    }

    void everyQuestionIsAskedOncePerCycle_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("asked");
        // Must stay in alphabetical order, because the drawn texts are sorted before they are
        // compared.
        const QStringList three = {"Apple", "Berry", "Carrot"};
        QTest::newRow("several") << three << three;
        QTest::newRow("just one") << QStringList{"Apple"} << QStringList{"Apple"};
        // "Pear", with four characters, is passed over while "Apple", with five, is asked. The
        // three emoji take six UTF-16 units, so a limit based on QString::size() would wrongly let
        // them in.
        QTest::newRow("among short ones") << QStringList{"", "Apple", "Pear", "Berry", "Carrot", "🍎🍐🍇"} << three;
    }
    void everyQuestionIsAskedOncePerCycle()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, asked);
        QuestionTable table = tableOf(texts);
        for (int cycle = 0; cycle < 20; ++cycle) {
            QStringList drawn;
            while (drawn.size() < asked.size()) {
                const Question question = takeQuestion(table, random).value();
                QCOMPARE(question.answers[1], "answer to " + question.text);
                drawn += question.text;
            }
            drawn.sort();
            QCOMPARE(drawn, asked);
        }
    }

    void questionsBeyondAShorterFileAreNotDrawn()
    {
        QuestionTable table = tableOf({"Newer", "Stale 1", "Stale 2", "Stale 3", "Stale 4"});
        // QuestionsLeft stays at 5, so the draw has to be limited by the new count as well.
        table.QuestionCount = 1;
        QCOMPARE(takeQuestion(table, random).value().text, "Newer");
    }

    void rightAnswerLandsOnEveryButtonEquallyOften()
    {
        std::array<int, AnswersPerQuestion> landings{};
        for (int i = 0; i < 4000; ++i) {
            const AnswerLines order = shuffled({"right", "b", "c", "d"}, random);
            // With four places, 4000 shuffles should put the right answer about 1000 times in
            // each. If it were lost, at() would throw rather than count outside the array.
            ++landings.at(std::ranges::find(order, "right") - order.begin());
        }
        for (const int count : landings)
            QVERIFY(std::abs(count - 1000) < 120);
    }

    void emptyAnswersAtTheEndStayThere()
    {
        std::set<QString> orders;
        for (int i = 0; i < 200; ++i) {
            const AnswerLines order = shuffled({"A", "", "C", ""}, random);
            QCOMPARE(order[4], "");
            orders.insert(order[1] + '/' + order[2] + '/' + order[3]);
        }
        // The empty answer in second place moves like the others. Three different lines have 3 x 2
        // x 1 = 6 orders, and 200 shuffles are enough to meet them all.
        QCOMPARE(orders.size(), 6U);
    }

    void secondsLeftRoundToEvenAndStopAtZero()
    {
        // The remainders 2.5 and 3.5 are both halves, and each goes to the even neighbour: 2 and
        // 4.
        QCOMPARE(secondsUntil(100, 97.5), 2);
        QCOMPARE(secondsUntil(100, 96.5), 4);
        QCOMPARE(secondsUntil(100, 1e6), 0);
    }

    void displacedEntryEndsBelowItsEquals()
    {
        HighScoreList list;
        list.HighScoreNames = {"Top", "Ann", "Bob", "Cy"};
        list.HighScores = {900, 500, 500, 300};
        QCOMPARE(enterScore(list, 700, 5), 1);
        // The new score takes Ann's place at index 1, with "***" standing in for a name. Ann drops
        // below Bob, who has the same 500, and not directly below the new entry.
        QCOMPARE(list.HighScoreNames, (decltype(list.HighScoreNames){"Top", "***", "Bob", "Ann", "Cy"}));
        QCOMPARE(list.HighScores, (decltype(list.HighScores){900, 700, 500, 500, 300}));
        // A score equal to others goes beneath them, so 500 takes only the last place, from the
        // 300.
        QCOMPARE(enterScore(list, 500, 5), 4);
    }

    void whoEntersTheList_data()
    {
        QTest::addColumn<int>("everyScore");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("firstTryRight");
        QTest::addColumn<int>("bestAfterwards");
        QTest::newRow("beats the last") << 100 << 101 << 5 << 101;
        QTest::newRow("equals the last") << 100 << 100 << 5 << 100;
        QTest::newRow("only four right") << 100 << 9000 << 4 << 100;
        QTest::newRow("below zero") << 0 << -100 << 5 << 0;
        QTest::newRow("too large for the file") << 100 << 40000 << 5 << 32767;
        // 40000 is cut to 32767 before the comparison, so it merely equals the last entry and does
        // not enter.
        QTest::newRow("too large, among its like") << 32767 << 40000 << 5 << 32767;
    }
    void whoEntersTheList()
    {
        QFETCH(int, everyScore);
        QFETCH(int, score);
        QFETCH(int, firstTryRight);
        QFETCH(int, bestAfterwards);
        HighScoreList list;
        list.HighScores.fill(static_cast<std::int16_t>(everyScore));
        // A row expects an entry exactly when its best score changes, so a row cannot describe an
        // entry that leaves the top score as it was.
        QCOMPARE(enterScore(list, score, firstTryRight).has_value(), bestAfterwards != everyScore);
        QCOMPARE(list.HighScores[0], bestAfterwards);
    }
};

QTEST_MAIN(RulesTest)
#include "rules_test.moc"
