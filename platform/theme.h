#pragma once

#include <QColor>
#include <QFont>

/// The size and weight of a control's text.
struct Font {
    double points = 8.25;
    bool bold = false;

    QFont toQt() const;
};

/// The colours of controls that name none of their own.
namespace SystemColour {
/// Dark enough for white headings, light enough for black text.
inline constexpr QColor grey{152, 146, 138};
inline constexpr QColor face{232, 227, 219};
inline constexpr QColor edge{84, 76, 68};
inline constexpr QColor highlight{38, 84, 150};
} // namespace SystemColour

/// Gives the application its style, font and palette, whatever the desktop's theme.
void applyTheme();
