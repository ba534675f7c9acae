#pragma once

#include "game/state.h"
#include "platform/form.h"

/// The Options window. A click changes the setting at once; OK only closes it.
class frmQuorel4 : public Form {
    Q_OBJECT

public:
    frmQuorel4(QWidget* owner, modquorel& state, QWidget& quizFrame);

    /// Each selects the button that stands for a value, as a click would.
    void selectTurns(int turns);
    void selectLength(int seconds);

    OptionButton* Option1 = nullptr;
    OptionButton* Option2 = nullptr;
    OptionButton* Option3 = nullptr;
    OptionButton* Option4 = nullptr;
    OptionButton* Option5 = nullptr;
    OptionButton* Option6 = nullptr;
    OptionButton* Option7 = nullptr;
    Button* Command1 = nullptr; ///< OK.

private:
    /// The buttons of one frame, by the value that each stands for.
    using Choices = QMap<int, OptionButton*>;

    void connectChoices(const Choices& choices, std::int16_t& setting);
    void Form_Load(const modquorel& state, QWidget& quizFrame);
    void Command1_Click();

    Choices turnChoices;
    Choices lengthChoices;
};
