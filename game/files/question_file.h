#pragma once

#include "game/rules/question_pool.h"

/// Reads up to a hundred groups of five lines into the table: a question, its correct answer and three wrong ones.
/// Says whether the file could be read; if not, `QuestionCount` stays as it was.
bool readQuestionFile(const QString& path, QuestionTable& table);
