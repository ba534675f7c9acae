#pragma once

#include "platform/carry_over_filter.h"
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

    /// `owner` is a window, or the control that the message is about, which the box then leaves in view.
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text) = 0;

    /// One line of text; empty if the player cancels.
    virtual QString askForText(QWidget* owner, const QString& title, const QString& prompt) = 0;

    /// A file's full path; nothing if the player cancels. A pattern such as "*.lst" is never taken for a name.
    /// A name to save under gets the default extension unless it ends in a dot and one to four letters.
    virtual std::optional<QString> askForFile(QWidget* owner, const FileRequest& request) = 0;

    virtual void beep() = 0;

    /// Tells the player about a save that failed, and nothing about one that did not.
    void reportIfNotSaved(QWidget* owner, const QString& path, const SaveResult& result);
};

/// Real boxes on the screen. The key or the double click that brings one up presses nothing in it.
class SystemDialogs final : public Dialogs {
public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
    QString askForText(QWidget* owner, const QString& title, const QString& prompt) override;
    std::optional<QString> askForFile(QWidget* owner, const FileRequest& request) override;
    void beep() override;

private:
    CarryOverFilter carryOverFilter;
};
