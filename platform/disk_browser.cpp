/*
 * Fills three lists from the disk and keeps them in step: the drives, the subfolders of the open
 * folder, and its files. The open folder, held by FolderList, is the state that the others follow.
 * Picking a drive or activating a folder leads to FolderList::setPath(), whose pathChanged()
 * signal then moves the drive list and refills the file list. A folder that cannot be opened sends
 * no signal, so the folder and file lists stay as they were.
 */
#include "platform/disk_browser.h"

#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int folderPathRole = Qt::UserRole;
constexpr QSize folderIconSize{12, 12};

// Compares text only, so both paths must be clean and use forward slashes. The added slash keeps
// "/media/ab" out of "/media/a"; the root already ends in one.
bool liesIn(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

/// Hidden entries are listed, since the player's own folder lies within one, but they come last.
QStringList namesIn(const QString& folder, const QStringList& patterns, QDir::Filters kind)
{
    QStringList names =
        QDir(folder).entryList(patterns, kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    std::stable_partition(names.begin(), names.end(), [](const QString& name) { return !name.startsWith('.'); });
    return names;
}

} // namespace

bool isBrowsableVolume(const QString& root, const QByteArray& fileSystem)
{
    static const QByteArrayList pseudoFileSystems = {"autofs", "cgroup", "cgroup2",  "devtmpfs", "efivarfs", "overlay",
                                                     "proc",   "ramfs",  "squashfs", "sysfs",    "tmpfs"};
    static const QStringList systemFolders = {"/boot", "/dev", "/etc", "/proc", "/run", "/snap", "/sys", "/var"};

    if (pseudoFileSystems.contains(fileSystem))
        return false;
    // "/run/media" lies under "/run", which the list refuses, so it has to be let through first.
    return liesIn(root, "/run/media")
        || std::ranges::none_of(systemFolders, [&](const QString& folder) { return liesIn(root, folder); });
}

DriveList::DriveList(QWidget* parent, Twips place) : QComboBox(parent)
{
    setGeometry(place.pixels());
    setAccessibleName("Drives");

    QStringList roots = {QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (isBrowsableVolume(volume.rootPath(), volume.fileSystemType()) && QFileInfo(volume.rootPath()).isDir())
            roots += volume.rootPath();
    }
    // indexOfDriveOf() relies on this order: "/" comes first, and "/mnt" ahead of "/mnt/usb".
    roots.sort();
    roots.removeDuplicates();
    for (const QString& root : std::as_const(roots))
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QDir::toNativeSeparators(root), root);
}

// The box already shows the new choice when Drive1_Change() calls this. With drives "/" and
// "/home" and the current folder "/home/me", choosing "/home" gives "/home/me", and choosing "/"
// gives "/".
QString DriveList::Drive() const
{
    const QString current = QDir::currentPath();
    return indexOfDriveOf(current) == currentIndex() ? current : currentData().toString();
}

void DriveList::showDriveOf(const QString& folder)
{
    setCurrentIndex(indexOfDriveOf(folder));
}

int DriveList::indexOfDriveOf(const QString& folder) const
{
    // The list is sorted, so a volume comes after the one it is mounted in.
    int index = count() - 1;
    // Going backwards meets the deepest mount first: "/mnt/usb/a" belongs to "/mnt/usb", not to
    // "/mnt". Entry 0, the root, is the answer when nothing else matches.
    while (index > 0 && !liesIn(folder, itemData(index).toString()))
        --index;
    return index;
}

FolderList::FolderList(QWidget* parent, Twips place) : ListBox(parent, "Folders", place)
{
    setIconSize(folderIconSize);
    // toString() makes a string of its own, which outlives the entry that setPath() deletes.
    connect(this, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* entry) { setPath(entry->data(folderPathRole).toString()); });
}

void FolderList::setPath(const QString& folder)
{
    // Turns the target of the ".." entry, such as "/a/b/..", into "/a".
    const QDir opened(QDir::cleanPath(folder));
    // Looking up "." fails in a folder that can be listed but not entered.
    if (!opened.isReadable() || !QFileInfo(opened.filePath(".")).isDir())
        return;
    path = opened.absolutePath();

    const auto addEntry = [&](const QIcon& icon, const QString& caption, const QString& target) {
        auto* entry = new QListWidgetItem(icon, caption, this);
        entry->setData(folderPathRole, target);
        return entry;
    };

    clear();
    if (!opened.isRoot())
        addEntry(style()->standardIcon(QStyle::SP_FileDialogToParent), "..", opened.filePath(".."));
    QListWidgetItem* here = addEntry(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                     opened.isRoot() ? QDir::toNativeSeparators(path) : opened.dirName(), path);
    QFont bold = font();
    bold.setBold(true);
    here->setFont(bold);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& name : namesIn(path, {}, QDir::Dirs))
        addEntry(closedFolder, name, opened.filePath(name));
    setCurrentItem(here);

    // Comes last, because DiskBrowser reads Path() as soon as it is told.
    emit pathChanged();
}

FileList::FileList(QWidget* parent, Twips place) : ListBox(parent, "Files", place)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // The selection also changes when it is lost, which is not reported.
        if (ListIndex() >= 0)
            emit fileSelected();
    });
}

void FileList::setPath(const QString& folder)
{
    path = folder;
    refresh();
}

void FileList::setPattern(const QString& Pattern)
{
    patterns = Pattern.split(';');
    refresh();
}

void FileList::refresh()
{
    clear();
    // The path and the pattern may be set in either order; the list stays empty until both are
    // there. Without patterns, entryList() would return every file.
    if (!path.isEmpty() && !patterns.isEmpty())
        addItems(namesIn(path, patterns, QDir::Files));
}

QString FileList::FileName() const
{
    return ListIndex() < 0 ? QString() : item(ListIndex())->text();
}

QString FileList::fullPath() const
{
    return QDir::toNativeSeparators((path.endsWith('/') ? path : path + '/') + FileName());
}

DiskBrowser::DiskBrowser(DriveList* drives, FolderList* folders, FileList* files)
    : QObject(folders), Drive1(drives), Dir1(folders), File1(files)
{
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so the
    // drive and folder lists do not set each other off in a circle.
    connect(Drive1, &QComboBox::activated, this, &DiskBrowser::Drive1_Change);
    connect(Dir1, &FolderList::pathChanged, this, &DiskBrowser::Dir1_Change);
    // Follows the connections, so that this first folder also reaches the drive and file lists.
    Dir1->setPath(QDir::currentPath());
}

void DiskBrowser::Drive1_Change()
{
    Dir1->setPath(Drive1->Drive());
    // Back to the drive before, if this one cannot be read.
    Drive1->showDriveOf(Dir1->Path());
}

void DiskBrowser::Dir1_Change()
{
    Drive1->showDriveOf(Dir1->Path());
    File1->setPath(Dir1->Path());
}
