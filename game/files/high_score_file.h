#pragma once

#include "game/rules/high_scores.h"
#include "platform/disk_file.h"

/// The file that a high score list was read from, and so the one that it is written back to: fifteen pairs of a name
/// line and a score line.
class HighScoreSource {
public:
    /// Creates the file if it is missing. An error ends the reading and leaves the remaining entries unfilled.
    HighScoreList read(const QString& file);

    /// What the same file holds now; nothing if it cannot be read to its end.
    std::optional<HighScoreList> readAgain();

    /// A file that could not be read to its end is first copied to its name plus ".bak".
    SaveResult write(const HighScoreList& list);

    const QString& path() const { return source; }

private:
    QString source;
    bool readFailed = false;
};

/// The name of the high-score file that goes with a question file. Neither name has a folder.
QString highScoreNameFor(const QString& questionFileName);
