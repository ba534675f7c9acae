/*
 * Starts the application, shows the main window and runs the event loop, which programEnded ends
 * with code 0.
 */
#include "game/windows/main_window.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char* argv[])
{
    // Qt needs this setting before the application object is built.
    QApplication::setDesktopSettingsAware(false);
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("quorel");
    applyTheme();

    // Declared before the window, so these are destroyed after it.
    SystemClock clock;
    Random random(clock, QRandomGenerator::system()->generate64());
    SystemDialogs dialogs;

    frmQuorel1 window({clock, random, dialogs});
    QObject::connect(&window, &frmQuorel1::programEnded, [] { QApplication::exit(0); });
    window.present();
    return QApplication::exec();
}
