#include "platform/dialogs.h"

#include "platform/fitted_text.h"
#include "platform/theme.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

constexpr Font messageFont{.points = 9.75};

/// Room for the longest title beside the window's buttons, however short the message.
constexpr int narrowestMessage = 340;

/// A message box wraps only between words, so a very long one is given invisible places to break.
QString breakable(QString text)
{
    static const QRegularExpression longRun(R"((\S{30})(?=\S))");
    return text.replace(longRun, "\\1\u200B");
}

/// A file dialog that stays open while its name box holds a pattern, which most systems would take as a file name.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QString name = QFileInfo(selectedFiles().value(0)).fileName();
        if (!name.contains('*') && !name.contains('?'))
            QFileDialog::accept();
        else if (auto* nameBox = qobject_cast<QLineEdit*>(focusWidget()))
            nameBox->selectAll();
    }
};

} // namespace

void Dialogs::reportIfNotSaved(QWidget* owner, const QString& path, const SaveResult& result)
{
    if (!result.saved)
        showMessage(owner, "Not Saved", path + " could not be saved.\n" + result.reason);
}

void SystemDialogs::showMessage(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, {}, QMessageBox::Ok, owner);
    box.setFont(messageFont.toQt());
    box.setTextFormat(Qt::PlainText);
    box.setText(breakable(displayable(text)));
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(narrowestMessage, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
    box.exec();
}

QString SystemDialogs::askForText(QWidget* owner, const QString& title, const QString& prompt)
{
    QInputDialog box(owner);
    box.setFont(messageFont.toQt());
    box.setWindowTitle(title);
    box.setLabelText(displayable(prompt));
    if (box.exec() != QDialog::Accepted)
        return {};
    // The box has one line, but pasted text keeps its line breaks.
    return box.textValue().replace('\r', ' ').replace('\n', ' ');
}

std::optional<QString> SystemDialogs::askForFile(QWidget* owner, const FileRequest& request)
{
    const bool saving = request.purpose == FileRequest::Save;
    FileDialog dialog(owner, saving ? "Save As" : "Open");
    // A desktop's own dialog may match patterns by case, and would not let us refuse a name.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDirectory(QDir::currentPath());

    QStringList filters;
    for (const FileType& type : request.types)
        filters += type.description + " (" + (type.pattern == "*.*" ? "*" : type.pattern) + ')';
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.selectedType));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.selectFile(request.suggestedName);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}

void SystemDialogs::beep()
{
    QApplication::beep();
}
