/*
 * Reads and writes a high score list as pairs of lines, and remembers the path and whether the
 * last reading failed. Writing depends on that memory: a file that was only partly understood is
 * copied before it is replaced. Reading again goes through the same path and renews the memory.
 */
#include "game/files/high_score_file.h"

#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

/// Says whether the reading ended without an error.
bool readEntries(const QString& path, HighScoreList& list)
{
    LineReader reader(path);
    for (int position = 0; position < HighScoreCount; ++position) {
        const auto name = reader.next();
        // A file that ends here is no error; the remaining entries stay unfilled.
        if (!name)
            break;
        list.HighScoreNames[position] = *name;

        const auto number = leadingNumber(reader.next().value_or(QString()));
        const auto score = number ? toInt16(*number) : std::nullopt;
        if (!score)
            return false;
        list.HighScores[position] = *score;
    }
    return !reader.failed();
}

} // namespace

HighScoreList HighScoreSource::read(const QString& file)
{
    source = file;
    createFileIfMissing(source);
    HighScoreList list;
    readFailed = !readEntries(source, list);
    return list;
}

std::optional<HighScoreList> HighScoreSource::readAgain()
{
    const HighScoreList list = read(source);
    return readFailed ? std::nullopt : std::optional(list);
}

SaveResult HighScoreSource::write(const HighScoreList& list)
{
    if (readFailed && fileExists(source)) {
        const QString backup = source + ".bak";
        if (const SaveResult copy = copyFile(source, backup); !copy.saved)
            return SaveResult::failure("It could not be read in full, nor first be copied to " + backup + ": "
                                       + copy.reason);
    }
    // The backup exists by now. Clearing the flag keeps a later write from replacing it with the
    // rewritten file.
    readFailed = false;

    QStringList lines;
    for (int position = 0; position < HighScoreCount; ++position)
        lines << list.HighScoreNames[position] << withSignPlace(list.HighScores[position]) + ' ';
    return saveLines(source, lines);
}

QString highScoreNameFor(const QString& questionFileName)
{
    // Cuts at the first dot: "a.b.qtn" gives "a.scr". A name that begins with a dot is kept whole,
    // so ".qtn" gives ".qtn.scr".
    const qsizetype dot = questionFileName.indexOf('.');
    return (dot > 0 ? questionFileName.left(dot) : questionFileName) + ".scr";
}
