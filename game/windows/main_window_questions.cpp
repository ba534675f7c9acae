// Asking questions and judging answers.

#include "game/windows/main_window.h"

#include "game/rules/scoring.h"

void frmQuorel1::DrawQuestion()
{
    // Comes back empty when there is nothing to ask, and the game then ends with neither a time
    // bonus nor a high score.
    const std::optional<Question> question = takeQuestion(state.questions, random);
    if (!question) {
        state.TimeBonus = 0;
        state.EndedByPlay = false;
        // Settled before the message opens, so that the clock cannot end the game again while the
        // message waits. The bonus has to be zero by now, because `settleGame` adds it.
        settleGame();
        dialogs.showMessage(this, "No Questions",
                            "The question file \"" + state.QuestionFile + "\" is missing or has no question to ask.\n"
                                + "Choose another with New Questions in the Files menu.");
        return;
    }

    // Kept in `state` so that `DisplayQuestion` can offer the same question again after a wrong
    // answer or a click on a slot.
    state.CurrentQuestion = question->text;
    state.CurrentAnswers = question->answers;
    state.FreshQuestion = true;
    DisplayQuestion();
}

/// Shows the current question with its answers in a new order, or ends the game if its turns are used up.
void frmQuorel1::DisplayQuestion()
{
    // Exit stays disabled while a question is open. `putQuestionAway` and `settleGame` enable it
    // again.
    Command1->setEnabled(false);
    // Turns are counted when answered, so the last one can still earn its pick. In a game of 5,
    // the question drawn after that pick finds 5 turns used and ends the game instead of
    // appearing.
    if (state.TurnsUsed >= state.TurnsPerGame) {
        endGameByPlay();
        return;
    }

    const AnswerLines offered = shuffled(state.CurrentAnswers, random);
    lblQuestion->setCaption('\r' + state.CurrentQuestion);
    lblQuestion->show();
    Frame2->show();
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        // A question may have fewer answers than buttons. After the shuffle a blank can fall on
        // any button, which is then hidden.
        if (!offered[i].isEmpty())
            btnAnswer[i]->setCaption(offered[i]);
        btnAnswer[i]->setVisible(!offered[i].isEmpty());
    }
    // The first answer in the unshuffled list is the right one. It is kept as text because its
    // button changes with each shuffle.
    state.CorrectAnswer = state.CurrentAnswers[1];
    lblMessage->setCaption("Select the best answer.");
    focusNextMove();
}

void frmQuorel1::btnAnswer_Click(int Index)
{
    KeyPreview = true;
    // A click on a slot during a pick brings back the question that earned it. That one has had its answer.
    if (pickUnderWay) {
        putQuestionAway();
        lblMessage->clear();
        return;
    }

    // Only the first try at a question uses a turn and can earn a pick. `correctWrongAnswer`
    // clears the mark, so a right answer after that just leads on to the next question.
    const bool firstTry = state.FreshQuestion;
    if (firstTry)
        ++state.TurnsUsed;

    // Judged by caption, so a second answer with the same text would count as right too.
    if (btnAnswer[Index]->Caption() != state.CorrectAnswer) {
        correctWrongAnswer();
        return;
    }

    putQuestionAway();
    if (firstTry)
        rewardFirstTry();
    else
        DrawQuestion();
}

void frmQuorel1::rewardFirstTry()
{
    ++state.FirstTryRight;
    addToScore(answerScore(state.TurnsPerGame));
    state.PickAllowed = true;
    lblMessage->setCaption("Select a tamberlin.");
    // Needs `TurnsUsed` already raised, since the size of the bonus depends on it.
    OfferBonus();
}

void frmQuorel1::correctWrongAnswer()
{
    const auto tell = [this] {
        dialogs.showMessage(lblQuestion, "WRONG!  The correct answer is:", state.CorrectAnswer);
    };
    // The clock runs on while the message is open. If the game ends meanwhile, its question must
    // not come back.
    if (!gameOutlasts(tell))
        return;
    state.PickAllowed = false;
    state.FreshQuestion = false;
    putQuestionAway();
    // Offers the same question in a new order, or ends the game if that was the last turn.
    DisplayQuestion();
}

void frmQuorel1::putQuestionAway()
{
    Frame2->hide();
    for (Button* answer : btnAnswer)
        answer->hide();
    lblQuestion->hide();
    Command1->setEnabled(true);
}
