#pragma once

#include <QStringList>

struct PictureListLines {
    QStringList paths;
    /// The file could not be opened, or an error came after these lines.
    bool failed = false;
};

/// The lines of a picture list that are not empty, as they stand, and no more than `most` of them.
PictureListLines readPictureListFile(const QString& path, qsizetype most);
