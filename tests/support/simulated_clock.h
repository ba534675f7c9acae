#pragma once

#include "platform/clock.h"

#include <QPointer>

#include <map>

/// A clock that moves only while somebody waits, and then straight to the next tick or planned action.
class SimulatedClock final : public Clock {
public:
    double now() const override { return time; }
    void yield() override;
    void yieldUntil(double deadline) override;
    void repeat(int milliseconds, QObject* owner, std::function<void()> action) override;

    /// Lets time pass, with every tick on the way.
    void pass(double seconds);

    /// Moves the clock on with nothing handled, as when the machine stalls. One late tick is then due.
    void jump(double seconds) { time += seconds; }

    /// Plans an action for the middle of whichever wait is under way by then.
    void after(double seconds, std::function<void()> action);

    /// Runs at every yield, if set.
    std::function<void()> onYield;

private:
    double time = 1000;
    std::multimap<double, std::function<void()>> planned;
};
