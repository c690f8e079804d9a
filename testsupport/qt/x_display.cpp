/*
 * Starts a virtual X server, and a window manager on it if asked, then runs test parts against
 * that display. The constructor goes from step to step and stops at the first thing it lacks,
 * leaving the reason in missing_; run passes the display's name to the part through its
 * environment.
 */
#include "testsupport/qt/x_display.h"

#include "testsupport/qt/test_part.h"

#include <poll.h>
#include <unistd.h>
#include <cstdio>
#include <thread>

namespace qtest {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kOpenbox = "/usr/bin/openbox";

// Starts Xvfb on a display it picks itself; the display's name, or empty when it did not start.
std::string start_xvfb(Child& xvfb, const char* screen) {
    // Xvfb writes its display number when it is ready.
    int ready[2];
    if (pipe(ready) != 0) return {};
    // The pipe is made without close-on-exec, so its write end stays open under the same number in
    // Xvfb.
    xvfb.pid = spawn({kXvfb, "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                     environment_with({}), kNowhere);
    // With this copy closed, the read below meets end of file if Xvfb exits early, instead of
    // waiting out the timeout.
    close(ready[1]);
    std::string display;
    pollfd p{ready[0], POLLIN, 0};
    char buf[16];
    // The number may come in pieces, so reading goes on to the newline; the 10 seconds bound each
    // wait, not the whole loop. "99" and a newline become ":99".
    while (display.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        ssize_t n = read(ready[0], buf, sizeof buf);
        if (n <= 0) break;
        display.append(buf, static_cast<std::size_t>(n));
    }
    close(ready[0]);
    if (display.empty()) return {};
    return ":" + display.substr(0, display.find('\n'));
}

}  // namespace

std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, pipe)) out += buf;
        pclose(pipe);
    }
    return out;
}

XDisplay::XDisplay(const char* screen, bool managed) {
    if (access(kXvfb, X_OK) != 0) {
        missing_ = "Xvfb is not installed";
        return;
    }
    if (managed && access(kOpenbox, X_OK) != 0) {
        missing_ = "openbox is not installed";
        return;
    }
    name_ = start_xvfb(server_, screen);
    if (name_.empty()) {
        missing_ = "Xvfb did not start";
        return;
    }
    if (!managed) return;
    manager_.pid = spawn({kOpenbox}, environment_with({"DISPLAY=" + name_}), kNowhere);
    const auto running = [&] {
        return output_of("xprop -display " + name_ + " -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
               std::string::npos;
    };
    // Polls for at least 20 seconds (200 pauses of 100 ms) before giving up; the last query alone
    // decides managed_, and missing_ stays empty either way.
    for (int i = 0; i < 200 && !running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    managed_ = running();
}

::testing::AssertionResult XDisplay::run(const std::string& filter, const std::vector<std::string>& extra,
                                         std::chrono::seconds bound) const {
    std::vector<std::string> env = {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb"};
    env.insert(env.end(), extra.begin(), extra.end());
    return run_part(filter, env, bound);
}

}  // namespace qtest
