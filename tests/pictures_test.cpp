#include "tests/support/game.h"

#include <QBuffer>
#include <QPainter>

namespace {

constexpr QSize slotSize{105, 113};
constexpr QSize box{200, 100};

QImage inGrey(const Picture& picture)
{
    QImage page(slotSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawPixmap(0, 0, picture.stretchedTo(slotSize));
    return page.convertToFormat(QImage::Format_Grayscale8);
}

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
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    QBuffer bytes;
    image.save(&bytes, format);
    return bytes.data();
}

// Qt writes neither of these formats. Both are red on the left.
const QByteArray gif = QByteArray::fromHex("47494638396102000100800000ff00000000ff2c0000000002000100000202440a003b");
const QByteArray rle = QByteArray::fromHex("424d46000000000000003e0000002800000002000000010000000100080001000000"
                                           "08000000000000000000000002000000000000000000ff00ff0000000100010100000001");

} // namespace

class PicturesTest : public TestInFolder {
    Q_OBJECT

private slots:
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
        writeFile("picture.ccc", bytes);
        const auto picture = Picture::load("picture.ccc", box);
        QVERIFY(picture);
        const QImage shown = picture->stretchedTo(slotSize).toImage();
        QVERIFY(shown.pixelColor(2, 50).red() > 200);
        QVERIFY(shown.pixelColor(102, 50).blue() > 200);
    }

    void photographIsTurnedUprightAndKeptSmall()
    {
        // The segment in which a camera says "turn a quarter clockwise".
        const QByteArray mark =
            QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
        writeFile("photo.jpg", encoded("jpeg", {1600, 1200}).insert(2, mark));
        const Picture photo = Picture::load("photo.jpg", box).value();
        QCOMPARE(photo.decodedSize(), box);
        const QImage shown = photo.stretchedTo(box).toImage();
        QVERIFY(shown.pixelColor(190, 5).red() > 200);
        QVERIFY(shown.pixelColor(10, 95).blue() > 200);
    }

    void damagedPictureCannotBeLoaded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* format : {"bmp", "png", "jpeg", "ico"}) {
            const QByteArray whole = encoded(format, {256, 256});
            QTest::addRow("cut-off %s", format) << whole.left(whole.size() * 3 / 4);
        }
        QTest::newRow("cut-off gif") << gif.chopped(4);
        QTest::newRow("a drawing") << readFile(":/assets/title.svg");
        QTest::newRow("absurdly large") << QByteArray(gif).replace(6, 4, "\xff\x7f\xff\x7f");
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
