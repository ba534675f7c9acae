#pragma once

#include <QColor>
#include <QTemporaryDir>

/// An empty folder that is the current one for as long as this object lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    Q_DISABLE_COPY_MOVE(ScratchFolder)

private:
    QString before;
    QTemporaryDir folder;
};

/// These make the folders that a path needs.
void writeFile(const QString& path, const QByteArray& content);
void writePicture(const QString& path, const QColor& colour);

QByteArray readFile(const QString& path);
