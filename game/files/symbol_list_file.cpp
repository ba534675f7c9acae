/*
 * Collects lines until the set is full, the file ends or an error occurs, whichever comes first.
 */
#include "game/files/symbol_list_file.h"

#include "game/rules/board.h"
#include "platform/text_file.h"

QStringList readSymbolPaths(const QString& path)
{
    QStringList paths;
    LineReader reader(path);
    while (paths.size() < SymbolsPerSet) {
        const auto line = reader.next();
        if (!line)
            break;
        paths += *line;
    }
    return paths;
}
