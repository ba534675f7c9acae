/*
 * Rounds and range-checks numbers, reads them from the start of a text and writes them with room
 * for a sign.
 */
#include "platform/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

double roundToEven(double value)
{
    // Relies on the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}

std::optional<std::int16_t> toInt16(double value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    const double whole = roundToEven(value);
    // Checked after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and does not.
    if (whole < Limits::min() || whole > Limits::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::optional<double> leadingNumber(const QString& text)
{
    static const QRegularExpression decimal(R"(^[ \t]*+([+-]?(?:\d++(?:\.\d++)?|\.\d++)))");
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.capturedView(1).toDouble();
}

QString withSignPlace(std::int32_t number)
{
    return (number < 0 ? "" : " ") + QString::number(number);
}
