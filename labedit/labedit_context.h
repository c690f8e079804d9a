#pragma once
// labedit's context: its state and the services that every window of the program uses (the runtime,
// the program environment and its data paths, the in-use lock and the ways back to the menu).
#include "labedit/labedit_state.h"
#include "programbase/program_environment.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {
class StartSteps;
}

namespace qv::labedit {

class LabeditContext {
public:
    LabeditContext(Runtime& runtime, std::filesystem::path program_folder);

    Runtime& rt() const { return rt_; }
    ProgramEnvironment env;
    LabeditState s;

    // The data folder (DATA_DRIVE + "LABFILES") and a file of it.
    std::filesystem::path data_folder() const { return env.data_folder(); }
    std::filesystem::path labfile(std::string_view name) const { return env.lab_file(name); }

    // The numeric list count, and whether the B4 sheet is the main report paper.
    double row_limit() const;
    bool report_b4() const;
    // A form resource of a window that this build has.
    bool loadable(std::string_view resource) const;
    // The sound of a refused action.
    void refuse() const;
    // Typed text that has a CP932 form; otherwise false after telling the user that it cannot be kept.
    bool storable(const std::string& typed) const;
    // Every window of labedit leaves the always-on-top state before a message of a failure.
    void drop_always_on_top() const;

    // The in-use lock (use_lock.cpp): checked in among the steps of the start, released on the ways out.
    void USE_LOCK_CHECK(StartSteps& steps);
    // The release on a person's action in `window`: the one busy retry; a lock record still held is told ＢＵＳＹ
    // naming LBQ_CHE, and the lock stays taken. True when freed.
    [[nodiscard]] bool RELEASE_USE_LOCK(Form& window);
    // The release on a road that ends labedit whatever it answers (a log-off, a start that cannot go on): the one
    // busy retry; a lock record still held stays for the menu's lock release, told to no one.
    void RELEASE_USE_LOCK_AT_END();
    // The same for a lock this labedit took only (a start that cannot go on, the error handler): a failure before
    // the check-in never frees the lock of the labedit that holds it.
    void release_taken_lock_at_end();
    // The lock released, the menu started, the program ended: the main window's close and end button. A close
    // the person asked for returns where the lock could not be freed (told); a log-off leaves all the same.
    void leave_to_menu(CloseReason reason);

private:
    void write_free_lock();  // the lock record blanked, on no retry: only through the two releases above
    Runtime& rt_;
};

}  // namespace qv::labedit
