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
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <array>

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

/// Where on the screen a box of this size hides the least of `subject`: below it if there is room.
QPoint placeBeside(const QRect& subject, QSize size, const QRect& screen)
{
    constexpr int gap = 8;
    const QPoint centred = subject.center() - QRect({}, size).center();
    std::array places = {
        QPoint(centred.x(), subject.bottom() + gap),
        QPoint(centred.x(), subject.top() - gap - size.height()),
        QPoint(subject.right() + gap, centred.y()),
        QPoint(subject.left() - gap - size.width(), centred.y()),
    };
    for (QPoint& place : places) {
        place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - size.width())));
        place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - size.height())));
    }
    return std::ranges::min(places, {}, [&](QPoint place) {
        const QRect hidden = QRect(place, size) & subject;
        return hidden.width() * hidden.height();
    });
}

/// Shows any text as it stands. If its owner is a control, it opens clear of that control.
class PlainMessageBox final : public QMessageBox {
public:
    PlainMessageBox(QWidget* owner, const QString& title, const QString& text, StandardButtons buttons)
        : QMessageBox(NoIcon, title, {}, buttons, owner ? owner->window() : nullptr), owner(owner)
    {
        setFont(messageFont.toQt());
        setTextFormat(Qt::PlainText);
        setText(breakable(displayable(text)));
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(narrowestMessage, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1, -1);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // This settles the size of the box.
        QMessageBox::showEvent(event);
        if (!owner || owner->isWindow() || event->spontaneous())
            return;

        // The box has no frame yet, but will get one like that of its owner's window.
        const QMargins frame = owner->window()->windowHandle()->frameMargins();
        const QRect subject(owner->mapToGlobal(QPoint()), owner->size());
        const QScreen* screen = QGuiApplication::screenAt(subject.center());
        const QRect room = (screen ? screen : owner->screen())->availableGeometry();
        const QSize framedSize = size().grownBy(frame);
        setGeometry(QRect(placeBeside(subject, framedSize, room), framedSize) - frame);
    }

private:
    const QWidget* owner;
};

/// A file dialog that stays open while its name box holds a pattern, which most systems would take as a file name.
/// When saving, it sees to the extension itself: to Qt, whatever follows a dot is one.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString chosenPath() const
    {
        static const QRegularExpression extension(R"(\.\p{L}{1,4}\z)");
        const QString path = selectedFiles().value(0);
        const bool complete = !saving() || defaultSuffix().isEmpty() || path.contains(extension);
        return complete ? path : path + '.' + defaultSuffix();
    }

protected:
    void accept() override
    {
        auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
        const QFileInfo selected(selectedFiles().value(0));
        const bool isPattern = selected.fileName().contains('*') || selected.fileName().contains('?');
        // Qt would save under just the words between the quotes.
        if (isPattern || (saving() && nameBox->text().contains('"')))
            nameBox->selectAll();
        else if (!saving() || selected.isDir() || mayWrite(chosenPath()))
            QFileDialog::accept();
    }

private:
    bool saving() const { return acceptMode() == AcceptSave; }

    bool mayWrite(const QString& path)
    {
        if (!fileExists(path))
            return true;
        PlainMessageBox question(this, windowTitle(), QFileInfo(path).fileName() + " already exists.\nReplace it?",
                                 QMessageBox::Yes | QMessageBox::No);
        question.setDefaultButton(QMessageBox::No);
        return question.exec() == QMessageBox::Yes;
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
    PlainMessageBox box(owner, title, text, QMessageBox::Ok);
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
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails
                      | QFileDialog::DontConfirmOverwrite);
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
    return QDir::toNativeSeparators(dialog.chosenPath());
}

void SystemDialogs::beep()
{
    QApplication::beep();
}
