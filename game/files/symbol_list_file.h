#pragma once

#include <QStringList>

/// The first lines of a picture list, one for each symbol of a set. Empty lines count; an error ends the list.
QStringList readSymbolPaths(const QString& path);
