#pragma once

#include "game/files/high_score_file.h"
#include "game/state.h"
#include "game/windows/about_window.h"
#include "game/windows/file_chooser_window.h"
#include "game/windows/high_scores_window.h"
#include "game/windows/options_window.h"
#include "game/windows/picture_store.h"
#include "picture_list_editor/picture_locator_window.h"
#include "platform/common_dialog.h"
#include "platform/services.h"

/// The main window, where every game is played. Its definitions are split by topic over `main_window*.cpp`.
///
/// A handler that waits keeps the event loop running, so any other handler can run inside its wait: see `gameOutlasts`.
class frmQuorel1 : public Form {
    Q_OBJECT

public:
    explicit frmQuorel1(Services services);

    void LoadData();
    void DisplayQuestion();

    modquorel state;
    frmQuorel3 store;

    // The top bar.
    Frame* Frame1 = nullptr;
    Button* btnBegin = nullptr;
    Button* Command1 = nullptr; ///< Exit.
    Label* lblMessage = nullptr;
    Label* lblmin = nullptr;
    Label* lblsec = nullptr;
    Label* lblTurnsLeft = nullptr;
    Label* lblScore = nullptr;
    Label* lblBonus = nullptr;

    // The board and what lies beside it.
    std::array<Image*, SlotCount> Image1{};
    Image* Image2 = nullptr;    ///< The bonus target, or a slot enlarged.
    Image* Image3 = nullptr;    ///< Holds the empty-slot picture; never shown.
    Image* Image4 = nullptr;    ///< The title picture.
    Button* Command2 = nullptr; ///< Names the bonus; does nothing.

    // The quiz frame.
    Frame* Frame2 = nullptr;
    Label* lblQuestion = nullptr;
    OneBased<Button*, AnswersPerQuestion> btnAnswer;

    // The horn chooser and the symbol-set chooser.
    Frame* Frame3 = nullptr;
    std::array<OptionButton*, HornCount> optTambe{};
    std::array<Image*, HornCount> imgTambe{};
    Frame* frmSymbols = nullptr;
    OptionButton* optFood = nullptr;
    OptionButton* optSymbols = nullptr;

    // The menu commands.
    QAction* mnuBegin = nullptr;
    QAction* mnuQuiz = nullptr;
    QAction* mnuTreasures = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuGameLength = nullptr;
    QAction* mnuNewPictures = nullptr;
    QAction* mnuSymbols = nullptr;
    QAction* mnuTamberlin = nullptr;
    QAction* mnuScores = nullptr;
    QAction* mnuWendleHelp = nullptr;
    QAction* mnuAbout = nullptr;

    OnDemand<frmQuorel2> pictureLocator;
    OnDemand<frmQuorel4> optionsWindow;
    OnDemand<frmQuorel5> fileChooser;
    OnDemand<frmQuorel6> highScoresWindow;
    OnDemand<frmAboutQuorel> aboutBox;

signals:
    /// The player has left. Every handler that is waiting returns at once and does nothing more.
    void programEnded();

private:
    // main_window.cpp: start-up, waiting and shut-down
    void Form_Load();
    void ReadSettings();
    void LoadSymbolPictures();
    void WaitSeconds(std::int16_t seconds);
    [[nodiscard]] bool gameOutlasts(const std::function<void()>& wait);
    void focusNextMove();
    void ExitProgram();

    // main_window_design.cpp
    void designBoard();
    void designTopBar();
    void designQuizFrame();
    void designChoosers();
    void designMenus();
    void designTabOrder();
    void connectHandlers();

    // main_window_deal.cpp
    void btnBegin_Click();
    void mnuBegin_Click();
    void StartGame();
    void prepareBoard();
    void showBoardToMemorise();
    void beginPlay();
    void showSymbol(Image* image, int symbol);

    // main_window_questions.cpp
    void DrawQuestion();
    void btnAnswer_Click(int Index);
    void rewardFirstTry();
    void correctWrongAnswer();
    void putQuestionAway();

    // main_window_picks.cpp
    void Image1_Click(int Index);
    void form_KeyPress(QChar KeyAscii);
    void PickSlot(int slot);
    [[nodiscard]] bool pickEmptySlot(int slot);
    [[nodiscard]] bool pickSymbol(int slot);
    void OfferBonus();
    void setBonusVisible(bool visible);
    void addToScore(std::int32_t points);

    // main_window_clock.cpp
    void Timer1_Timer();
    void endGameByPlay();
    void EndGame();
    void settleGame();

    // main_window_high_scores.cpp
    void ReadHighScores();
    void WriteHighScores();
    void EnterHighScore();
    void mnuScores_Click();

    // main_window_menus.cpp
    void mnuQuiz_Click();
    void mnuTreasures_Click();
    void openFileChooser(ChooserModes mode, const QString& captionSuffix);
    void mnuGameLength_Click();
    void PresetOptions();
    void mnuNewPictures_Click();
    void mnuSymbols_Click();
    void optFood_Click();
    void optSymbols_Click();
    void mnuTamberlin_Click();
    void optTambe_Click(int index);
    void closeChooser(Frame* chooser);
    void mnuWendleHelp_Click();
    void mnuAbout_Click();
    void mnuExit_Click();
    void Command1_Click();

    Clock& clock;
    Random& random;
    Dialogs& dialogs;
    Timer Timer1;
    CommonDialog CommonDialog1;
    HighScoreSource highScoreSource;

    unsigned gameEpoch = 0; ///< Moves on whenever a game begins or ends.
    bool pickUnderWay = false;
    bool exiting = false;
};
