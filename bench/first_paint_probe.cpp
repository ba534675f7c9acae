// A Qt plug-in that prints the time, in microseconds since the epoch, at which a program has painted its first window,
// and ends the program. It lets the benchmark time the game as shipped.

#include <QCoreApplication>
#include <QGenericPlugin>
#include <QTimer>

#include <chrono>
#include <iostream>

namespace {

class Watcher final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The timer fires once the whole window has been painted and sent to the screen.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::cout << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << std::endl;
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

class FirstPaintProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint_probe.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        auto* watcher = new Watcher;
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }
};

#include "first_paint_probe.moc"
