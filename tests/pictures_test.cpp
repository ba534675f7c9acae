/*
 * Checks that Picture recognises, decodes, turns and scales image files, and that the built-in
 * drawings can be told apart. Apart from that last check, the tests build a file as bytes in
 * memory, write it to disk, load it with Picture::load and look at single pixels of a stretched
 * copy. The pictures are mostly plain red and blue, so the colour at a chosen point tells which
 * side, row order or icon entry was shown. A slot ending in _data fills the table of rows, and Qt
 * Test runs the slot of the same name once for each row.
 */
#include "tests/support/game.h"

#include <QBuffer>
#include <QPainter>

namespace {

// The pixel positions sampled further down, such as x = 102, must stay inside this width.
constexpr QSize slotSize{105, 113};
// The limit handed to Picture::load. Its sides differ, so a mix-up of width and height would show
// in decodedSize.
constexpr QSize box{200, 100};

// The white page gives transparent areas a definite colour. Grayscale8 holds one byte per pixel,
// which is what shareThatDiffers reads.
QImage inGrey(const Picture& picture)
{
    QImage page(slotSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawPixmap(0, 0, picture.stretchedTo(slotSize));
    return page.convertToFormat(QImage::Format_Grayscale8);
}

// Returns a share from 0 to 1. Both images must have the same size and one byte per pixel, because
// the loops take their bounds from `a` alone and index the scan lines by x.
double shareThatDiffers(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            different += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]) > 30 ? 1 : 0;
    }
    return static_cast<double>(different) / (a.width() * a.height());
}

/// Red on the left and blue on the right.
QByteArray encoded(const char* format, QSize size)
{
    // An odd width gives the extra column to blue, since the division rounds down.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QBuffer bytes;
    image.save(&bytes, format);
    return bytes.data();
}

/// A JPEG that claims to be 12,000 pixels square. Its decoder would fill in the rest.
QByteArray hugeJpeg()
{
    QByteArray bytes = encoded("jpeg", {16, 16});
    // The frame header starts with a two-byte marker, a two-byte length and a one-byte precision,
    // so height and width begin at offset 5. Each becomes 0x2ee0, which is 12,000, while the
    // compressed data still covers only 16 by 16 pixels.
    return bytes.replace(bytes.indexOf("\xff\xc0") + 5, 4, QByteArray::fromHex("2ee02ee0"));
}

/// One picture of an icon file, all in one colour. A `depth` of 0 stores it as a PNG.
struct IconPicture {
    int side;
    int depth;
    QColor colour;
};

// Builds the icon entry as a PNG or as a bitmap without a file header. With a palette, every pixel
// is index 0 and so takes the first palette entry, which is `colour`.
QByteArray encoded(const IconPicture& picture)
{
    const auto& [side, depth, colour] = picture;
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (depth == 0) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(&bytes, "png");
        return bytes.data();
    }
    QDataStream out(&bytes);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height is doubled because an icon bitmap counts its colour rows and its mask rows
    // together.
    out << 40 << side << 2 * side << qint16{1} << static_cast<qint16>(depth) << 0 << 0 << 0 << 0 << 0 << 0;
    // The palette or, where there is none, the pixels.
    for (int i = 0; i < (depth == 32 ? side * side : 1 << depth); ++i)
        out << colour.rgba();
    // The extra bit is the mask, where zero means opaque. A side of 32 at depth 4 needs 32 * 32 *
    // 5 / 8 = 640 bytes. Rows need no padding as long as the side is a multiple of 32.
    const int zeroBits = (depth == 32 ? 0 : depth) + 1;
    return bytes.data() + QByteArray(side * side * zeroBits / 8, 0);
}

/// Like many real ones, its directory leaves the depths out.
QByteArray iconFile(const QList<IconPicture>& pictures)
{
    QByteArray directory;
    QByteArray content;
    QDataStream out(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint16{0} << qint16{1} << static_cast<qint16>(pictures.size());
    for (const IconPicture& picture : pictures) {
        const QByteArray bytes = encoded(picture);
        // A side of 256 wraps to 0, which is how an icon directory writes 256.
        const auto side = static_cast<quint8>(picture.side);
        // Each entry takes 16 bytes after a header of 6, and ends with the size and the offset of
        // its picture. With two pictures, the first starts at 6 + 32 = 38.
        out << side << side << qint16{0} << 0 << static_cast<int>(bytes.size())
            << static_cast<int>(6 + 16 * pictures.size() + content.size());
        content += bytes;
    }
    return directory + content;
}

// Qt writes neither of these formats. Both are red on the left.
const QByteArray gif = QByteArray::fromHex("47494638396102000100800000ff00000000ff2c0000000002000100000202440a003b");
const QByteArray rle = QByteArray::fromHex("424d46000000000000003e0000002800000002000000010000000100080001000000"
                                           "08000000000000000000000002000000000000000000ff00ff0000000100010100000001");

} // namespace

class PicturesTest : public TestInFolder {
    Q_OBJECT

private slots:
    // Compares each picture with those before it in its own set only, so pictures of different
    // sets may look alike.
    void builtInPicturesLoadAndDifferEvenInGrey()
    {
        const frmQuorel3 store;
        // With the empty picture in every set, a blank drawing fails as well.
        std::array<QList<Picture>, 4> sets;
        sets.fill({Picture(), store.emptySlot, store.tambe[0]});
        for (int i = 0; i < SymbolsPerSet; ++i) {
            sets[0] += store.Image1[FoodSymbols + i].Picture;
            sets[1] += store.Image1[OtherSymbols + i].Picture;
        }
        sets[2] += QList<Picture>(store.tambe.begin() + 1, store.tambe.end());
        sets[3] += {store.title, store.icon};

        // Set once the store is built, so from here on a warning given while drawing fails the
        // test.
        QTest::failOnWarning(QRegularExpression(".*"));
        for (const QList<Picture>& set : sets) {
            QList<QImage> seen;
            for (const Picture& picture : set) {
                const QImage grey = inGrey(picture);
                for (const QImage& other : std::as_const(seen))
                    QVERIFY2(shareThatDiffers(grey, other) > 0.2, qPrintable(QString::number(seen.size())));
                seen += grey;
            }
        }
    }

