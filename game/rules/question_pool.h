#pragma once

#include "platform/one_based.h"

#include <QString>

#include <cstdint>
#include <optional>

class Random;

inline constexpr int MostQuestions = 100;
inline constexpr int AnswersPerQuestion = 4;

/// In a file and in the table, the first is the correct one. An empty one is not offered.
using AnswerLines = OneBased<QString, AnswersPerQuestion>;

struct QuestionTable {
    OneBased<QString, MostQuestions> Questions;
    OneBased<AnswerLines, MostQuestions> Answers;
    std::int16_t QuestionCount = 0; ///< -1 after reading a file too short to hold a question.
    std::int16_t QuestionsLeft = 0; ///< The pool: the questions up to this one have not been drawn in this cycle.
};

struct Question {
    QString text;
    AnswerLines answers;
};

/// Takes a question from the pool at random, and returns them all to it once none is left to ask. A text of fewer than
/// five characters is never asked; a table that holds no other gives nothing.
std::optional<Question> takeQuestion(QuestionTable& table, Random& random);

/// The answers in random order. Empty ones at the end keep their places.
AnswerLines shuffled(AnswerLines answers, Random& random);
