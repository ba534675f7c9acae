/*
 * Drives the real main window through mouse and key events, and reads the game's state to decide
 * where to click. Game's moves find a button or slot and pass it to click(). A failed check in a
 * helper returns from that helper alone, so the calling test runs on unless it asks whether it has
 * failed. A search that finds no slot or list entry ends the whole run instead.
 */
#include "tests/support/game.h"

#include <algorithm>

namespace {

int firstSlot(const std::function<bool(int)>& suits)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (suits(slot))
            return slot;
    }
    qFatal("The board has no such slot");
}

// The caption must match exactly, so "Right" and "right " from quiz() count as wrong answers.
void answer(frmQuorel1& window, bool right)
{
    const auto button = std::ranges::find_if(window.btnAnswer, [&](const Button* candidate) {
        return candidate->isVisible() && (candidate->Caption() == "right") == right;
    });
    QVERIFY2(button != window.btnAnswer.end(), "No such answer is on show");
    click(*button);
}

QPoint placeOfEntry(QListWidget* list, const QString& text)
{
    const auto matches = list->findItems(text, Qt::MatchCaseSensitive | Qt::MatchFixedString);
    if (matches.isEmpty())
        qFatal("The list has no entry %s", qPrintable(text));
    // An entry outside the visible part has to be scrolled in first, since its rectangle is
    // relative to the viewport.
    list->scrollToItem(matches.front());
    return {10, list->visualItemRect(matches.front()).center().y()};
}

} // namespace

// Writes five lines per question: the text, the correct answer, two near misses that differ by
// case or a trailing space, and a plainly wrong one.
QByteArray quiz(int questionCount, const QByteArray& topic)
{
    QByteArray lines;
    for (int i = 1; i <= questionCount; ++i)
        lines += topic + ' ' + QByteArray::number(i) + "\nright\nRight\nright \nwrong\n";
    return lines;
}

void click(QWidget* control)
{
    QVERIFY2(control->isVisible() && control->isEnabled(), "The control cannot be clicked");
    QTest::mouseClick(control, Qt::LeftButton);
}

void clickEntry(QListWidget* list, const QString& text)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, placeOfEntry(list, text));
}

void openEntry(QListWidget* list, const QString& text)
{
    clickEntry(list, text);
    // The place is worked out again, in case the first click moved the entry.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, placeOfEntry(list, text));
}

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Samples near the middle of the picture. An empty picture gives an invalid colour.
QColor colourOf(const Picture& picture)
{
    return picture.isEmpty() ? QColor() : picture.stretchedTo({8, 8}).toImage().pixelColor(4, 4);
}

// The members are built in the order of their declaration, so clock, random and dialogs must stay
// declared before the window that uses them.
Game::Game(std::uint64_t seed) : random(clock, seed), window({clock, random, dialogs})
{
    window.present();
}

void Game::begin()
{
    click(window.btnBegin);
}

void Game::answerRight()
{
    answer(window, true);
}

void Game::answerWrong()
{
    answer(window, false);
}

void Game::pick(int slot)
{
    click(window.Image1.at(slot));
}

void Game::pickTarget()
{
    pick(targetSlot());
}

void Game::playPerfectly()
{
    // Without the check for failure, a move that cannot be made would repeat forever, as the game
    // would never end.
    while (state.GameRunning && !QTest::currentTestFailed()) {
        answerRight();
        pickTarget();
    }
}

void Game::choose(OptionButton* frmQuorel4::*option)
{
    // The menu entry has to leave the window loaded, because the next step uses the pointer
    // unchecked.
    if (!window.optionsWindow.loaded())
        window.mnuGameLength->trigger();
    click(window.optionsWindow.loaded()->*option);
}

int Game::targetSlot() const
{
    // Tags count symbols from 0 and board codes from 1, so tag 4 is found in the slot with code 5.
    return firstSlot([this](int slot) { return state.Board[slot] == window.Image2->Tag.toInt() + 1; });
}

int Game::emptySlot() const
{
    return firstSlot([this](int slot) { return state.Board[slot] == SlotEmpty; });
}

int Game::slotOfAnotherSymbol() const
{
    return firstSlot([this](int slot) { return state.Board[slot] > 0 && slot != targetSlot(); });
}

void TestInFolder::initTestCase()
{
    applyTheme();
}

void TestInFolder::init()
{
    // This comes first because it changes the current folder, where the relative path below is
    // then written.
    folder.emplace();
    writeFile("quorel.qtn", quiz(30));
}

void TestInFolder::cleanup()
{
    folder.reset();
}