    void formatsAreKnownByContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* format : {"bmp", "png", "jpeg", "ico"})
            QTest::newRow(format) << encoded(format, {128, 128});
        QTest::newRow("gif") << gif;
        QTest::newRow("rle") << rle;
        QTest::newRow("jpeg with a tail") << encoded("jpeg", {128, 128}) + "anything";
    }
    void formatsAreKnownByContent()
    {
        QFETCH(QByteArray, bytes);
        // The extension fits none of the formats, so only the content can identify the picture.
        writeFile("picture.ccc", bytes);
        const auto picture = Picture::load("picture.ccc", box);
        QVERIFY(picture);
        const QImage shown = picture->stretchedTo(slotSize).toImage();
        // Columns 2 and 102 of 105 lie near the outer edges, away from the middle where scaling
        // can blend the halves. JPEG is lossy, hence a threshold and not an exact colour.
        QVERIFY(shown.pixelColor(2, 50).red() > 200);
        QVERIFY(shown.pixelColor(102, 50).blue() > 200);
    }

    void photographIsTurnedUprightAndKeptSmall()
    {
        // The segment in which a camera says "turn a quarter clockwise".
        const QByteArray mark =
            QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
        // Offset 2 is just behind the marker that opens every JPEG.
        writeFile("photo.jpg", encoded("jpeg", {1600, 1200}).insert(2, mark));
        const Picture photo = Picture::load("photo.jpg", box).value();
        QCOMPARE(photo.decodedSize(), box);
        const QImage shown = photo.stretchedTo(box).toImage();
        // A quarter turn clockwise brings the red left half to the top. Unturned, the point at the
        // upper right would be blue and the one at the lower left red, so both checks would fail.
        QVERIFY(shown.pixelColor(190, 5).red() > 200);
        QVERIFY(shown.pixelColor(10, 95).blue() > 200);
    }

    void bitmapStoredTopDownIsTheRightWayUp()
    {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 200, 400, 200, Qt::red);
        QBuffer bytes;
        // The rows are stored from the bottom up here, so the red lower half comes first in the
        // file. The height is at offset 22.
        image.save(&bytes, "bmp");
        // With a height of -400 the first rows, which are the red ones, are the top.
        writeFile("down.bmp", bytes.buffer().replace(22, 4, "\x70\xfe\xff\xff"));

        const auto picture = Picture::load("down.bmp", box);
        QVERIFY(picture);
        QCOMPARE(picture->decodedSize(), box);
        const QImage shown = picture->stretchedTo(box).toImage();
        QCOMPARE(shown.pixelColor(100, 5), Qt::red);
        QCOMPARE(shown.pixelColor(100, 95), Qt::blue);
    }

    // In each row the picture that has to win is red. Size decides first and depth second; an
    // entry that can't be decoded or is fully transparent gives way to the next best.
    void iconShowsItsLargestPictureWithTheMostColours_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("poorest first") << iconFile({{32, 4, Qt::blue}, {32, 8, Qt::blue}, {32, 32, Qt::red}});
        QTest::newRow("poorest last") << iconFile({{32, 8, Qt::red}, {32, 4, Qt::blue}});
        QTest::newRow("size before colours") << iconFile({{32, 32, Qt::blue}, {64, 4, Qt::red}});
        QTest::newRow("richest not decodable") << iconFile({{32, 4, Qt::blue}, {32, 8, Qt::red}, {32, 16, Qt::blue}});
        QTest::newRow("richest blank") << iconFile({{32, 4, Qt::blue}, {32, 8, Qt::red}, {32, 32, Qt::transparent}});
        QTest::newRow("a PNG inside") << iconFile({{256, 8, Qt::blue}, {256, 0, Qt::red}, {32, 32, Qt::blue}});
    }
    void iconShowsItsLargestPictureWithTheMostColours()
    {
        QFETCH(QByteArray, bytes);
        writeFile("picture.ico", bytes);
        QCOMPARE(colourOf(Picture::load("picture.ico", box).value_or(Picture())), Qt::red);
    }

    void damagedPictureCannotBeLoaded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* format : {"bmp", "png", "jpeg", "ico"}) {
            // Three quarters keep the header intact and lose picture data, so the loss shows only
            // while decoding.
            const QByteArray whole = encoded(format, {256, 256});
            QTest::addRow("cut-off %s", format) << whole.left(whole.size() * 3 / 4);
        }
        QTest::newRow("cut-off gif") << gif.chopped(4);
        // The bytes are the lowest 32-bit integer, which has no positive counterpart, so a loader
        // can't simply negate it as it can -400.
        QTest::newRow("lowest height") << encoded("bmp", {8, 8}).replace(22, 4, QByteArray::fromHex("00000080"));
        QTest::newRow("a drawing") << readFile(":/assets/title.svg");
        QTest::newRow("absurdly large") << hugeJpeg();
    }
    void damagedPictureCannotBeLoaded()
    {
        QFETCH(QByteArray, bytes);
        writeFile("picture.jpg", bytes);
        QVERIFY(!Picture::load("picture.jpg", box));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
