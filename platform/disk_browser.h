#pragma once

#include "platform/list_box.h"

#include <QComboBox>

/// Whether a person would look for files on a volume mounted at `root`, as opposed to the system's own workings.
bool isBrowsableVolume(const QString& root, const QByteArray& fileSystem);

/// The root and the mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    DriveList(QWidget* parent, Twips place);

    /// The folder to open for the chosen drive: the program's current one if it lies there, else the drive's top.
    QString Drive() const;

    void showDriveOf(const QString& folder);

private:
    int indexOfDriveOf(const QString& folder) const;
};

/// The open folder, with the way up above it and its subfolders below. A double click or Enter opens an entry.
class FolderList : public ListBox {
    Q_OBJECT

public:
    FolderList(QWidget* parent, Twips place);

    QString Path() const { return path; }

    /// Opens a folder, unless it cannot be read.
    void setPath(const QString& folder);

signals:
    void pathChanged();

private:
    QString path;
};

/// The files of a folder that match a pattern, case ignored.
class FileList : public ListBox {
    Q_OBJECT

public:
    FileList(QWidget* parent, Twips place);

    /// Lists a folder afresh, with nothing selected.
    void setPath(const QString& folder);

    /// `Pattern` is wildcards joined by semicolons.
    void setPattern(const QString& Pattern);

    /// The selected file's name, without and with its folder.
    QString FileName() const;
    QString fullPath() const;

signals:
    void fileSelected();

private:
    void refresh();

    QString path;
    QStringList patterns;
};

/// Makes three lists follow one another, starting at the program's current folder, which it never changes.
class DiskBrowser : public QObject {
    Q_OBJECT

public:
    DiskBrowser(DriveList* drives, FolderList* folders, FileList* files);

private:
    void Drive1_Change();
    void Dir1_Change();

    DriveList* Drive1;
    FolderList* Dir1;
    FileList* File1;
};
