/*
 * Keeps planned actions sorted by time and runs those that are due whenever somebody yields.
 */
#include "tests/support/simulated_clock.h"

#include <algorithm>

void SimulatedClock::yield()
{
    while (!planned.empty() && planned.begin()->first <= time)
        planned.extract(planned.begin()).mapped()();
    if (onYield)
        onYield();
}

void SimulatedClock::yieldUntil(double deadline)
{
    // Stops early at a planned action: from 1000 towards 1005 with one at 1002, it goes to 1002.
    // An overdue action never turns time back.
    time = std::max(time, planned.empty() ? deadline : std::min(deadline, planned.begin()->first));
    yield();
}

void SimulatedClock::repeat(int milliseconds, QObject* owner, std::function<void()> action)
{
    after(milliseconds / 1000.0, [this, milliseconds, owner = QPointer(owner), action = std::move(action)] {
        if (owner) {
            // Planned before the action runs, so ticks continue while the action waits. The
            // interval must be above zero, or yield() would never finish.
            repeat(milliseconds, owner, action);
            action();
        }
    });
}

void SimulatedClock::pass(double seconds)
{
    const double end = time + seconds;
    do
        yieldUntil(end);
    while (time < end);
}

void SimulatedClock::after(double seconds, std::function<void()> action)
{
    planned.emplace(time + seconds, std::move(action));
}
