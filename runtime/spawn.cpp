/*
 * Starts a program by fork and exec, and learns through a close-on-exec pipe whether the exec
 * worked. The parent builds the argument and environment arrays, the child only rearranges
 * descriptors, changes folder and executes, and the parent waits on the pipe before it returns. A
 * pid returned here still has to be waited for, by the caller or through reap_in_background().
 */
#include "runtime/spawn.h"

#include "common/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>
#include <thread>

extern char** environ;

namespace qv {

pid_t spawn_process(const std::string& path, const std::vector<std::string>& args, const std::string& cwd, bool quiet,
                    SessionManager manager) {
    // The pointers borrow the strings in args, which outlive the exec; the null entry ends the
    // array.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The environment is made here: between fork and exec only async-signal-safe calls may run.
    static constexpr std::string_view kManager = "SESSION_MANAGER=";
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        if (manager == SessionManager::LeftOut && std::string_view(*e).starts_with(kManager)) continue;
        envp.push_back(*e);
    }
    envp.push_back(nullptr);
    // The child reports a failed exec through a pipe that closes on a successful one.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw_errno(errno, "start " + path);
    pid_t pid = fork();
    if (pid < 0) {
        int e = errno;
        close(report[0]);
        close(report[1]);
        throw_errno(e, "start " + path);
    }
    if (pid == 0) {
        close(report[0]);
        if (quiet) {
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
        }
        // A started program inherits no open file of ours: a held record lock must not outlive us in it.
        unsigned keep = static_cast<unsigned>(report[1]);
        // Everything from 3 up goes except the report pipe: with keep at 5, this closes 3 to 4 and
        // the next call 6 onwards.
        if (keep > 3) close_range(3, keep - 1, 0);
        close_range(keep + 1, ~0U, 0);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) {
            int e = errno;
            (void)!write(report[1], &e, sizeof e);
            _exit(127);
        }
        // A relative path is resolved after the chdir, so it counts from cwd.
        execve(path.c_str(), argv.data(), envp.data());
        int e = errno;
        (void)!write(report[1], &e, sizeof e);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        _exit(127);
    }
    // While the parent held its own write end, the read below could not reach end of file after a
    // successful exec.
    close(report[1]);
    int child_errno = 0;
    ssize_t n;
    do {
        n = read(report[0], &child_errno, sizeof child_errno);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    // A whole int means the child failed and is exiting, so it is reaped before the throw; 0 bytes
    // means the exec closed the pipe.
    if (n == static_cast<ssize_t>(sizeof child_errno)) {
        waitpid(pid, nullptr, 0);
        throw_errno(child_errno, "start " + path);
    }
    return pid;
}

void reap_in_background(pid_t pid) {
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
}

std::string find_executable(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates) {
        struct stat st {};
        // Folders can pass the X_OK check too, hence the test for a regular file.
        if (stat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(c.c_str(), X_OK) == 0) return c;
    }
    return {};
}

}  // namespace qv
