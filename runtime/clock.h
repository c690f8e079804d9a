#pragma once
// Time and waits. Tests fix the clock and run waits at once; the front runs them for real.
#include <chrono>
#include <functional>
#include <string>

namespace qv {

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
    std::string date_text() const;  // "YYYY/MM/DD"
    std::string time_text() const;  // "HH:MM:SS"
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;              // local date and time
    virtual void sleep(double seconds) = 0;  // a plain wait: no events are handled meanwhile
    // A reading that only ever moves on, for measuring how long work takes (a wait's deadline): a test's clock
    // moves it by the waits it passes and by what the test says the work took.
    virtual std::chrono::nanoseconds steady() = 0;
    // Lets the window system deliver what is pending (the front's event processing). The runtime
    // then runs the events that came in.
    virtual void process_pending() = 0;
    // The same, asked by a scan before every record it reads: the front may let the events run less
    // often there, at a pace no person notices. As process_pending where a clock does not tell them apart.
    virtual void process_pending_in_scan() { process_pending(); }
    // The same where what the person pressed until now must all be seen (a pause's end, a run's look between
    // visits): what the window system has already sent but the program not read yet is read first. As
    // process_pending where a clock does not tell them apart.
    virtual void process_pending_synced() { process_pending(); }
};

// The real clock: local time, real sleeps, and the hooks the front sets to process its events.
class SystemClock : public Clock {
public:
    DateTime now() override;
    void sleep(double seconds) override;
    std::chrono::nanoseconds steady() override;
    void process_pending() override;
    void process_pending_in_scan() override;
    void process_pending_synced() override;
    void set_pending_hook(std::function<void()> hook) { hook_ = std::move(hook); }
    // The hook of a scan's asks (none: the pending hook).
    void set_scan_pending_hook(std::function<void()> hook) { scan_hook_ = std::move(hook); }
    // The hook of the synced asks (none: the pending hook).
    void set_synced_pending_hook(std::function<void()> hook) { synced_hook_ = std::move(hook); }

private:
    std::function<void()> hook_;
    std::function<void()> scan_hook_;
    std::function<void()> synced_hook_;
};

}  // namespace qv
