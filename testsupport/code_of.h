#pragma once
// The error code that an action fails with.
#include "common/runtime_error.h"

namespace qv::testsupport {

// The code of the RuntimeError that `action` throws; 0 when it succeeds.
template <class F>
int code_of(F&& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace qv::testsupport
