/*
 * Turns the settings into one file request and puts a confirmed path back into FileName.
 */
#include "platform/common_dialog.h"

CommonDialog::CommonDialog(QWidget* owner, Dialogs& dialogs)
    : owner(owner), dialogs(dialogs), viewer([owner] { return new HelpViewer(owner); })
{
}

bool CommonDialog::ShowOpen()
{
    return askForFile(FileRequest::Open);
}

bool CommonDialog::ShowSave()
{
    return askForFile(FileRequest::Save);
}

bool CommonDialog::askForFile(FileRequest::Purpose purpose)
{
    QList<FileType> types;
    const QStringList pieces = Filter.split('|');
    // Pieces go in pairs: "A|*.a|B" gives A with "*.a", then B with "B".
    for (qsizetype i = 0; i < pieces.size(); i += 2)
        types += FileType{pieces[i], pieces.value(i + 1, pieces[i])};

    // FilterIndex counts from 1, the request from 0. Cancelling leaves FileName as it was.
    const auto path = dialogs.askForFile(owner, {purpose, types, FilterIndex - 1, FileName, DefaultExt});
    FileName = path.value_or(FileName);
    return path.has_value();
}

void CommonDialog::ShowHelp()
{
    viewer->setCaption(owner->windowTitle() + "--Help");
    viewer->showFile(HelpFile);
    viewer->present();
}
