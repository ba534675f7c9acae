/*
 * Builds the window in which the player sets the number of turns and the length of a game. The
 * constructor creates the two groups of options and the OK button, connects their clicks and then
 * runs `Form_Load`. The click handlers write straight to the state shared with the main window, so
 * nothing is left to be done on closing.
 */
#include "game/windows/options_window.h"

frmQuorel4::frmQuorel4(QWidget* owner, modquorel& state, QWidget& quizFrame)
    : Form(owner, {.clientArea = {0, 0, 4575, 2580}, .back = {192, 192, 192}}), state(state)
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

    // Connected only once every button exists. The clicks that `PresetOptions` makes from code
    // arrive here like the player's own.
    connect(Option1, &OptionButton::clicked, this, &frmQuorel4::Option1_Click);
    connect(Option2, &OptionButton::clicked, this, &frmQuorel4::Option2_Click);
    connect(Option3, &OptionButton::clicked, this, &frmQuorel4::Option3_Click);
    connect(Option4, &OptionButton::clicked, this, &frmQuorel4::Option4_Click);
    connect(Option5, &OptionButton::clicked, this, &frmQuorel4::Option5_Click);
    connect(Option6, &OptionButton::clicked, this, &frmQuorel4::Option6_Click);
    connect(Option7, &OptionButton::clicked, this, &frmQuorel4::Option7_Click);
    connect(Command1, &Button::clicked, this, &frmQuorel4::Command1_Click);
    Form_Load(quizFrame);
}

// Runs once, at the end of construction, and not each time the window is presented. The quiz frame
// is thus hidden here only when the window is first built.
void frmQuorel4::Form_Load(QWidget& quizFrame)
{
    setCaption(state.ProgramTitle + "--Options");
    quizFrame.hide();
}

void frmQuorel4::Command1_Click()
{
    // There is nothing to save or undo, so closing the window in another way keeps the same
    // settings.
    close();
}
