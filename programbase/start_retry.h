#pragma once
// A program's start on the one busy retry: its reads and writes of settings, lock and master records wait for a
// record that another workstation holds a moment, so that the program starts as without the hold. A record still
// held at the deadline is told ＢＵＳＹ naming its file, and the start does not go on: the program leaves by the
// menu with its lock as it found it. The desktop session ending while the start waits ends the start there, with no
// message: the lock this start wrote freed, nothing else written, and the menu started as at a start told ＢＵＳＹ.
#include "programbase/action_write.h"
#include "programbase/leaving.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

namespace detail {
template <class F>
bool started(Form& window, const std::function<void()>& release_lock, const MenuStart* leave, F&& work);
}  // namespace detail

// The steps of one start, on the start's one deadline: take(file, step) runs the start's read or write of `file`
// again while its record is held.
class StartSteps : public FileSteps {
private:
    using FileSteps::FileSteps;
    template <class F>
    friend bool detail::started(Form& window, const std::function<void()>& release_lock, const MenuStart* leave,
                                F&& work);
};

namespace detail {

// The start's road. The session ending in a wait of the start's steps: `release_lock`, the menu started as `leave`
// says (none for the menu itself), and the program ends; what the steps read is not yet shown, so the leave's
// other writes (the texts and choices of the window) do not run.
template <class F>
bool started(Form& window, const std::function<void()>& release_lock, const MenuStart* leave, F&& work) {
    Runtime& rt = window.runtime();
    std::vector<std::string> held;
    try {
        if (written({&window}, [&](BusyAction& action) {
                StartWaits cut_short;
                StartSteps steps(action, held);
                work(steps);
            }))
            return true;
    } catch (const StartCutShort&) {
        // Told to no one: the session is ending, and no one may be there to read it. This is the program's leave.
        rt.begin_leave();
        if (release_lock) release_lock();
        if (leave) leave_to_menu(rt, *leave);
        rt.end();
    }
    // Freed before the message, so that no other workstation is kept out while it is read.
    if (release_lock) release_lock();
    tell_network_busy(rt, held);
    return false;
}

}  // namespace detail

// Runs work(steps) as one action of `window`, the program's main window, drawn or not yet. A record still held at
// the deadline: `release_lock` frees the lock the start wrote (on a road that ends the program: still held, it stays
// for the menu's lock release), ＢＵＳＹ names the file, and false. Any other failure passes on. The session ending
// meanwhile ends the program, the lock freed as before ＢＵＳＹ (the program is the menu: it starts no menu).
template <class F>
[[nodiscard]] bool started_or_told(Form& window, const std::function<void()>& release_lock, F&& work) {
    return detail::started(window, release_lock, nullptr, std::forward<F>(work));
}

// The same, and a start told ＢＵＳＹ or cut short by the session's end leaves by the menu as the program's busy road
// does (`leave`).
template <class F>
void start_or_leave(Form& window, const MenuStart& leave, const std::function<void()>& release_lock, F&& work) {
    if (!detail::started(window, release_lock, &leave, std::forward<F>(work))) leave_to_menu(window.runtime(), leave);
}

// The reads of a build of `window` (read(reads)). The first build is the last step of the program's start: `start`
// runs the reads as its steps, so that a record held past the retry is a start that cannot go on. A later build is
// an action of its own: a record held past its retry is told ＢＵＳＹ naming the file, and false, so that the window
// keeps what it showed.
template <class Start>
[[nodiscard]] bool build_read(Form& window, bool first, Start&& start,
                              const std::function<void(const FileRead&)>& read) {
    if (!first) return files_read_or_told({&window}, [&](FileReads& reads) { read(reads.reads()); });
    start([&](StartSteps& steps) { read(steps.reads()); });
    // What the leave stores is read: a session's end from now on leaves the program as a running one, at the next
    // wait (the list's scan), once the caller has shown what was read.
    window.runtime().start_read();
    return true;
}

}  // namespace qv
