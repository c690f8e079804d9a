#pragma once
// What the tests that run a program whole, in a process of their own, share: the module that notes how the program
// ended, the main window's readiness as the part sees it, the stand-ins in the program folder and the notes they
// leave, and the started process, stopped by its id.
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace session_end {

// The main window up and taking a person's input.
inline bool main_window_takes_input(qv::Runtime& rt) {
    if (rt.starting() || rt.ended()) return false;
    qv::Form& main = rt.main_form();
    return main.is_window() && main.visible() && main.enabled() && main.takes_input();
}

// The part's module, which notes how the program ended as it goes (its runtime still there).
template <class M>
class Noted : public M {
public:
    template <class... Args>
    explicit Noted(std::filesystem::path note, qv::Runtime& rt, Args&&... args)
        : M(rt, std::forward<Args>(args)...), note_(std::move(note)) {}
    ~Noted() override {
        std::ofstream(note_) << (this->rt().ended() ? "ended" : "running")
                             << (this->rt().leave_begun() ? ", left" : ", not left") << "\n";
    }

private:
    std::filesystem::path note_;
};

inline std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A program of the program folder as a shell script.
inline void write_stand_in(const std::filesystem::path& file, const std::string& script) {
    std::ofstream(file) << "#!/bin/sh\n" << script;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// Whether the process is there and not yet ended (a child not yet waited for included).
inline bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string id, command, state;
    return stat >> id >> command >> state && state != "Z";
}

// A started process, stopped by its id when the row is through with it.
struct Started {
    using Clock = std::chrono::steady_clock;
    pid_t pid = -1;
    std::optional<int> status;
    // The exit status once it has ended, polled until `until`.
    bool ended_by(Clock::time_point until) {
        while (!status) {
            int raw = 0;
            if (waitpid(pid, &raw, WNOHANG) == pid) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                break;
            }
            if (Clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void stop() {
        if (pid <= 0 || status) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        status = -1;
    }
};

}  // namespace session_end
