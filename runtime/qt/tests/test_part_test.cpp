// A test's part run in a process of its own passes only when it ran its tests: a filter spelt wrong,
// the part's variable missing or a test of it failing each fail the test that runs it.
#include "testsupport/qt/test_part.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kModeVariable = "QV_TEST_PART_MODE";

TEST(TestPart, PassesOnlyWhenEveryTestItsFilterMatchesRanThrough) {
    const struct {
        const char* what;
        const char* filter;
        const char* mode;   // none: the variable that lets the part run is missing
        const char* fault;  // none: the part passes
    } cases[] = {
        {"the part as its test names it", "TestPartChild.Runs", "pass", nullptr},
        {"a filter spelt wrong", "TestPartChild.Run", "pass", "ran no test"},
        {"its variable missing", "TestPartChild.Runs", nullptr, "skipped TestPartChild.Runs"},
        {"a test of it failing", "TestPartChild.Runs", "fail", "exited with 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> extra;
        if (c.mode) extra.push_back(std::string(kModeVariable) + "=" + c.mode);
        const ::testing::AssertionResult result = qtest::run_part(c.filter, extra, std::chrono::seconds(60));
        if (!c.fault) {
            EXPECT_TRUE(result);
            continue;
        }
        EXPECT_FALSE(result);
        EXPECT_THAT(std::string(result.message()), ::testing::HasSubstr(c.fault));
    }
}

TEST(TestPartChild, Runs) {
    const char* mode = std::getenv(kModeVariable);
    if (!mode) GTEST_SKIP() << "runs inside the TestPart test";
    EXPECT_STRNE(mode, "fail") << "the failing part fails";
}

}  // namespace
