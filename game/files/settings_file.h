#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// What a settings file sets. Of several lines for one setting, the last holds.
struct Settings {
    std::optional<QString> QuestionFile;
    std::optional<QString> PictureListFile;
    std::optional<std::int16_t> SymbolBase;
    std::optional<std::int16_t> HornIndex;

    /// False if an error ended the reading. What was set before it stands.
    bool readToEnd = false;
};

Settings readSettingsFile(const QString& path);
