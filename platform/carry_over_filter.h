#pragma once

#include <QObject>
#include <QSet>

class QKeyEvent;

/// Watches all the program's input for as long as it lives. It drops a repeating key, or the second half of a double
/// click, if a modal box has come or gone since the first half. Outside text boxes it also drops any repeat that Qt
/// fails to mark as one.
class CarryOverFilter final : public QObject {
public:
    CarryOverFilter();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool dropsKeyPress(const QObject* receiver, const QKeyEvent& press);

    // Since a box last came or went.
    QSet<int> keysPressed;
    bool mousePressed = false;

    int releasedKey = 0;
    quint64 releaseTime = 0;
};
