// Takes one measurement inside the game's own windows, in the current folder, and prints it. See `run`.

#include "game/files/symbol_list_file.h"
#include "game/windows/main_window.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include <iostream>

namespace {

// Answers each dialog at once, so that no box waits for a player. A request for a file gets the
// long list that `prepareFiles` writes.
class ChosenFile final : public Dialogs {
public:
    void showMessage(QWidget*, const QString&, const QString&) override {}
    QString askForText(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> askForFile(QWidget*, const FileRequest&) override { return "long.lst"; }
    void beep() override {}
};

/// Real time and real events, but it reports the first wait: in a deal, that is when the reveal is over.
class ReportingClock final : public Clock {
public:
    double now() const override { return real.now(); }
    void yield() override { real.yield(); }
    // Does not wait at all. `onWait` must be set before the first wait, since calling an empty
    // `std::function` throws.
    void yieldUntil(double) override { onWait(); }
    void repeat(int, QObject*, std::function<void()>) override {}

    std::function<void()> onWait;

private:
    SystemClock real;
};

// `_Exit` runs no destructors, so shut-down adds nothing to a run. It does not flush streams
// either, which is why the line ends with `std::endl`.
[[noreturn]] void report(double value)
{
    std::cout << value << std::endl;
    std::_Exit(0);
}

double millisecondsOf(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The highest resident memory so far, which Linux gives in kB: "VmHWM:   51200 kB" splits into
// three words, and the second, 51200, gives 50. A peak does not fall again, so the difference of
// two readings shows only growth beyond the earlier peak.
double peakMebibytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("No memory figures on this system");
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf("VmHWM:")).simplified().split(' ').value(1).toDouble() / 1024;
}

// Runs the event loop for 300 ms, so that painting and other work left over from the last step is
// not timed with the next.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Shapes with the grain of a camera's sensor, so that the file is as large as a real photograph.
QImage photograph(QRandomGenerator& generator)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QPainter painter(&image);
    for (int i = 0; i < 2000; ++i) {
        painter.setBrush(QColor(generator.generate()));
        painter.drawEllipse(QPoint(generator.bounded(4000), generator.bounded(3000)), 90, 60);
    }
    painter.end();
    // Four random bits are copied into the low half of each colour byte: 0xA becomes 0x0A0A0A. The
    // XOR leaves the alpha byte alone.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] ^= (generator.generate() & 0xFU) * 0x010101U;
    }
    return image;
}

bool prepareFiles()
{
    // The fixed seed gives the same pictures and paths at each preparation, so results from
    // different runs can be compared.
    QRandomGenerator generator(1);
    QStringList photos;
    for (int i = 0; i < SymbolsPerSet; ++i) {
        photos += QString("photo%1.jpg").arg(i);
        if (!photograph(generator).save(photos.back(), nullptr, 90))
            return false;
    }
    QStringList paths;
    while (paths.size() < frmQuorel2::mostEntries)
        paths += QString("/home/ann/Pictures/Harvest/IMG_%1.JPG").arg(generator.generate());
    return saveLines("photos.lst", photos).saved && saveLines("long.lst", paths).saved;
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    applyTheme();
    const QString what = QApplication::arguments().value(1);
    if (what == "prepare")
        return prepareFiles() ? 0 : 1;

    ReportingClock clock;
    Random random(clock, QRandomGenerator::system()->generate64());
    ChosenFile dialogs;
    frmQuorel1 window({clock, random, dialogs});
    window.present();
    settle();
    // Taken after the window has settled, so that "photos-memory" leaves out the cost of start-up.
    const double memoryBefore = peakMebibytes();
    QElapsedTimer timer;

    if (what == "full-size") {
        timer.start();
        for (const QString& path : readSymbolPaths("photos.lst"))
            QImage().load(path);
        report(millisecondsOf(timer));
    }
    if (what == "editor" || what == "editor-baseline") {
        // The editor is opened and settled before the timer starts, so only the loading of the
        // list is timed.
        window.mnuNewPictures->trigger();
        settle();
        timer.start();
        if (what == "editor") {
            window.pictureLocator->cmdLoad->click();
        } else {
            // The baseline reads the same file line by line without filling the editor.
            for (LineReader reader("long.lst"); reader.next();) {
            }
        }
        clock.yield();
        report(millisecondsOf(timer));
    }

    // The rest are deals: "reveal" of food, "reveal-other", and "photos" or "photos-memory" with a list to load.
    if (what != "reveal")
        window.optSymbols->click();
    window.state.PictureListFile = "photos.lst";
    // True for both "photos" and "photos-memory".
    window.state.PictureListPending = what.startsWith("photos");
    clock.onWait = [&] { report(what == "photos-memory" ? peakMebibytes() - memoryBefore : millisecondsOf(timer)); };
    timer.start();
    window.btnBegin->click();
    // Reached only if the click returns without any wait, so that nothing has been reported.
    return 1;
}
