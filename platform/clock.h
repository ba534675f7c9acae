#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

/// Time, and the ways of letting it pass.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the midnight before the program started. It never runs backwards and never starts again.
    virtual double now() const = 0;

    /// Handles every event that is pending.
    virtual void yield() = 0;

    /// Sleeps until there is an event or the clock reads `deadline`, then handles what is pending.
    virtual void yieldUntil(double deadline) = 0;

    /// Runs `action` at every interval for as long as `owner` lives.
    virtual void repeat(int milliseconds, QObject* owner, std::function<void()> action) = 0;
};

/// Real time, on Qt's event loop.
class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;
    void yield() override;
    void yieldUntil(double deadline) override;
    void repeat(int milliseconds, QObject* owner, std::function<void()> action) override;

private:
    double timeOfDayAtStart;
    QElapsedTimer sinceStart;
};

/// Ticks by a `Clock`, from the moment it is started until it is destroyed.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(Clock& clock) : clock(clock) {}

    /// `Interval` is in milliseconds.
    void start(int Interval);

signals:
    void ticked();

private:
    Clock& clock;
};
