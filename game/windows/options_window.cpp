#include "game/windows/options_window.h"

frmQuorel4::frmQuorel4(QWidget* owner, modquorel& state, QWidget& quizFrame)
    : Form(owner, {.clientArea = {0, 0, 4575, 2580}, .back = {192, 192, 192}})
{
    auto* Frame1 = add<Frame>("Number of Horns of Plenty", Twips{120, 120, 2175, 1815});
    Option1 = Frame1->add<OptionButton>(" 5 Horns of Plenty", Twips{240, 360, 1575, 255});
    Option2 = Frame1->add<OptionButton>("10 Horns of Plenty", Twips{240, 840, 1725, 255});
    Option3 = Frame1->add<OptionButton>("15 Horns of Plenty", Twips{240, 1305, 1665, 255});
    auto* Frame2 = add<Frame>("Length of Game", Twips{2520, 120, 1935, 1815});
    Option4 = Frame2->add<OptionButton>(" 1 minute", Twips{120, 360, 1575, 255});
    Option5 = Frame2->add<OptionButton>(" 3 minutes", Twips{120, 720, 1455, 255});
    Option6 = Frame2->add<OptionButton>(" 5 minutes", Twips{120, 1080, 1575, 255});
    Option7 = Frame2->add<OptionButton>("10 minutes", Twips{120, 1440, 1455, 255});
    Command1 = add<Button>("OK", Twips{1680, 2040, 1095, 375});
    Command1->setFocus();

    turnChoices = {{5, Option1}, {10, Option2}, {15, Option3}};
    lengthChoices = {{60, Option4}, {180, Option5}, {300, Option6}, {600, Option7}};
    connectChoices(turnChoices, state.TurnsPerGame);
    connectChoices(lengthChoices, state.GameLength);
    connect(Command1, &Button::clicked, this, &frmQuorel4::Command1_Click);
    Form_Load(state, quizFrame);
}

void frmQuorel4::connectChoices(const Choices& choices, std::int16_t& setting)
{
    for (auto choice = choices.begin(); choice != choices.end(); ++choice) {
        const auto value = static_cast<std::int16_t>(choice.key());
        connect(choice.value(), &OptionButton::clicked, this, [&setting, value] { setting = value; });
    }
}

void frmQuorel4::Form_Load(const modquorel& state, QWidget& quizFrame)
{
    setCaption(state.ProgramTitle + "--Options");
    quizFrame.hide();
}

void frmQuorel4::selectTurns(int turns)
{
    if (OptionButton* option = turnChoices.value(turns))
        option->click();
}

void frmQuorel4::selectLength(int seconds)
{
    if (OptionButton* option = lengthChoices.value(seconds))
        option->click();
}

void frmQuorel4::Command1_Click()
{
    close();
}
