#pragma once
// A second process for the tests of shared files: `body` runs in a forked child, whose exit status is
// its result (0 for success). The child never returns into the test framework.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace qv::test {

class ChildProcess {
public:
    template <class Body>
    explicit ChildProcess(Body&& body) {
        pid_ = ::fork();
        if (pid_ == 0) {
            int status = 1;
            try {
                status = body();
            } catch (...) {
                status = 99;
            }
            std::_Exit(status);
        }
    }
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The child's exit status; -1 when it did not exit normally.
    int wait() {
        if (!waited_) {
            while (::waitpid(pid_, &status_, 0) < 0) {}
            waited_ = true;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    // True once the child has ended (wait() then gives its status at once).
    bool finished() {
        if (!waited_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) waited_ = true;
        return waited_;
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
    int status_ = 0;
};

}  // namespace qv::test
