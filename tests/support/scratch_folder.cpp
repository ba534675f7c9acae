/*
 * Gives a test its own current folder and reads and writes files there by relative path.
 */
#include "tests/support/scratch_folder.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

ScratchFolder::ScratchFolder() : before(QDir::currentPath())
{
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        qFatal("No scratch folder");
}

ScratchFolder::~ScratchFolder()
{
    // Runs before the folder member is destroyed, so the folder is no longer the current one when
    // it is deleted.
    QDir::setCurrent(before);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

void writePicture(const QString& path, const QColor& colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer bytes;
    QVERIFY(image.save(&bytes, "bmp"));
    // The picture is encoded in memory first, so that writeFile can make the folders.
    writeFile(path, bytes.data());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(cannot be read)";
}
