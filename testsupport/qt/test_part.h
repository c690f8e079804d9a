#pragma once
// A part of a test that runs in a process of its own: this test program again, with a filter naming the
// part's tests and variables added to its environment (a display, the variable that lets the part run).
// The part passes only when it ran every test its filter matched, at least one, skipped none and failed
// none: a filter spelt wrong runs nothing, and a part whose variable is missing skips, both with exit 0.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace qtest {

// The part's verdict; a failure says why, followed by what the part printed.
::testing::AssertionResult run_part(const std::string& filter, const std::vector<std::string>& extra,
                                    std::chrono::seconds bound = std::chrono::seconds(120));

}  // namespace qtest
