#pragma once

#include <QRect>

/// A place and a size in a window's design, where 1440 twips are an inch.
struct Twips {
    static constexpr int perPixel = 15;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    static constexpr int toPixels(int twips) { return qRound(static_cast<double>(twips) / perPixel); }

    /// In logical pixels.
    constexpr QRect pixels() const { return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)}; }
};
