#pragma once
// The two ways a step meets a failing file: a file that another workstation holds (error 75) is tried
// again for a bounded time, and the steps that their program passes over are skipped one by one.
#include "common/runtime_error.h"
#include "common/visit_reader.h"
#include "programbase/input_pause.h"
#include "runtime/runtime.h"

#include <chrono>
#include <exception>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// A held file is tried again kBusyPause apart for about kBusyDeadline in all, the steps' own time counted
// with the waits: a record held through it is told after about five seconds, whatever else the step reads.
inline constexpr std::chrono::milliseconds kBusyPause{100};
inline constexpr double kBusyWait = static_cast<double>(kBusyPause.count()) / 1000;  // in seconds
inline constexpr std::chrono::milliseconds kBusyDeadline{5000};

// The time the retries of one action have taken, their waits and their steps alike, read on the runtime's clock
// (which a test drives). Only a step that met a held record counts, from its first attempt on: the action's other
// work (a long scan, the steps that got their records at once) costs none of the retry's time.
class BusyTime {
public:
    explicit BusyTime(Clock& clock) : clock_(clock) {}

    // One step tried again while its record is held, from its first attempt on.
    class Step {
    public:
        explicit Step(BusyTime& time) : time_(time), counted_to_(time.clock_.steady()), attempt_since_(counted_to_) {}
        // A step that was refused adds its time to the action's as it goes (so a step retried inside it counts it
        // too), and the rest when it ends, taken or refused for good.
        ~Step() {
            if (refused_) count();
        }
        // After an attempt refused: whether a wait and another attempt as long as this one would end at or past
        // the deadline, the time of the action's earlier refused steps counted with this one's.
        bool spent();
        void wait(Runtime& rt);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        void count();  // the time since it was last counted, to the action's
        BusyTime& time_;
        std::chrono::nanoseconds counted_to_;
        std::chrono::nanoseconds attempt_since_;
        bool refused_ = false;
    };

private:
    Clock& clock_;
    std::chrono::nanoseconds taken_{};  // by the steps of the action that met a held record
};

// Runs `step`; while it fails with a refused access it runs again after kBusyPause, until the next try would
// end past the deadline of `time`, `before_wait` run before each wait. The last refusal, and every other failure
// at once, pass to the caller.
template <class F, class W>
void retry_on(BusyTime& time, Runtime& rt, F&& step, W&& before_wait) {
    BusyTime::Step tried(time);
    for (;;) {
        try {
            step();
            return;
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused || tried.spent()) throw;
        }
        before_wait();
        tried.wait(rt);
    }
}

// Where an action's pause begins: at its first wait for a held record, or with the action (a scan that lets
// its events run).
enum class BusyPause { AtFirstWait, FromStart };

// One person's action (a click, a key, a window's opening) or one list scan, as it meets records that another
// workstation holds. Every record it takes is tried again on one deadline, about five seconds in all however many
// records it takes; while it waits, its windows (the action's own and every window it greys) are paused as during
// a scan: drawn, the wait pointer, nothing pressed meanwhile acting after it. A record still held at the deadline
// ends the action only after the pause has delivered, and refused, what was pressed: the refusal passes on to the
// caller, who tells ＢＵＳＹ over windows that take input again.
// The only way to retry a held record on a person's action; made only by run, so no action can keep it.
class BusyAction {
public:
    // Runs work(action) for `windows`, the first the action's own.
    template <class F>
    static void run(std::initializer_list<Form*> windows, F&& work) {
        run(windows, BusyPause::AtFirstWait, std::forward<F>(work));
    }
    template <class F>
    static void run(std::initializer_list<Form*> windows, BusyPause from, F&& work) {
        std::exception_ptr refused;
        InputPause::run_later(windows, [&](InputPause& pause) {
            BusyAction action(pause, windows);
            if (from == BusyPause::FromStart) pause.begin();
            try {
                work(action);
            } catch (const RuntimeError& e) {
                if (e.code() != err::access_refused) throw;
                refused = std::current_exception();
            }
        });
        if (refused) std::rethrow_exception(refused);
    }

    // Runs `step`, again while a record it takes is refused, on the action's deadline.
    template <class F>
    void retry(F&& step) {
        retry_on(time_, rt_, std::forward<F>(step), [this] { waiting(); });
    }
    // The same retry as a visit reader or a scan takes it; valid while the action runs.
    BusyRetry retry_hook() {
        return [this](const std::function<void()>& step) { retry(step); };
    }
    Runtime& rt() const { return rt_; }

    BusyAction(const BusyAction&) = delete;
    BusyAction& operator=(const BusyAction&) = delete;
    // The windows' pointers as before the first wait, whichever way the work ended, before the pause ends.
    ~BusyAction();

private:
    BusyAction(InputPause& pause, std::initializer_list<Form*> windows);
    void waiting();  // the first wait pauses the windows and shows the wait pointer

    Runtime& rt_;
    InputPause& pause_;
    BusyTime time_;
    std::vector<std::pair<Form*, Pointer>> pointers_;  // each window and the pointer it showed before the wait
    bool waited_ = false;
};

// One step of a person's action in `window`: BusyAction with that step alone.
template <class F>
void retry_in(Form& window, F&& step) {
    BusyAction::run({&window}, [&](BusyAction& action) { action.retry(step); });
}

// The retry of a print run, whose window is paused for the whole run: every record it takes is tried again on a
// deadline of its own, and one still held fails that visit alone.
BusyRetry run_busy_retry(Runtime& rt);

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
