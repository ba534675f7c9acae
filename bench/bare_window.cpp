// The least that a Qt program with a menu bar and a button costs: the baseline for start-up, memory and idling.

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(792, 573);
    (new QMenuBar(&window))->addMenu("&Files")->addAction("E&xit");
    (new QPushButton("&Begin", &window))->move(8, 40);
    window.show();
    return QApplication::exec();
}
