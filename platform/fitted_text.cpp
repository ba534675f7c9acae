/*
 * Fits a text into a box by ever stronger means. FittedText::fit() cleans the text with
 * displayable(), then tries wrapping, a smaller font and at last a cut in the middle, with
 * wrapInto() measuring each attempt. The wrapping flags and the font it settles on stay in the
 * struct, so draw() paints with what was measured.
 */
#include "platform/fitted_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int smallestPixelSize = 9;
constexpr qsizetype mostCharacters = 1000;
constexpr qsizetype shortestCut = 4;

QString cutInTheMiddle(const QString& text, qsizetype length)
{
    // A length of 10 keeps the first 3 characters, the ellipsis and the last 6.
    return text.size() <= length ? text : text.left(length / 3) + u'…' + text.right(length - length / 3 - 1);
}

/// Sets the kind of wrapping that suits the text, and says whether it then fits.
bool wrapInto(FittedText& candidate, QSize box)
{
    const QFontMetrics metrics(candidate.font);
    const auto measure = [&](int wrapping) {
        candidate.flags = (candidate.flags & ~(Qt::TextWordWrap | Qt::TextWrapAnywhere)) | wrapping;
        return metrics.boundingRect(QRect({}, box), candidate.flags, candidate.text).size();
    };

    QSize needed = measure(Qt::TextWordWrap);
    if (needed.width() > box.width())
        needed = measure(Qt::TextWrapAnywhere);
    // Some boxes are a little lower than one line of their font, whose descenders they never show.
    return needed.height() <= std::max(box.height(), metrics.lineSpacing() + 1);
}

} // namespace

QString displayable(const QString& text)
{
    QString shown = cutInTheMiddle(text, mostCharacters);
    for (QChar& character : shown) {
        if (character == '\r')
            character = '\n';
        else if (character != '\n' && (character.category() == QChar::Other_Control || character.isSpace()))
            character = ' ';
    }
    return shown;
}

FittedText FittedText::fit(const QString& text, const QFont& font, QSize box, int flags)
{
    FittedText fitted{displayable(text), font, flags};
    if (wrapInto(fitted, box))
        return fitted;

    if (fitted.text.startsWith('\n'))
        fitted.text.remove(0, 1);
    // Works on fonts sized in pixels: pixelSize() is -1 for one sized in points, which ends the
    // loop at once.
    while (!wrapInto(fitted, box) && fitted.font.pixelSize() > smallestPixelSize)
        fitted.font.setPixelSize(fitted.font.pixelSize() - 1);

    const QString whole = fitted.text;
    for (qsizetype length = whole.size(); length > shortestCut && !wrapInto(fitted, box);) {
        // Each cut starts from the whole text, so cuts do not pile up: 20 characters become 18,
        // 16, 14 and so on. At 4 the text is returned whether it fits or not.
        length = length * 9 / 10;
        fitted.text = cutInTheMiddle(whole, length);
    }
    return fitted;
}

void FittedText::draw(QPainter& painter, const QRect& box) const
{
    painter.setFont(font);
    painter.drawText(box, flags | Qt::TextDontClip, text);
}
