#pragma once
// SIGTERM (a desktop log-out, `kill`) as a request to end the session: the signal handler keeps the signal's moment
// (session_signal.h) and writes a byte to a pipe, and the event loop, reading it, runs the request in the program's
// own thread, where the forms' _QUERYCLOSE handlers may run (the lock releases of a close box).
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qv {

class Clock;

class TerminationSignal : public QObject {
public:
    // From now until destruction, SIGTERM runs `on_terminate` from the event loop (once for the signals
    // that came since it last ran), the first signal's moment read on `clock` (the program's).
    TerminationSignal(Clock& clock, std::function<void()> on_terminate);
    ~TerminationSignal() override;  // the earlier SIGTERM disposition comes back
    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

private:
    void received();

    std::function<void()> on_terminate_;
    QSocketNotifier* notifier_ = nullptr;
    int pipe_[2] = {-1, -1};
};

}  // namespace qv
