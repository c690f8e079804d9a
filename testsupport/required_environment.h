#pragma once
// Tests that need what a machine may lack (the right to mount, Xvfb, openbox). Where it is missing, the
// test skips with a line saying what; where QV_REQUIRE_ENVIRONMENT=1 (CI sets it) it fails instead, so
// that no run there passes without these tests having run.
//
//     if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace qv::testsupport {

inline constexpr const char* kRequireEnvironment = "QV_REQUIRE_ENVIRONMENT";

inline bool environment_required() {
    const char* value = std::getenv(kRequireEnvironment);
    return value && std::string_view(value) == "1";
}

// Marks the running test skipped, or failed at `file`:`line` where the environment is required.
inline void missing_environment(const char* file, int line, const std::string& what) {
    if (environment_required()) {
        ADD_FAILURE_AT(file, line) << "cannot run here: " << what << " (required by " << kRequireEnvironment << "=1)";
        return;
    }
    GTEST_SKIP() << "not run here: " << what << " (a failure where " << kRequireEnvironment << "=1)";
}

}  // namespace qv::testsupport

// Ends the test (or its SetUp) as missing_environment says.
#define QV_SKIP_MISSING_ENVIRONMENT(what) return ::qv::testsupport::missing_environment(__FILE__, __LINE__, what)
