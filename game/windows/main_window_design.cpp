// Where everything in the main window stands, and which handler it runs.

#include "game/windows/main_window.h"

namespace {

// Both the quiz frame and the question label use this colour, so the label does not stand out as a
// box.
constexpr QColor quizBrown{192, 64, 0};
constexpr QColor answerOrange{255, 128, 0};

constexpr Font statusFont{9.75, true};
constexpr Look statusLook{.font = statusFont};
constexpr Look messageLook{.font = {13.5, true}, .centred = true};
constexpr Look questionLook{.font = statusFont, .back = quizBrown, .centred = true};
constexpr Look answerLook{.font = statusFont, .back = answerOrange};

// clang-format off
constexpr std::array<Twips, SlotCount> slotPlaces = {{
    {105,  825, 1575, 1695}, {1800,  840, 1575, 1695}, {3465,  825, 1575, 1695}, {5145,  825, 1575, 1695}, {6825,  825, 1575, 1695},
    {120, 2640, 1575, 1695}, {1800, 2640, 1575, 1695}, {3480, 2640, 1575, 1695}, {5160, 2640, 1575, 1695}, {6840, 2640, 1575, 1695},
    {120, 4440, 1575, 1695}, {1800, 4440, 1575, 1695}, {3480, 4440, 1575, 1695}, {5160, 4440, 1575, 1695}, {6840, 4440, 1575, 1695},
    {120, 6240, 1575, 1575}, {1800, 6240, 1575, 1575}, {3480, 6240, 1575, 1575}, {5160, 6240, 1575, 1575}, {6840, 6240, 1575, 1575},
}};
// clang-format on

struct HornChoice {
    // Names both the option button, which has no caption, and the picture beside it.
    const char* name;
    // Both places are measured from the corner of the chooser frame, not of the window.
    Twips option;
    Twips image;
};

// The position in this table is the index that `optTambe_Click` stores as `HornIndex`, so a change
// of order changes which horn an option selects. The first three entries form the left column and
// the last three the right.
constexpr std::array<HornChoice, HornCount> hornChoices = {{
    {"Horn spilling the harvest", {240, 240, 255, 495}, {720, 240, 495, 615}},
    {"Horn spilling grapes", {240, 960, 255, 495}, {720, 960, 495, 615}},
    {"Horn on green", {240, 1680, 255, 495}, {720, 1680, 495, 615}},
    {"Upright horn", {1320, 240, 255, 495}, {1920, 240, 495, 615}},
    {"Heaped horn", {1320, 960, 255, 495}, {1920, 960, 495, 615}},
    {"Horn on red and blue", {1320, 1680, 255, 495}, {1920, 1680, 495, 615}},
}};

} // namespace

// Places are given as left, top, width and height. The first slot starts at 105 and is 1575 wide,
// so it ends at 1680, short of the next slot at 1800.
void frmQuorel1::designBoard()
{
    // Slots are lettered from A, so slot 0 is A and slot 19 is T. `form_KeyPress` turns a typed
    // letter back into a slot by the same rule, so the two must change together.
    for (int slot = 0; slot < SlotCount; ++slot)
        Image1[slot] = add<Image>(QString(QChar('A' + slot)), slotPlaces[slot], bordered);
    // Lies across the upper three rows of slots, which is why `prepareBoard` hides it before a
    // deal.
    Image4 = add<Image>("Title picture", Twips{120, 2160, 7095, 3975});
    // Stands just below the bonus button, which ends at 1800 + 855 = 2655, so that the caption
    // "bonus if you find:" leads on to the picture.
    Image2 = add<Image>("Enlarged picture", Twips{8640, 2760, 3015, 3495}, bordered);
    Image3 = add<Image>("Empty slot", Twips{8655, 5415, 780, 690});
    Command2 = add<Button>("BONUS", Twips{8640, 1800, 3015, 855}, Look{.back = Qt::white});

    Image4->setPicture(store.title);
    // `Image3` is the source from which the deal and the picks copy the empty-slot picture, so it
    // needs its picture although it stays hidden.
    Image3->setPicture(store.emptySlot);
    Image3->hide();
    // Hides `Image2` and `Command2` together, so both must have been created by now.
    setBonusVisible(false);
}

