#pragma once
// Processes that the Qt tests start (an X server, this test program in another mode): started with
// an argument vector and an environment, and ended by their id.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qtest {

// A started process, ended by its id when the test is through with it.
struct Child {
    pid_t pid = -1;
    ~Child() { stop(); }
    // SIGTERM, then SIGKILL after a grace: a program of the suite takes SIGTERM as the session's end, and one that
    // hangs in its leave must not hold the test up past its bound.
    void stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= grace) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid = -1;
    }
    // The exit status, or -1 when it did not end within the bound (it is then stopped).
    int wait(std::chrono::seconds bound) {
        auto until = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        return -1;
    }
};

// What a started program prints (its complaints included) goes to the file `output`; where it is null,
// to this program's own output.
inline constexpr const char* kNowhere = "/dev/null";  // for the talkative ones (Xvfb)

inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const char* output) {
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (output) {
            const int file = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, 1);
            dup2(file, 2);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

inline std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& o : overrides) replaced = replaced || o.substr(0, o.find('=')) == key;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

}  // namespace qtest
