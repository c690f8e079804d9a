/*
 * Checks that system error numbers turn into the program's own codes, several sharing one (EIO and
 * ESTALE both give 27), and that throw_errno throws a RuntimeError carrying the mapped code.
 */
#include "common/runtime_error.h"

#include <gtest/gtest.h>
#include <cerrno>

namespace {

TEST(RuntimeErrorTest, ErrnoMapsToTheCodesTheHandlersTestFor) {
    struct Case {
        int errno_value;
        int code;
    };
    const Case cases[] = {
        {EAGAIN, 75}, {EACCES, 70}, {ENOENT, 53}, {ENOTDIR, 63}, {EIO, 27}, {ESTALE, 27}, {EISDIR, 54},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::error_code_from_errno(c.errno_value), c.code) << c.errno_value;
    }
    try {
        qv::throw_errno(ENOENT, "open DATA");
        FAIL();
    } catch (const qv::RuntimeError& e) {
        EXPECT_EQ(e.code(), 53);
    }
}

}  // namespace
