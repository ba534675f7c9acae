/*
 * Draws questions without repeats by keeping the undrawn ones at the front of the table. A drawn
 * question is swapped to the end of that part, which then shrinks by one; once it is used up, it
 * grows back to the whole table. Answers are shuffled separately, on a copy, so the table keeps
 * the correct one first.
 */
#include "game/rules/question_pool.h"

#include "platform/random.h"

#include <QList>

#include <algorithm>

namespace {

constexpr qsizetype shortestQuestion = 5;

bool canBeAsked(const QString& text)
{
    // A character can take two units of a QString.
    return text.left(2 * shortestQuestion).toUcs4().size() >= shortestQuestion;
}

bool poolHasQuestion(const QuestionTable& table)
{
    const auto first = table.Questions.begin();
    return table.QuestionsLeft > 0 && std::any_of(first, first + table.QuestionsLeft, canBeAsked);
}

int freshDraw(Random& random, int highest)
{
    random.reseed();
    return random.draw(highest);
}

} // namespace

std::optional<Question> takeQuestion(QuestionTable& table, Random& random)
{
    // A shorter file may have been read since the cycle began.
    if (table.QuestionsLeft > table.QuestionCount || !poolHasQuestion(table))
        table.QuestionsLeft = table.QuestionCount;
    // Also guarantees that the loop below meets a question that can be asked.
    if (!poolHasQuestion(table))
        return std::nullopt;

    const int last = table.QuestionsLeft;
    do {
        const int DrawnIndex = freshDraw(random, last);
        // Texts and answers are swapped alike, so that each question keeps its own answers.
        std::swap(table.Questions[DrawnIndex], table.Questions[last]);
        std::swap(table.Answers[DrawnIndex], table.Answers[last]);
    } while (!canBeAsked(table.Questions[last]));

    if (--table.QuestionsLeft < 1)
        table.QuestionsLeft = table.QuestionCount;
    return Question{table.Questions[last], table.Answers[last]};
}

AnswerLines shuffled(AnswerLines answers, Random& random)
{
    int lastFilled = AnswersPerQuestion;
    // The test for 0 comes first, because the places count from 1.
    while (lastFilled > 0 && answers[lastFilled].isEmpty())
        --lastFilled;
    for (int place = lastFilled; place >= 1; --place)
        std::swap(answers[freshDraw(random, place)], answers[place]);
    return answers;
}
