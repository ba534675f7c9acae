/*
 * Keeps real time and lets it pass on Qt's event loop. The time of day is read once; after that an
 * elapsed timer supplies the rest, so setting the system clock does not upset a deadline.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
constexpr double millisecondsPerSecond = 1e3;
constexpr double nanosecondsPerSecond = 1e9;
} // namespace

SystemClock::SystemClock() : timeOfDayAtStart(QTime::currentTime().msecsSinceStartOfDay() / millisecondsPerSecond)
{
    sinceStart.start();
}

double SystemClock::now() const
{
    // Started at 23:59:50, it reads 86400 ten seconds later and goes on rising.
    return timeOfDayAtStart + static_cast<double>(sinceStart.nsecsElapsed()) / nanosecondsPerSecond;
}

void SystemClock::yield()
{
    QCoreApplication::processEvents();
}

void SystemClock::yieldUntil(double deadline)
{
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    // Rounded up so as not to wake early: 12.3 ms left gives 13. A deadline already past gives 0.
    alarm.start(static_cast<int>(std::ceil(std::max(0.0, deadline - now()) * millisecondsPerSecond)));
    // The alarm is itself an event, so it ends the wait if nothing else does.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SystemClock::repeat(int milliseconds, QObject* owner, std::function<void()> action)
{
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(owner, std::move(action));
    timer->start(milliseconds);
}

void Timer::start(int Interval)
{
    clock.repeat(Interval, this, [this] { emit ticked(); });
}
