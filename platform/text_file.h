#pragma once

#include "platform/disk_file.h"

#include <QFile>
#include <QStringList>

#include <optional>

/// Reads a text file line by line. CR LF, LF and CR each end a line. A line is UTF-8 where it is valid as that, and
/// code page 1252 otherwise.
class LineReader {
public:
    explicit LineReader(const QString& path);

    /// The next line without its line end, or nothing at the end of the file and after a failure.
    std::optional<QString> next();

    /// Whether the file could not be opened, or a line of it could not be read.
    bool failed() const { return failure; }

    qint64 sizeInBytes() const { return file.size(); }

private:
    QFile file;
    bool failure;
};

/// Replaces a file, in one step, with these lines in UTF-8, each ended by CR LF.
SaveResult saveLines(const QString& path, const QStringList& lines);
