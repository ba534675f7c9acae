#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// The nearest whole number; a half goes to its even neighbour.
double roundToEven(double value);

/// The nearest 16-bit integer, or nothing if the value is too large for one.
std::optional<std::int16_t> toInt16(double value);

/// The decimal number that a text begins with, after any blanks and tabs.
std::optional<double> leadingNumber(const QString& text);

/// A number with a blank where the minus sign of a negative one would stand.
QString withSignPlace(std::int32_t number);
