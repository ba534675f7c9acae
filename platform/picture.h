#pragma once

#include <QIcon>
#include <QPixmap>

#include <memory>
#include <optional>

/// A drawing or a photograph, cheap to copy. It is drawn when first shown, and kept at each size it is shown in.
class Picture {
public:
    /// The empty picture, which shows nothing.
    Picture() = default;

    /// An SVG drawing among the program's resources.
    static Picture drawing(const QString& resource);

    /// Loads a BMP, RLE, ICO, GIF, JPEG or PNG file, whatever its name, upright and no larger than it takes to fill
    /// `largestBox` (in logical pixels). An empty path gives the empty picture; a file that is missing, damaged or
    /// absurdly large gives nothing.
    static std::optional<Picture> load(const QString& path, QSize largestBox);

    /// The picture stretched to a size in device pixels.
    QPixmap stretchedTo(QSize size) const;

    QIcon toIcon() const;

    /// The pixels held of a loaded picture.
    QSize decodedSize() const;

    bool isEmpty() const { return !data; }

    /// Whether the two are copies of one picture.
    bool operator==(const Picture&) const = default;

private:
    struct Data;
    std::shared_ptr<Data> data;
};
