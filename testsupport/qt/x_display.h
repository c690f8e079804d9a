#pragma once
// An X server of a test's own (Xvfb), with a window manager (openbox) when the test asks for one, and
// the part of the test that runs on it: this test program again, in a process of its own, with the
// display in its environment. Everything started is ended by its id when the display goes.
#include "testsupport/qt/processes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace qtest {

// What an X tool prints (its complaints left out).
std::string output_of(const std::string& command);

class XDisplay {
public:
    // `screen` as Xvfb takes it ("1024x768x24").
    XDisplay(const char* screen, bool managed);
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Why the test cannot run here (a program not installed, a server that did not start); empty when it can.
    const std::string& missing() const { return missing_; }
    // False when the window manager asked for did not start (a fault of the test's machine to report).
    bool managed() const { return managed_; }
    const std::string& name() const { return name_; }

    // Runs the tests of this program that `filter` names on the display, with `extra` in the
    // environment, as run_part runs them.
    ::testing::AssertionResult run(const std::string& filter, const std::vector<std::string>& extra,
                                   std::chrono::seconds bound = std::chrono::seconds(120)) const;

private:
    Child server_, manager_;
    std::string name_, missing_;
    bool managed_ = true;
};

}  // namespace qtest
