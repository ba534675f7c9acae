#pragma once

#include "game/rules/board.h"
#include "game/rules/high_scores.h"
#include "game/rules/question_pool.h"

#include <QString>

#include <cstdint>

class QWidget;

/// What a selection in the file chooser stands for.
enum ChooserModes : std::int16_t { ChooserNone, ChooserQuestionFile, ChooserPictureList };

/// The program-wide state. The main window owns it; the secondary windows read and write it directly.
struct modquorel {
    QString ProgramTitle;

    // Files. A name without a folder lies in the current one.
    QString QuestionFile = "quorel.qtn";
    QString HighScoreFile = "quorel.scr";
    QString PictureListFile;
    ChooserModes ChooserMode = ChooserNone;
    bool ReloadFiles = false;        ///< The next deal reads the question file and the high-score file again.
    bool PictureListPending = false; ///< The next deal loads `PictureListFile`.

    // The look of the board.
    std::int16_t HornIndex = 0; ///< The settings file can set it to any number.
    std::int16_t SymbolBase = FoodSymbols;

    // The player's options.
    std::int16_t TurnsPerGame = 10;
    std::int16_t GameLength = 180; ///< In seconds.

    // The game in play.
    BoardCodes Board{};
    std::int16_t TurnsUsed = 0;
    std::int16_t FirstTryRight = 0;
    std::int32_t EndTime = 0; ///< What the clock will read when the time is up.
    std::int16_t SecondsLeft = 0;
    std::int32_t Score = 0;
    std::int32_t TimeBonus = 0;  ///< What the seconds left were worth at the last tick.
    std::int32_t BonusValue = 0; ///< What finding the bonus target is worth.
    bool GameRunning = false;    ///< From the end of the deal to the end of the game.
    bool PickAllowed = false;
    bool FreshQuestion = false; ///< The next answer uses a turn and can score.
    bool EndedByPlay = false;   ///< The game that is ending gets the high-score check.

    // The questions, and the one on show.
    QuestionTable questions;
    QString CurrentQuestion;
    AnswerLines CurrentAnswers;
    QString CorrectAnswer;

    HighScoreList highScores;
};

void MinimizeForm(QWidget& window);
