#pragma once

#include "game/rules/board.h"
#include "platform/picture.h"

struct SymbolPicture {
    ::Picture Picture;
    QString Tag; ///< Its place within its set, "0" to "19", whatever picture it shows.
};

/// The picture store: everything that the game shows on and around the board.
struct frmQuorel3 {
    frmQuorel3();

    /// The picture of a symbol, numbered from 1, in the set that begins at `symbolBase`.
    const SymbolPicture& symbol(int symbolBase, int number) const { return Image1.at(symbolBase + number - 1); }

    /// A number that names no horn gives the first.
    const Picture& horn(int index) const { return tambe[index >= 0 && index < HornCount ? index : 0]; }

    std::array<Picture, HornCount> tambe;
    /// The food symbols, then the other symbols, which a picture list replaces.
    std::array<SymbolPicture, OtherSymbols + SymbolsPerSet> Image1;

    Picture title;
    Picture emptySlot;
    Picture icon;
};
