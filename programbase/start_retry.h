#pragma once
// A program's start on the one busy retry: its reads and writes of settings, lock and master records wait for a
// record that another workstation holds a moment, so that the program starts as without the hold. A record still
// held at the deadline is told ＢＵＳＹ naming its file, and the start does not go on: the program leaves by the
// menu with its lock as it found it.
#include "programbase/action_write.h"
#include "programbase/leaving.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The steps of one start, on the start's one deadline: take(file, step) runs the start's read or write of `file`
// again while its record is held.
class StartSteps : public FileSteps {
private:
    using FileSteps::FileSteps;
    template <class F>
    friend bool started_or_told(Form& window, const std::function<void()>& release_lock, F&& work);
};

// Runs work(steps) as one action of `window`, the program's main window, drawn or not yet. A record still held at
// the deadline: `release_lock` frees the lock the start wrote (on a road that ends the program: still held, it stays
// for the menu's lock release), ＢＵＳＹ names the file, and false. Any other failure passes on.
template <class F>
[[nodiscard]] bool started_or_told(Form& window, const std::function<void()>& release_lock, F&& work) {
    std::vector<std::string> held;
    if (detail::written({&window}, [&](BusyAction& action) {
            StartSteps steps(action, held);
            work(steps);
        }))
        return true;
    // Freed before the message, so that no other workstation is kept out while it is read.
    if (release_lock) release_lock();
    tell_network_busy(window.runtime(), held);
    return false;
}

// The same, and a start told ＢＵＳＹ leaves by the menu as the program's busy road does (`leave`).
template <class F>
void start_or_leave(Form& window, const MenuStart& leave, const std::function<void()>& release_lock, F&& work) {
    if (!started_or_told(window, release_lock, std::forward<F>(work))) leave_to_menu(window.runtime(), leave);
}

}  // namespace qv
