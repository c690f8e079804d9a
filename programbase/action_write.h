#pragma once
// The one road of a write that a person's action makes (a setting, a table, a mark): the action's busy retry,
// and a record still held at its deadline told ＢＵＳＹ naming the file, with nothing of it written. The caller
// changes what it holds (a value, a box's look) only when the write is stored, so the program goes on with
// what the files hold and the person can try again once the other workstation lets go.
#include "programbase/busy_retry.h"
#include "programbase/kept_messages.h"
#include "runtime/untold.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

namespace detail {

// Runs write(action) as one action of `windows`: true when written, false when a record was still held at the
// action's deadline; any other failure passes on.
template <class F>
bool written(std::initializer_list<Form*> windows, F&& write) {
    try {
        BusyAction::run(windows, [&](BusyAction& action) { write(action); });
        return true;
    } catch (const RuntimeError& e) {
        if (e.code() != err::access_refused) throw;
    }
    return false;
}

}  // namespace detail

// Runs write(action) as one action of `windows`, the first the action's own (every record it takes waits on the
// action's deadline). A record still held there is told ＢＵＳＹ over `files` (those the action writes) once the
// pause has delivered (`files` as the write left them: it may name the file it met), or kept for the action that the
// steps follow (kept_messages); any other failure passes on. True when written. `write` takes every record it needs
// before it writes any, or writes one: a refusal leaves the files as they were.
template <class F>
[[nodiscard]] bool written_or_told(std::initializer_list<Form*> windows, const std::vector<std::string>& files,
                                   F&& write) {
    Runtime& rt = windows.begin()[0]->runtime();
    if (detail::written(windows, std::forward<F>(write))) return true;
    tell_or_keep([&rt, files] { tell_network_busy(rt, files); });
    return false;
}

// One write of `file` on a person's action of `windows`: `step` tried again while its record is held.
template <class F>
[[nodiscard]] bool written_or_told(std::initializer_list<Form*> windows, std::string_view file, F&& step) {
    return written_or_told(windows, std::vector<std::string>{std::string(file)},
                           [&](BusyAction& action) { action.retry(step); });
}
template <class F>
[[nodiscard]] bool written_or_told(Form& window, std::string_view file, F&& step) {
    return written_or_told({&window}, file, std::forward<F>(step));
}

// A write of `file` on a road that ends the program whatever it answers (a log-off, a start-up that cannot go on, an
// error handler's way out): the same one busy retry, its windows paused while it waits, but a record still held there
// is told to no one, since no one may be there to answer, and stays as it is (a lock for the menu's lock release).
// No one reads its answer: any failure of the write is written out (report_untold), naming the file, and the road
// goes on to its end.
template <class F>
void written_on_the_way_out(std::initializer_list<Form*> windows, std::string_view file, F&& step) {
    try {
        BusyAction::run(windows, [&](BusyAction& action) { action.retry(step); });
    } catch (const RuntimeError& e) {
        report_untold(std::string(file) + " was not written on the way out: " + failure_report(e));
    }
}

// How a step reads `file`: on the retry of the action it belongs to (FileSteps::reads), whichever that is (a start,
// a window's build or rebuild, a dialog's opening).
using FileRead = std::function<void(std::string_view file, const std::function<void()>& read)>;

// The steps of one action over several files, one after the other on the action's deadline, each naming the file it
// takes: a record still held stops the action there, and ＢＵＳＹ names that file (the steps before it stay done).
class FileSteps {
public:
    template <class F>
    void take(std::string_view file, F&& step) {
        held_ = {std::string(file)};
        action_.retry(std::forward<F>(step));
    }
    // take() for a step that is written once for every action that makes it; valid while the action runs.
    FileRead reads() {
        return [this](std::string_view file, const std::function<void()>& read) { take(file, read); };
    }

protected:
    FileSteps(BusyAction& action, std::vector<std::string>& held) : action_(action), held_(held) {}

private:
    BusyAction& action_;
    std::vector<std::string>& held_;
};

namespace detail {

// Runs work(steps) as one action of `windows`, its steps `Steps` (FileWrites, FileReads): true when every step was
// made; a record still held at the deadline is told ＢＵＳＹ naming its file, and false.
template <class Steps, class F>
bool steps_or_told(std::initializer_list<Form*> windows, F&& work) {
    std::vector<std::string> held;
    return written_or_told(windows, held, [&](BusyAction& action) {
        Steps steps(action, held);
        work(steps);
    });
}

}  // namespace detail

// The writes of one action into several files (those written before a held one stay written).
class FileWrites : public FileSteps {
public:
    template <class F>
    void write(std::string_view file, F&& step) {
        take(file, std::forward<F>(step));
    }

private:
    using FileSteps::FileSteps;
    template <class Steps, class F>
    friend bool detail::steps_or_told(std::initializer_list<Form*> windows, F&& work);
};

// The reads of one action that builds what a window or a dialog shows (a list's rebuild, a window's or a dialog's
// opening), each naming its file.
class FileReads : public FileSteps {
private:
    using FileSteps::FileSteps;
    template <class Steps, class F>
    friend bool detail::steps_or_told(std::initializer_list<Form*> windows, F&& work);
};

// Runs work(writes) as one action of `windows`: true when every write was stored.
template <class F>
[[nodiscard]] bool files_written_or_told(std::initializer_list<Form*> windows, F&& work) {
    return detail::steps_or_told<FileWrites>(windows, std::forward<F>(work));
}

// Runs work(reads) as one action of `windows`: true when every read was made. A record still held at the deadline is
// told ＢＵＳＹ naming its file, and false: the caller shows and keeps what it showed before, and decides nothing from
// the reads (a dialog not opened, a box not filled, nothing written back).
template <class F>
[[nodiscard]] bool files_read_or_told(std::initializer_list<Form*> windows, F&& work) {
    return detail::steps_or_told<FileReads>(windows, std::forward<F>(work));
}

}  // namespace qv