// The fixed captions are kept in no member and get an object name instead. The labels that change
// during play are members, because the clock, the deal and the questions write to them.
void frmQuorel1::designTopBar()
{
    Frame1 = add<Frame>("", Twips{-120, 0, 11970, 855});
    lblMessage = Frame1->add<Label>("", Twips{120, 120, 4215, 735}, messageLook);
    // Takes the same place as `lblMessage`. The button is hidden while a game is played, which
    // uncovers the messages, and `settleGame` shows it again.
    btnBegin = Frame1->add<Button>("&BEGIN NEW GAME", Twips{120, 120, 4215, 690}, Look{.font = {18, true}});
    Frame1->add<Label>("Time Left:", Twips{4440, 120, 1065, 225}, statusLook)->setObjectName("Label1");
    lblmin = Frame1->add<Label>("0", Twips{5640, 120, 255, 210}, statusLook);
    Frame1->add<Label>("min.", Twips{5880, 120, 495, 195}, statusLook)->setObjectName("Label2");
    lblsec = Frame1->add<Label>("0", Twips{6360, 120, 315, 240}, statusLook);
    Frame1->add<Label>("sec.", Twips{6600, 120, 420, 225}, statusLook)->setObjectName("Label3");
    Frame1->add<Label>("Turns Left:", Twips{4440, 480, 1095, 255}, statusLook)->setObjectName("Label7");
    lblTurnsLeft = Frame1->add<Label>("0", Twips{5640, 480, 495, 255}, statusLook);
    Frame1->add<Label>("Score:", Twips{7560, 120, 810, 240}, statusLook)->setObjectName("Label4");
    lblScore = Frame1->add<Label>("0", Twips{8400, 120, 810, 225}, statusLook);
    Frame1->add<Label>("Bonus:", Twips{7560, 480, 780, 255}, statusLook)->setObjectName("Label5");
    lblBonus = Frame1->add<Label>("0", Twips{8400, 480, 825, 210}, statusLook);
    Command1 = Frame1->add<Button>("E&xit", Twips{9360, 120, 2655, 735}, Look{.font = {24, true}});
}

// The frame covers much of the board, from 1080 to 8055 across and from 2520 to 5775 down. It
// starts hidden, and `DisplayQuestion` shows it.
void frmQuorel1::designQuizFrame()
{
    Frame2 = add<Frame>("Select the Best Answer", Twips{1080, 2520, 6975, 3255}, Look{.back = quizBrown});
    lblQuestion = Frame2->add<Label>("Question", Twips{240, 360, 6375, 495}, questionLook);
    // The answers count from 1, as `btnAnswer_Click` expects. These captions only hold the place
    // until `DisplayQuestion` writes the first answers.
    btnAnswer[1] = Frame2->add<Button>("Answer 1", Twips{240, 1080, 6375, 495}, answerLook);
    btnAnswer[2] = Frame2->add<Button>("Answer 2", Twips{240, 1560, 6375, 495}, answerLook);
    btnAnswer[3] = Frame2->add<Button>("Answer 3", Twips{240, 2040, 6375, 495}, answerLook);
    btnAnswer[4] = Frame2->add<Button>("Answer 4", Twips{240, 2520, 6375, 495}, answerLook);

    // Lets the player move the frame off the slots that it covers.
    Frame2->makeDraggable();
    Frame2->hide();
    // `putQuestionAway` hides the label apart from its frame, so `DisplayQuestion` has to show
    // both again.
    lblQuestion->hide();
}

// Both choosers open at the same corner of the window and start hidden. A menu command shows one,
// and a click on an option hides it through `closeChooser`.
void frmQuorel1::designChoosers()
{
    Frame3 = add<Frame>("Choose Tamberlin", Twips{1080, 120, 2895, 2535});
    for (int i = 0; i < HornCount; ++i) {
        optTambe[i] = Frame3->add<OptionButton>("", hornChoices[i].option);
        // The button has no caption because the picture beside it shows the choice. The accessible
        // name tells a screen reader which horn it is.
        optTambe[i]->setAccessibleName(hornChoices[i].name);
        imgTambe[i] = Frame3->add<Image>(hornChoices[i].name, hornChoices[i].image);
    }
    Frame3->hide();

    frmSymbols = add<Frame>("Change Symbols", Twips{1080, 120, 2295, 1095});
    optFood = frmSymbols->add<OptionButton>("Food Symbols", Twips{120, 240, 3495, 375});
    optSymbols = frmSymbols->add<OptionButton>("Other Symbols", Twips{120, 600, 2535, 375});
    frmSymbols->hide();
}

