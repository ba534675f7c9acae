/*
 * Declares a window whose option clicks write the turns and the length of a game into the state
 * that it shares with its owner.
 */
#pragma once

#include "game/state.h"
#include "platform/form.h"

/// The Options window. A click changes the setting at once; OK only closes it.
class frmQuorel4 : public Form {
    Q_OBJECT

public:
    // `state` is kept by reference and must outlive the window, while `quizFrame` is used only
    // during construction.
    frmQuorel4(QWidget* owner, modquorel& state, QWidget& quizFrame);

    OptionButton* Option1 = nullptr;
    OptionButton* Option2 = nullptr;
    OptionButton* Option3 = nullptr;
    OptionButton* Option4 = nullptr;
    OptionButton* Option5 = nullptr;
    OptionButton* Option6 = nullptr;
    OptionButton* Option7 = nullptr;
    Button* Command1 = nullptr; ///< OK.

private:
    void Form_Load(QWidget& quizFrame);
    // `PresetOptions` in the main window lists the same values to find the matching option, so
    // change both together.
    void Option1_Click() { state.TurnsPerGame = 5; }
    void Option2_Click() { state.TurnsPerGame = 10; }
    void Option3_Click() { state.TurnsPerGame = 15; }
    // Lengths are in seconds: 180 is the option for 3 minutes.
    void Option4_Click() { state.GameLength = 60; }
    void Option5_Click() { state.GameLength = 180; }
    void Option6_Click() { state.GameLength = 300; }
    void Option7_Click() { state.GameLength = 600; }
    void Command1_Click();

    modquorel& state;
};
