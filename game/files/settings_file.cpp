/*
 * Turns the lines of a settings file into optional values, so that the caller can tell a missing
 * setting from one that was set. Lines are applied in order, and lines without a known key are
 * passed over.
 */
#include "game/files/settings_file.h"

#include "game/rules/board.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

constexpr QStringView quizKey = u"QUIZ:";
constexpr QStringView symbolsKey = u"SYMBOLS:";
constexpr QStringView pictureListKey = u"PICLIST:";
constexpr QStringView hornKey = u"HORN:";

/// A key counts anywhere in its line, but its value begins where it would if the key led the line.
QString valueOf(const QString& line, QStringView key)
{
    // "QUIZ: a.qtn" gives "a.qtn", but "xQUIZ:a.qtn" gives ":a.qtn", as the value is taken from
    // the fifth character on.
    qsizetype start = key.size();
    while (start < line.size() && line[start] == ' ')
        ++start;
    return line.mid(start);
}

/// Says whether the reading can go on.
bool applyLine(const QString& line, Settings& settings)
{
    const QString upperCase = line.toUpper();
    // Only the first key that matches in this chain counts for a line.
    if (upperCase.contains(quizKey)) {
        settings.QuestionFile = valueOf(line, quizKey);
    } else if (upperCase.contains(symbolsKey)) {
        settings.SymbolBase = upperCase.contains("FOOD") ? FoodSymbols : OtherSymbols;
    } else if (upperCase.contains(pictureListKey)) {
        settings.PictureListFile = valueOf(line, pictureListKey);
        settings.SymbolBase = OtherSymbols;
    } else if (upperCase.contains(hornKey)) {
        // A value without a number counts as 0. One that does not fit 16 bits ends the reading.
        const auto horn = toInt16(leadingNumber(valueOf(line, hornKey)).value_or(0));
        if (!horn)
            return false;
        settings.HornIndex = horn;
    }
    return true;
}

} // namespace

Settings readSettingsFile(const QString& path)
{
    Settings settings;
    LineReader reader(path);
    while (const auto line = reader.next()) {
        if (!applyLine(*line, settings))
            return settings;
    }
    settings.readToEnd = !reader.failed();
    return settings;
}
