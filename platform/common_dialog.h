#pragma once

#include "platform/dialogs.h"
#include "platform/help_viewer.h"

/// A window's way to the Open and Save dialogs and to the help viewer. It keeps its settings between uses.
class CommonDialog {
public:
    CommonDialog(QWidget* owner, Dialogs& dialogs);

    /// Descriptions and patterns in turn, joined by vertical bars. A description alone is its own pattern.
    QString Filter;
    int FilterIndex = 1;
    /// Before a dialog, the text of its name box; after it, the path that was confirmed.
    QString FileName;
    QString DefaultExt;

    /// Each says whether the player confirmed a file.
    [[nodiscard]] bool ShowOpen();
    [[nodiscard]] bool ShowSave();

    /// The viewer has one page, which opens with the file's contents.
    enum { HelpContents = 3 } HelpCommand = HelpContents;
    QString HelpFile;

    /// Shows `HelpFile` in a window that blocks nothing.
    void ShowHelp();

private:
    bool askForFile(FileRequest::Purpose purpose);

    QWidget* owner;
    Dialogs& dialogs;
    OnDemand<HelpViewer> viewer;
};
