#pragma once

#include "game/windows/main_window.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/simulated_clock.h"

#include <QTest>

/// A question file in which every question's correct answer is "right".
QByteArray quiz(int questionCount, const QByteArray& topic = "Question");

/// A mouse click, which fails the test if the player could not have made it.
void click(QWidget* control);

/// Clicks, or double-clicks, the entry of a list that has this text.
void clickEntry(QListWidget* list, const QString& text);
void openEntry(QListWidget* list, const QString& text);

/// A key press as the window system delivers it, through access keys and the focus.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

QColor colourOf(const Picture& picture);

/// Unlike `->`, this does not load the window that it looks at.
template <class Window>
bool isOnShow(const OnDemand<Window>& window)
{
    return window.loaded() && window.loaded()->isVisible();
}

/// The real main window on a simulated clock, started in the current folder, and the moves a player makes in it.
struct Game {
    explicit Game(std::uint64_t seed = 1);

    /// Returns when the first question is on show.
    void begin();
    void answerRight();
    void answerWrong();

    /// Each returns when the pick is over.
    void pick(int slot);
    void pickTarget();

    /// Answers right and finds the target until the game ends.
    void playPerfectly();

    void choose(OptionButton* frmQuorel4::*option);

    int targetSlot() const;
    int emptySlot() const;
    int slotOfAnotherSymbol() const;
    bool questionOnShow() const { return window.Frame2->isVisible(); }

    SimulatedClock clock;
    Random random;
    ScriptedDialogs dialogs;
    frmQuorel1 window;
    const modquorel& state = window.state;
};

/// A test whose every case starts in a fresh folder that holds a question file.
class TestInFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::optional<ScratchFolder> folder;
};
