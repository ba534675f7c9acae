/*
 * Minimizes a window, replacing any maximized or full-screen state it had.
 */
#include "game/state.h"

#include <QWidget>

void MinimizeForm(QWidget& window)
{
    window.setWindowState(Qt::WindowMinimized);
}
