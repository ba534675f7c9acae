#include "platform/carry_over_filter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

CarryOverFilter::CarryOverFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CarryOverFilter::eventFilter(QObject* receiver, QEvent* event)
{
    // Input passes through a window before it reaches a widget, and there both halves of a double click are presses.
    if (!receiver->isWidgetType())
        return false;

    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (qobject_cast<QDialog*>(receiver)) {
            keysPressed.clear();
            mousePressed = false;
        }
        return false;
    case QEvent::KeyPress:
        return dropsKeyPress(receiver, *static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        releasedKey = static_cast<QKeyEvent*>(event)->key();
        releaseTime = static_cast<QKeyEvent*>(event)->timestamp();
        return false;
    case QEvent::MouseButtonPress:
        mousePressed = true;
        return false;
    case QEvent::MouseButtonDblClick:
        return !mousePressed;
    default:
        return false;
    }
}

bool CarryOverFilter::dropsKeyPress(const QObject* receiver, const QKeyEvent& press)
{
    if (press.isAutoRepeat())
        return !keysPressed.contains(press.key());
    // X11 repeats a key as a release and a press at one instant. Now and then Qt passes that off as a fresh press,
    // which would fool a button. A text box still gets it: a doubled letter typed by a program looks just the same.
    if (press.key() == releasedKey && press.timestamp() == releaseTime && releaseTime != 0)
        return !keysPressed.contains(press.key()) || !qobject_cast<const QLineEdit*>(receiver);
    keysPressed += press.key();
    return false;
}
