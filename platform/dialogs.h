#pragma once

#include "platform/disk_file.h"

#include <QStringList>

#include <optional>

class QWidget;

/// One choice of a file dialog's type box.
struct FileType {
    QString description;
    QString pattern;
};

struct FileRequest {
    enum Purpose { Open, Save };

    Purpose purpose = Open;
    QList<FileType> types;
    int selectedType = 0;
    QString suggestedName;
    QString defaultExtension;
};

/// The modal boxes, which wait for the player while timers go on ticking, and the beep.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void showMessage(QWidget* owner, const QString& title, const QString& text) = 0;

    /// One line of text; empty if the player cancels.
    virtual QString askForText(QWidget* owner, const QString& title, const QString& prompt) = 0;

    /// A file's full path; nothing if the player cancels. A pattern such as "*.lst" is never taken for a name.
    virtual std::optional<QString> askForFile(QWidget* owner, const FileRequest& request) = 0;

    virtual void beep() = 0;

    /// Tells the player about a save that failed, and nothing about one that did not.
    void reportIfNotSaved(QWidget* owner, const QString& path, const SaveResult& result);
};

/// Real boxes on the screen.
class SystemDialogs final : public Dialogs {
public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
    QString askForText(QWidget* owner, const QString& title, const QString& prompt) override;
    std::optional<QString> askForFile(QWidget* owner, const FileRequest& request) override;
    void beep() override;
};
