/*
 * Collects lines until it has enough or the reader gives no more; empty lines are skipped and do
 * not count towards the limit.
 */
#include "picture_list_editor/picture_list_file.h"

#include "platform/text_file.h"

PictureListLines readPictureListFile(const QString& path, qsizetype most)
{
    QStringList paths;
    LineReader reader(path);
    while (paths.size() < most) {
        const auto line = reader.next();
        if (!line)
            break;
        if (!line->isEmpty())
            paths += *line;
    }
    return {paths, reader.failed()};
}
