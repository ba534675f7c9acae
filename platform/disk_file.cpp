#include "platform/disk_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <tuple>

namespace {

constexpr qint64 copyBlockSize = 1 << 16;
constexpr auto notRegular = "It is not a regular file.";

/// To Qt, a name that begins with a colon means a resource built into the program.
QString onDisk(const QString& path)
{
    return path.startsWith(':') ? "./" + path : path;
}

bool isRegularFile(const QString& path)
{
    return !path.contains(QChar::Null) && QFileInfo(onDisk(path)).isFile();
}

SaveResult replaceBy(const QString& path, const std::function<SaveResult(QIODevice&)>& write)
{
    if (fileExists(path) && !isRegularFile(path))
        return SaveResult::failure(notRegular);

    QSaveFile file(onDisk(path));
    // Unbuffered, because some versions of Qt commit the file even though its last flush failed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::failure(file.errorString());
    if (SaveResult written = write(file); !written.saved)
        return written;
    return file.commit() ? SaveResult{} : SaveResult::failure(file.errorString());
}

SaveResult writeAll(QIODevice& file, const QByteArray& bytes)
{
    // A short write, as on a full disk, is not yet an error: the attempt to write the rest brings the reason.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return SaveResult::failure(file.errorString());
        done += written;
    }
    return {};
}

} // namespace

bool openRegularFile(QFile& file, const QString& path)
{
    file.setFileName(onDisk(path));
    return isRegularFile(path) && file.open(QIODevice::ReadOnly);
}

bool fileExists(const QString& path)
{
    return QFileInfo::exists(onDisk(path));
}

void createFileIfMissing(const QString& path)
{
    // A failure here shows when the file is read.
    std::ignore = QFile(onDisk(path)).open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

SaveResult replaceFile(const QString& path, const QByteArray& content)
{
    return replaceBy(path, [&](QIODevice& file) { return writeAll(file, content); });
}

SaveResult copyFile(const QString& source, const QString& target)
{
    QFile from;
    if (!openRegularFile(from, source))
        return SaveResult::failure(isRegularFile(source) ? from.errorString() : notRegular);

    return replaceBy(target, [&](QIODevice& to) {
        SaveResult result;
        while (result.saved && !from.atEnd()) {
            const QByteArray block = from.read(copyBlockSize);
            result = block.isEmpty() ? SaveResult::failure(from.errorString()) : writeAll(to, block);
        }
        return result;
    });
}
