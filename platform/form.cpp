#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Qt reads "[*]" in a title as a mark of its own, unless it is doubled.
constexpr auto titleMark = "[*]";
constexpr auto doubledTitleMark = "[*][*]";

Qt::WindowFlags flagsFor(WindowBorder border)
{
    constexpr Qt::WindowFlags closeOnly =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == WindowBorder::Sizable)
        return Qt::Window;
    return closeOnly | (border == WindowBorder::FixedDialog ? Qt::Dialog : Qt::Window);
}

} // namespace

Form::Form(QWidget* owner, const FormDesign& design)
    : QWidget(owner, flagsFor(design.border)), Container(new QWidget(this)), design(design)
{
    fillWith(surface, design.back);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(surface);
}

QString Form::Caption() const
{
    return windowTitle().replace(doubledTitleMark, titleMark);
}

void Form::setCaption(const QString& caption)
{
    setWindowTitle(QString(caption).replace(titleMark, doubledTitleMark));
}

void Form::setMousePointer(MousePointer pointer)
{
    setCursor(pointer == MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
}

void Form::present()
{
    if (!isVisible())
        takeStartUpPlace();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // A modal box that is open now would bring its owner back in front of this window as it closes.
    if (const QWidget* box = QApplication::activeModalWidget()) {
        connect(box, &QObject::destroyed, this, [this] {
            if (isVisible())
                present();
        });
    }
}

void Form::takeStartUpPlace()
{
    QRect place = design.clientArea.pixels();
    if (bar)
        place.setTop(place.top() - bar->sizeHint().height());

    if (design.border == WindowBorder::FixedDialog)
        setFixedSize(place.size());
    resize(place.size());

    switch (design.position) {
    case StartUpPosition::SystemDefault:
        return;
    case StartUpPosition::AsDesigned:
        place.translate(screen()->geometry().topLeft());
        break;
    case StartUpPosition::CentreOfOwner:
        place.moveCenter(parentWidget()->window()->geometry().center());
        break;
    case StartUpPosition::CentreOfScreen:
        place.moveCenter(screen()->availableGeometry().center());
        break;
    }
    setGeometry(place);
}

QMenuBar* Form::menuBar()
{
    if (!bar) {
        bar = new QMenuBar(this);
        layout()->setMenuBar(bar);
    }
    return bar;
}

void Form::setTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

bool Form::eventFilter(QObject* control, QEvent* event)
{
    // The window takes the focus from a control that goes away. Qt would pass it on to the next control, where a key
    // meant for the one that went could press Exit.
    if (event->type() == QEvent::Hide && !event->spontaneous() && control == focusWidget() && isVisible())
        setFocus();
    return false;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool isCommand = event->modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (KeyPreview && !isCommand && !event->isAutoRepeat() && event->text().size() == 1)
        emit characterTyped(event->text().front());
    else
        QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent*)
{
    emit closed();
}