// Each `addAction` also connects its handler, so `connectHandlers` leaves the menu commands out.
// An ampersand marks the letter that works as the keyboard shortcut within its menu.
void frmQuorel1::designMenus()
{
    QMenu* mnuFiles = menuBar()->addMenu("&Files");
    mnuBegin = mnuFiles->addAction("&Begin New Game", this, &frmQuorel1::mnuBegin_Click);
    mnuQuiz = mnuFiles->addAction("New &Questions", this, &frmQuorel1::mnuQuiz_Click);
    mnuTreasures = mnuFiles->addAction("New &Symbols", this, &frmQuorel1::mnuTreasures_Click);
    mnuExit = mnuFiles->addAction("E&xit", this, &frmQuorel1::mnuExit_Click);

    QMenu* mnuOptions = menuBar()->addMenu("&Options");
    mnuGameLength = mnuOptions->addAction("&Game Length", this, &frmQuorel1::mnuGameLength_Click);
    mnuNewPictures = mnuOptions->addAction("Select New &Pictures", this, &frmQuorel1::mnuNewPictures_Click);
    mnuSymbols = mnuOptions->addAction("Change &Symbols", this, &frmQuorel1::mnuSymbols_Click);
    mnuTamberlin = mnuOptions->addAction("Change &Tamberlin", this, &frmQuorel1::mnuTamberlin_Click);

    // Added to the menu bar itself, so one click runs it without opening a menu.
    mnuScores = menuBar()->addAction("&High Scores", this, &frmQuorel1::mnuScores_Click);

    QMenu* mnuHelp = menuBar()->addMenu("&Help");
    mnuWendleHelp = mnuHelp->addAction("&Help", this, &frmQuorel1::mnuWendleHelp_Click);
    mnuAbout = mnuHelp->addAction("&About", this, &frmQuorel1::mnuAbout_Click);
}

// Needs every widget named here to exist, so it must run after the top bar, the quiz frame, the
// choosers and the board are designed.
void frmQuorel1::designTabOrder()
{
    // Runs from the begin button through the four answers to Exit, then through the choosers. The
    // slots are left out, as they are picked with the mouse or by letter.
    setTabOrder({btnBegin, btnAnswer[1], btnAnswer[2], btnAnswer[3], btnAnswer[4], Command1, optFood, optSymbols,
                 Command2, optTambe[0], optTambe[1], optTambe[2], optTambe[3], optTambe[4], optTambe[5]});
}

// Connects signals to widgets that the other design methods create, so it must come after them.
void frmQuorel1::connectHandlers()
{
    connect(btnBegin, &Button::clicked, this, &frmQuorel1::btnBegin_Click);
    connect(Command1, &Button::clicked, this, &frmQuorel1::Command1_Click);
    connect(optFood, &OptionButton::clicked, this, &frmQuorel1::optFood_Click);
    connect(optSymbols, &OptionButton::clicked, this, &frmQuorel1::optSymbols_Click);
    connect(&Timer1, &Timer::ticked, this, &frmQuorel1::Timer1_Timer);
    connect(this, &Form::characterTyped, this, &frmQuorel1::form_KeyPress);
    // Closing the window takes the same way out as the Exit button and the Exit command.
    connect(this, &Form::closed, this, &frmQuorel1::ExitProgram);
    // Answers count from 1, slots and horns from 0. Each lambda copies `i`, since the loop
    // variable is gone by the time of a click.
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        connect(btnAnswer[i], &Button::clicked, this, [this, i] { btnAnswer_Click(i); });
    for (int i = 0; i < SlotCount; ++i)
        connect(Image1[i], &Image::clicked, this, [this, i] { Image1_Click(i); });
    for (int i = 0; i < HornCount; ++i)
        connect(optTambe[i], &OptionButton::clicked, this, [this, i] { optTambe_Click(i); });
}
