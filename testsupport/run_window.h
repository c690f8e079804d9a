#pragma once
// The window that a print run driven without its program pauses: a form of no controls, loaded on its own.
#include "runtime/form_resource.h"
#include "runtime/runtime.h"

namespace qv::testsupport {

inline Form& run_window(Runtime& rt) {
    if (!rt.resources().find("runwindow")) rt.resources().add(FormSpec{.resource = "runwindow", .name = "RUNWINDOW"});
    return rt.load_form("runwindow");
}

}  // namespace qv::testsupport
