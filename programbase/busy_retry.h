#pragma once
// The two ways a step meets a failing file: a file that another workstation holds (error 75) is tried
// again for a bounded time, and the steps that their program passes over are skipped one by one.
#include "common/runtime_error.h"
#include "common/visit_reader.h"
#include "runtime/runtime.h"

#include <span>
#include <string>
#include <utility>

namespace qv {

// A held file is tried this many times in all, kBusyWait seconds apart.
inline constexpr int kBusyAttempts = 50;
inline constexpr double kBusyWait = 0.1;

// Runs `step`; while it fails with a refused access it runs again after kBusyWait, kBusyAttempts times
// in all, `before_wait` run before each wait. The last refusal, and every other failure at once, pass to
// the caller.
template <class F, class W>
void retry_while_busy(Runtime& rt, F&& step, W&& before_wait) {
    for (int attempt = 1;; ++attempt) {
        try {
            step();
            return;
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused || attempt >= kBusyAttempts) throw;
        }
        before_wait();
        rt.sleep(kBusyWait);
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
