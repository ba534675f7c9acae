/*
 * Fills the question table from a text file in groups of five lines, and sets the count only once
 * the reading has ended without an error.
 */
#include "game/files/question_file.h"

#include "platform/text_file.h"

namespace {
constexpr qint64 shortestFile = 2;
constexpr std::int16_t tooShort = -1;
} // namespace

bool readQuestionFile(const QString& path, QuestionTable& table)
{
    LineReader reader(path);
    if (!reader.failed() && reader.sizeInBytes() < shortestFile) {
        table.QuestionCount = tooShort;
        return true;
    }

    std::int16_t count = 0;
    while (count < MostQuestions) {
        const auto question = reader.next();
        if (!question)
            break;
        table.Questions[++count] = *question;
        // A file that ends within a group leaves its remaining answers empty, which also clears
        // those of an earlier file.
        for (QString& answer : table.Answers[count])
            answer = reader.next().value_or(QString());
    }

    if (!reader.failed())
        table.QuestionCount = count;
    return !reader.failed();
}
