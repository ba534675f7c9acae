// Start-up, waiting and shut-down.

#include "game/windows/main_window.h"

#include "game/files/question_file.h"
#include "game/files/settings_file.h"
#include "game/files/symbol_list_file.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {
constexpr int tickMilliseconds = 1000;
}

frmQuorel1::frmQuorel1(Services services)
    : Form(nullptr, {.clientArea = {0, 0, 11880, 8310}, .position = StartUpPosition::SystemDefault, .back = Qt::white}),
      pictureLocator([this] { return new frmQuorel2(this, state.ProgramTitle, dialogs); }),
      optionsWindow([this] { return new frmQuorel4(this, state, *Frame2); }),
      fileChooser([this] { return new frmQuorel5(this, state); }),
      highScoresWindow([this] { return new frmQuorel6(this, state); }),
      aboutBox([this] { return new frmAboutQuorel(this, state.ProgramTitle, store.title); }),
      clock(services.clock),
      random(services.random),
      dialogs(services.dialogs),
      Timer1(clock),
      CommonDialog1(this, dialogs)
{
    // The secondary windows and the dialogs take their icon from this one.
    setWindowIcon(store.icon.toIcon());
    designBoard();
    designTopBar();
    designQuizFrame();
    designChoosers();
    designMenus();
    designTabOrder();
    connectHandlers();
    Form_Load();
}

void frmQuorel1::Form_Load()
{
    for (Image* slot : Image1)
        slot->hide();
    for (int i = 0; i < HornCount; ++i)
        imgTambe[i]->setPicture(store.tambe[i]);
    optFood->click();
    optTambe[0]->click();

    ReadSettings();
    LoadData();
    ReadHighScores();

    state.ProgramTitle = "Marrowfeast Tamberlin by T. Welbrand";
    setCaption(state.ProgramTitle);
    focusNextMove();
    Timer1.start(tickMilliseconds);
}

void frmQuorel1::ReadSettings()
{
    const Settings settings = readSettingsFile("quorel.ini");
    state.QuestionFile = settings.QuestionFile.value_or(state.QuestionFile);
    state.PictureListFile = settings.PictureListFile.value_or(state.PictureListFile);
    state.HornIndex = settings.HornIndex.value_or(state.HornIndex);
    if (settings.SymbolBase)
        (settings.SymbolBase == FoodSymbols ? optFood : optSymbols)->click();
    if (settings.readToEnd && !state.PictureListFile.isEmpty())
        LoadSymbolPictures();
}

void frmQuorel1::LoadData()
{
    // A file that cannot be read leaves the questions of the one before in use. The player hears of it only when
    // there are none.
    readQuestionFile(state.QuestionFile, state.questions);
}

void frmQuorel1::LoadSymbolPictures()
{
    setMousePointer(MousePointer::Hourglass);
    int place = OtherSymbols;
    for (const QString& path : readSymbolPaths(state.PictureListFile)) {
        const auto picture = Picture::load(path, Image2->size());
        if (!picture)
            break;
        store.Image1[place++].Picture = *picture;
    }
    setMousePointer(MousePointer::Default);
}

/// Waits until a whole second of the clock: up to half a second more or less than `seconds`.
void frmQuorel1::WaitSeconds(std::int16_t seconds)
{
    const double end = roundToEven(clock.now()) + std::max<int>(seconds, 1);
    while (!exiting && clock.now() < end)
        clock.yieldUntil(end);
}

/// Runs a wait and says whether things stand with the game as they did before it. If not, the game has ended or a new
/// one has replaced it, and the handler that waited must do nothing more.
bool frmQuorel1::gameOutlasts(const std::function<void()>& wait)
{
    const unsigned before = gameEpoch;
    wait();
    return !exiting && gameEpoch == before;
}

/// Puts the focus on the first answer of the question on show, or else on Begin.
void frmQuorel1::focusNextMove()
{
    for (Button* button : {btnAnswer[1], btnAnswer[2], btnAnswer[3], btnAnswer[4], btnBegin}) {
        if (button->isVisibleTo(this)) {
            button->setFocus();
            return;
        }
    }
}

void frmQuorel1::ExitProgram()
{
    if (std::exchange(exiting, true))
        return;
    // Clicks, keys and ticks that are already on their way find nothing to do.
    state.GameRunning = false;
    setEnabled(false);

    optionsWindow.unload();
    fileChooser.unload();
    highScoresWindow.unload();
    aboutBox.unload();
    MinimizeForm(*this);
    emit programEnded();
}
