#include "platform/picture.h"

#include "platform/disk_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <map>

struct Picture::Data {
    QString resource; ///< Of a drawing.
    QImage image;     ///< Of a loaded picture.
    QList<QPixmap> shown;
};

namespace {

constexpr qint64 mostPixels = 128'000'000;

/// Qt's decoders pass a cut-off file as a picture with a blank or grey part. This view of a file notices when a
/// decoder asks for bytes that are not there.
class WatchedFile final : public QIODevice {
public:
    explicit WatchedFile(QFile& file) : file(file) { QIODevice::open(ReadOnly | Unbuffered); }

    qint64 size() const override { return file.size(); }
    bool seek(qint64 position) override { return QIODevice::seek(position) && file.seek(position); }

    /// `exactReads` is for a decoder that asks for just what it needs, where the others read in blocks.
    void beginWatching(bool exactReads)
    {
        exact = exactReads;
        starved = false;
    }
    bool wasCutOff() const { return starved; }

protected:
    qint64 readData(char* bytes, qint64 wanted) override
    {
        const qint64 got = file.read(bytes, wanted);
        starved = starved || (got < wanted && (exact || got <= 0));
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile& file;
    bool exact = false;
    bool starved = false;
};

/// The bits per pixel of one picture of an icon file. Qt does not tell, and the file's directory often leaves it out.
int iconDepth(QIODevice& file, int index)
{
    constexpr int firstOffsetField = 18;
    constexpr int directoryEntrySize = 16;
    constexpr int depthField = 14;
    constexpr int pngDepth = 32;

    const auto field = [&](qint64 position, qint64 size) {
        return file.seek(position) ? file.read(size).leftJustified(size, 0) : QByteArray(size, 0);
    };
    const qint64 start = qFromLittleEndian<quint32>(field(firstOffsetField + index * directoryEntrySize, 4).data());
    return field(start, 4) == "\x89PNG" ? pngDepth : qFromLittleEndian<quint16>(field(start + depthField, 2).data());
}

bool isBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

/// An icon file holds one picture in several sizes and depths. The best is the largest with the most colours.
int bestIconIndex(QImageReader& reader)
{
    int largest = 0;
    std::map<int, int, std::greater<>> indexByDepth;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const int width = reader.size().width();
        if (width > largest) {
            largest = width;
            indexByDepth.clear();
        }
        if (width == largest)
            indexByDepth.try_emplace(iconDepth(*reader.device(), i), i);
    }
    // Qt makes nothing of a picture of 16 bits, nor of one of 32 that leaves its transparency to the mask.
    for (const auto& [depth, index] : indexByDepth) {
        if (reader.jumpToImage(index) && !isBlank(reader.read()))
            return index;
    }
    return 0;
}

QImage decode(WatchedFile& file, const QByteArray& format, QSize box)
{
    file.seek(0);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    if (format == "ico")
        reader.jumpToImage(bestIconIndex(reader));

    // A BMP stored top-down gives its height as negative.
    const QSize stored(reader.size().width(), std::abs(reader.size().height()));
    if (stored.isEmpty() || qint64{stored.width()} * stored.height() > mostPixels)
        return {};
    // Scaling comes before turning upright.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        box.transpose();
    if (stored.boundedTo(box) != stored)
        reader.setScaledSize(stored.boundedTo(box));

    file.beginWatching(format == "bmp");
    const QImage image = reader.read();
    return file.wasCutOff() ? QImage() : image;
}

QImage render(const QString& resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    return image;
}

} // namespace

Picture Picture::drawing(const QString& resource)
{
    Picture picture;
    picture.data = std::make_shared<Data>();
    picture.data->resource = resource;
    return picture;
}

std::optional<Picture> Picture::load(const QString& path, QSize largestBox)
{
    Picture picture;
    if (path.isEmpty())
        return picture;

    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;

    WatchedFile watched(file);
    for (const char* format : {"jpeg", "png", "gif", "bmp", "ico"}) {
        const QImage image = decode(watched, format, largestBox * qGuiApp->devicePixelRatio());
        if (!image.isNull()) {
            picture.data = std::make_shared<Data>();
            picture.data->image = image;
            return picture;
        }
    }
    return std::nullopt;
}

QPixmap Picture::stretchedTo(QSize size) const
{
    if (!data || size.isEmpty())
        return {};
    for (const QPixmap& pixmap : std::as_const(data->shown)) {
        if (pixmap.size() == size)
            return pixmap;
    }
    const QImage image = data->image.isNull()
        ? render(data->resource, size)
        : data->image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return data->shown.emplace_back(QPixmap::fromImage(image));
}

QIcon Picture::toIcon() const
{
    QIcon icon;
    for (const int side : {16, 32, 64})
        icon.addPixmap(stretchedTo({side, side}));
    return icon;
}

QSize Picture::decodedSize() const
{
    return data ? data->image.size() : QSize();
}
