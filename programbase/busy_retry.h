#pragma once
// The two ways a step meets a failing file: a file that another workstation holds (error 75) is tried
// again for a bounded time, and the steps that their program passes over are skipped one by one.
#include "common/runtime_error.h"
#include "common/visit_reader.h"
#include "programbase/input_pause.h"
#include "runtime/runtime.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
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

// The records that one handler's action gave up on at the deadline, for what follows the action in the same handler
// (the rebuild after a print run or a mark): while it lives, each busy retry of this thread notes a record that it
// gives up on, and refuses a record noted here at once, without waiting for it again, since the action has already
// waited its retry for it and tells it. Once follow() is called, what runs from then on follows the action: if the
// action gave up on any record, every held record is refused at once, so that the person waits one retry in all and
// hears of it in one message. Until then (the later visits of a run) a record not noted is still waited for. One made
// while another lives joins that one. Kept on the handler's stack, around the action and what follows it.
class ActionHolds {
public:
    ActionHolds();
    ~ActionHolds();
    ActionHolds(const ActionHolds&) = delete;
    ActionHolds& operator=(const ActionHolds&) = delete;

    // The action's own work has ended: what runs from now on follows it.
    void follow();
    // Whether a held record that `error` refuses is refused at once: one noted here (a RecordHeld, or an
    // UnreadableRecord with one), or any once what follows an action that gave up on one runs.
    bool met(const RuntimeError& error) const;

private:
    friend struct BusyRetries;  // the retries, which note and refuse
    using Key = std::pair<std::filesystem::path, std::size_t>;
    ActionHolds& noted();
    const ActionHolds& noted() const;
    ActionHolds* joined_;  // the one this joins, or none
    std::set<Key> given_up_;
    bool following_ = false;
};

// Thrown by a busy wait of a program's start (one made while a StartWaits lives) once the desktop session is ending
// (Runtime::session_ending): the start ends there by its own road (start_retry.h) rather than wait out its retry.
// Deliberately no RuntimeError, so that no step passes it over nor takes it for a held record.
struct StartCutShort {};

// While it lives, the busy waits of this thread are a start's steps', which the session's end cuts short. The
// start's way out after it (its lock release) waits what is left of the one retry from the session's end, as every
// write after the session's end does.
class StartWaits {
public:
    StartWaits();
    ~StartWaits();
    StartWaits(const StartWaits&) = delete;
    StartWaits& operator=(const StartWaits&) = delete;

private:
    bool outer_;
};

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
    void retry(const std::function<void()>& step);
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
    std::chrono::nanoseconds taken_{};                 // by the steps of the action that met a held record
    std::vector<std::pair<Form*, Pointer>> pointers_;  // each window and the pointer it showed before the wait
    bool waited_ = false;
};

// One step of a person's action in `window`: BusyAction with that step alone.
template <class F>
void retry_in(Form& window, F&& step) {
    BusyAction::run({&window}, [&](BusyAction& action) { action.retry(step); });
}

// The retry of a print run, whose window `pause` holds for the whole run: the records of one visit (those its sheet
// reads, and after the run those of its mark) are tried again on one deadline, so that a visit waits one retry at
// most, and a record still held there fails that visit alone. What the run reads before its first visit has a
// deadline of its own. Once the session is ending (the marks of a delivered document written before the leave), every
// record still to take shares the one retry counted from the session's end (BusyRetries): a record held past it, or
// met after it, is refused at once, so that the program is gone within one retry of the signal, not one a visit.
class RunRetry {
public:
    explicit RunRetry(InputPause& pause);
    // The steps from now on take the records of the visit of DATA record `record`.
    void visit(long record) { visit_ = &taken_[record]; }
    // The retry as a visit reader takes it; valid while this lives.
    BusyRetry hook();

    RunRetry(const RunRetry&) = delete;
    RunRetry& operator=(const RunRetry&) = delete;

private:
    Runtime& rt_;
    std::map<long, std::chrono::nanoseconds> taken_;  // by each visit's steps that met a held record; 0: the run's
    std::chrono::nanoseconds* visit_;
};

// The message of a file that another workstation holds: the network is busy. The files named, each on a
// line of its own, are those a click could not reach.
void tell_network_busy(Runtime& rt, std::span<const std::string> files = {});

// Whether `e` is a record or file that another workstation holds (error 75): never a failure to pass over, since
// the record is there and could be read a moment later.
inline bool held_elsewhere(const RuntimeError& e) { return e.code() == err::access_refused; }

// Runs `step` and passes over a file or platform failure. A record another workstation holds passes on, to the
// action's busy retry and its ＢＵＳＹ, so that nothing is decided from what was not read; ending the program
// passes through.
template <class F>
void skip_failure(F&& step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
    }
}

// Runs `step`; a failure goes to `on_failure` (the program's error handler, which decides whether the
// run goes on), and the next step runs when it returns. A held record passes on as above.
template <class F, class H>
void skip_failure(F&& step, H&& on_failure) {
    try {
        step();
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
        on_failure(e);
    }
}

}  // namespace qv
