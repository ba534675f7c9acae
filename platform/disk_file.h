#pragma once

#include <QString>

class QFile;

/// What came of writing a file.
struct [[nodiscard]] SaveResult {
    bool saved = true;
    QString reason; ///< Why not, in words for the player.

    static SaveResult failure(const QString& reason) { return {false, reason}; }
};

/// Opens a regular file for reading. A folder, a device or a pipe, which could block for ever, is refused.
bool openRegularFile(QFile& file, const QString& path);

bool fileExists(const QString& path);

/// Creates an empty file, unless something of that name exists.
void createFileIfMissing(const QString& path);

/// Gives a file its new content in one step: a save that fails or is interrupted leaves the old file whole.
SaveResult replaceFile(const QString& path, const QByteArray& content);

/// Replaces `target`, in one step, with a copy of `source`.
SaveResult copyFile(const QString& source, const QString& target);
