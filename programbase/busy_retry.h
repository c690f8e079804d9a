#pragma once
// The two ways a step meets a failing file: a file that another workstation holds (error 75) is tried
// again for a bounded time, and the steps that their program passes over are skipped one by one.
#include "common/runtime_error.h"
#include "common/visit_reader.h"
#include "runtime/runtime.h"

#include <chrono>
#include <span>
#include <string>
#include <utility>

namespace qv {

// A held file is tried again kBusyPause apart for about kBusyDeadline in all, the steps' own time counted
// with the waits: a record held through it is told after about five seconds, whatever else the step reads.
inline constexpr std::chrono::milliseconds kBusyPause{100};
inline constexpr double kBusyWait = static_cast<double>(kBusyPause.count()) / 1000;  // in seconds
inline constexpr std::chrono::milliseconds kBusyDeadline{5000};

// The time a retry has taken: its waits as asked of the runtime's clock (a test's clock passes them at once),
// and the rest, its steps, measured on a steady clock.
class BusyTime {
public:
    BusyTime();
    // After an attempt refused: whether a wait and another attempt as long as this one would end at or past
    // the deadline.
    bool spent();
    void wait(Runtime& rt);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point since_;
    Clock::time_point attempt_since_;
    Clock::duration slept_{};  // the waits as they passed
    int waits_ = 0;
};

// Runs `step`; while it fails with a refused access it runs again after kBusyPause, until the next try would
// end past kBusyDeadline, `before_wait` run before each wait. The last refusal, and every other failure at
// once, pass to the caller.
template <class F, class W>
void retry_while_busy(Runtime& rt, F&& step, W&& before_wait) {
    BusyTime time;
    for (;;) {
        try {
            step();
            return;
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused || time.spent()) throw;
        }
        before_wait();
        time.wait(rt);
    }
}

template <class F>
void retry_while_busy(Runtime& rt, F&& step) {
    retry_while_busy(rt, std::forward<F>(step), [] {});
}

// The same retry as the visit reader takes it.
inline BusyRetry busy_retry(Runtime& rt) {
    return [&rt](const std::function<void()>& step) { retry_while_busy(rt, step); };
}

// The message of a file that another workstation holds: the network is busy. The files named, each on a
// line of its own, are those a click could not reach.
void tell_network_busy(Runtime& rt, std::span<const std::string> files = {});

// Runs `step` and passes over a file or platform failure. Ending the program passes through.
template <class F>
void skip_failure(F&& step) {
    try {
        step();
    } catch (const RuntimeError&) {}
}

// Runs `step`; a failure goes to `on_failure` (the program's error handler, which decides whether the
// run goes on), and the next step runs when it returns.
template <class F, class H>
void skip_failure(F&& step, H&& on_failure) {
    try {
        step();
    } catch (const RuntimeError& e) {
        on_failure(e);
    }
}

}  // namespace qv
