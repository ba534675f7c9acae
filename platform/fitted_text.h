#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRect;

/// As much of a text as a window can sensibly show: the middle of a very long one gives way to an ellipsis.
QString displayable(const QString& text);

/// A text made ready for its box: wrapped, then shrunk, and cut in the middle only when it would become illegible.
struct FittedText {
    QString text;
    QFont font;
    int flags = 0; ///< Qt's alignment and text flags.

    /// A carriage return breaks the line. One that leads the text is dropped when the text needs that line.
    static FittedText fit(const QString& text, const QFont& font, QSize box, int flags);

    void draw(QPainter& painter, const QRect& box) const;
};
