#pragma once
// The check that every program's tests run: each registered handler names a control, a form or a
// menu item of the program's forms and an event the runtime raises, so that a misspelt handler never
// waits for an event that cannot come.
#include "runtime/form_resource.h"
#include "runtime/module.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qv {

// The registered handlers that name no control, form or menu item of `resources`, or no event;
// `raised_by_program` lists handlers that the program raises itself and no form raises.
std::vector<std::string> handlers_without_control(const Module& module, const FormResources& resources,
                                                  std::initializer_list<const char*> raised_by_program = {});

// The forms of `resources` whose window does not fit a screen of 1280 × 1024 dots where the form
// puts it, frame included: a client-sized form with the frame a window manager adds around it.
std::vector<std::string> forms_off_screen(const FormResources& resources);

}  // namespace qv
