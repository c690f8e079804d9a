// The tables of this file are laid out by hand, a row a line.
// clang-format off
#pragma once
// A small program for the runtime's tests: a main form with one control of every kind and a
// sub-form, whose handlers log what ran.
#include "common/runtime_error.h"
#include "runtime/runtime.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sample {

using qv::ControlKind;

// Builds a fresh spec on every call, so a test may alter its copy. The names here are the prefixes
// of the keys in Module's handler table: BUTTON1 pairs with BUTTON1_ON, the menu's KENSUU with
// KENSUU_ON. A renamed control needs its keys renamed too. The fields must stay in their declared
// order, which designated initializers require.
inline qv::FormSpec main_form_spec() {
    return qv::FormSpec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "Sample",
        .x = 4, .y = 12, .width = 800, .height = 600,
        .menu = {{.name = "SYOKI", .caption = "初期設定", .children = {{.name = "KENSUU", .caption = "リスト表示件数"}}}},
        .controls = {
            {.kind = ControlKind::Button, .name = "BUTTON1", .x = 10, .y = 10, .width = 80, .height = 30, .caption = "OK"},
            {.kind = ControlKind::Button, .name = "BUTTON2", .x = 100, .y = 10, .width = 80, .height = 30},
            {.kind = ControlKind::Edit, .name = "EDIT1", .x = 10, .y = 50, .width = 160, .height = 29, .multi_line = true},
            {.kind = ControlKind::Edit, .name = "EDIT2", .x = 10, .y = 90, .width = 160, .height = 29, .select_on_focus = true},
            {.kind = ControlKind::Edit, .name = "EDIT3", .x = 10, .y = 130, .width = 160, .height = 29, .read_only = true},
            {.kind = ControlKind::Edit, .name = "EDIT4", .x = 10, .y = 170, .width = 56, .height = 24, .digits_only = true, .max_length = 4},
            {.kind = ControlKind::Combo, .name = "COMBO1", .x = 200, .y = 50, .width = 160, .height = 300, .items = {"", "A", "B"}},
            {.kind = ControlKind::List, .name = "LIST1", .x = 200, .y = 90, .width = 300, .height = 200},
            {.kind = ControlKind::List, .name = "LIST2", .x = 520, .y = 90, .width = 200, .height = 200, .multi_select = true, .items = {"a", "b", "c"}},
            {.kind = ControlKind::Radio, .name = "RADIO1", .x = 10, .y = 300, .width = 100, .height = 16, .caption = "one"},
            {.kind = ControlKind::Radio, .name = "RADIO2", .x = 120, .y = 300, .width = 100, .height = 16, .caption = "two"},
            {.kind = ControlKind::Check, .name = "CHECK1", .x = 10, .y = 330, .width = 100, .height = 16, .three_state = true},
            {.kind = ControlKind::VScroll, .name = "VSCROLL1", .x = 760, .y = 10, .width = 16, .height = 300, .min = 0, .max = 11},
            {.kind = ControlKind::Picture, .name = "PICTURE1", .x = 10, .y = 360, .width = 64, .height = 64},
            {.kind = ControlKind::Timer, .name = "TIMER1", .enabled = false, .interval = 1000},
            {.kind = ControlKind::Button, .name = "BUTTON9", .x = 10, .y = 440, .width = 80, .height = 30, .visible = false},
        },
    };
}

// Sets no .name: the handler keys for this form start with FORM3, the resource's name in capitals,
// and tests load it as "form3".
inline qv::FormSpec sub_form_spec() {
    return qv::FormSpec{
        .resource = "form3",
        .caption = "Sub",
        .width = 300, .height = 200,
        .controls = {
            {.kind = ControlKind::Button, .name = "BUTTON5", .x = 10, .y = 10, .width = 80, .height = 30},
            {.kind = ControlKind::Edit, .name = "EDIT9", .x = 10, .y = 50, .width = 80, .height = 24},
            {.kind = ControlKind::Timer, .name = "TIMER3", .interval = 1000},
        },
    };
}

// Every handler appends its name to `log`; tests set `on_...` hooks for what a handler does.
class Module : public qv::Module {
public:
    // Registers both forms, then binds each handler key to one of two methods. The two _QUERYCLOSE
    // keys go to query_close, since only that method writes an answer into the event; the rest go
    // to logged. A hook is looked up only inside these two methods, so a hook for a new event also
    // needs its key in this table.
    explicit Module(qv::Runtime& rt) : qv::Module(rt) {
        rt.resources().add(main_form_spec());
        rt.resources().add(sub_form_spec());
        handlers<Module>({
            {"MAINFORM_START", &Module::logged},
            {"MAINFORM_QUERYCLOSE", &Module::query_close},
            {"MAINFORM_CLICK", &Module::logged},
            {"MAINFORM_MOUSEDOWN", &Module::logged},
            {"MAINFORM_RESIZE", &Module::logged},
            {"BUTTON1_ON", &Module::logged},
            {"BUTTON2_ON", &Module::logged},
            {"BUTTON1_SETFOCUS", &Module::logged},
            {"EDIT1_CHANGE", &Module::logged},
            {"EDIT1_SETFOCUS", &Module::logged},
            {"EDIT1_KILLFOCUS", &Module::logged},
            {"EDIT2_CHANGE", &Module::logged},
            {"EDIT2_SETFOCUS", &Module::logged},
            {"EDIT2_KILLFOCUS", &Module::logged},
            {"EDIT4_CHANGE", &Module::logged},
            {"COMBO1_CHANGE", &Module::logged},
            {"LIST1_CLICK", &Module::logged},
            {"LIST1_DBLCLICK", &Module::logged},
            {"LIST2_CLICK", &Module::logged},
            {"RADIO1_ON", &Module::logged},
            {"RADIO2_ON", &Module::logged},
            {"CHECK1_ON", &Module::logged},
            {"VSCROLL1_CHANGE", &Module::logged},
            {"PICTURE1_CLICK", &Module::logged},
            {"TIMER1_TIMER", &Module::logged},
            {"KENSUU_ON", &Module::logged},
            {"FORM3_START", &Module::logged},
            {"FORM3_END", &Module::logged},
            {"FORM3_QUERYCLOSE", &Module::query_close},
            {"BUTTON5_ON", &Module::logged},
            {"TIMER3_TIMER", &Module::logged},
        });
    }

    // "MAIN" is logged before the hook runs, so it precedes whatever on_main causes. The check
    // matters because calling an empty std::function throws.
    void main() override {
        log.push_back("MAIN");
        if (on_main) on_main();
    }

    // The name goes in before the hook runs, so entries made meanwhile stand between it and the
    // closing line. A MAINFORM_START hook that logs "still starting" gives MAINFORM_START, still
    // starting, MAINFORM_START returns. Without a hook there is the name alone.
    void logged(qv::Event& e) {
        log.push_back(e.handler);
        // find leaves the map as it is, where operator[] would insert an empty function and then
        // call it. A hook may add other hooks while it runs, but must not erase its own entry.
        if (auto it = hooks.find(e.handler); it != hooks.end()) {
            it->second(e);
            // Reached only when the hook comes back. An exception passing through skips it, so a
            // missing "returns" line shows that the handler was cut short.
            log.push_back(e.handler + " returns");
        }
    }

    // A close at the session's end is logged as "MAINFORM_QUERYCLOSE (log-off)", one for another
    // reason by its bare name. No "returns" line follows here, even with a hook.
    void query_close(qv::Event& e) {
        log.push_back(e.handler + (e.reason == qv::CloseReason::LogOff ? " (log-off)" : ""));
        // Set before the hook is called, so that a hook can still override the answer for its own
        // form.
        e.cancel = cancel_close;
        if (auto it = hooks.find(e.handler); it != hooks.end()) it->second(e);
    }

    // Keeps the code twice: as a number in errors, and in log as, say, "ERROR 53", which shows
    // where the error fell among the handlers.
    void on_error(const qv::RuntimeError& error) override {
        errors.push_back(error.code());
        log.push_back("ERROR " + std::to_string(error.code()));
        if (on_error_hook) on_error_hook(error);
    }

    // Hooks push their own marks here too, so one comparison checks the order of handlers and test
    // steps together.
    std::vector<std::string> log;
    std::vector<int> errors;
    // Keyed by the full handler name exactly as e.handler spells it, such as "BUTTON1_ON".
    std::map<std::string, std::function<void(qv::Event&)>> hooks;
    std::function<void()> on_main;
    std::function<void(const qv::RuntimeError&)> on_error_hook;
    // Shared by both forms: while true, the main form and the sub-form alike refuse to close
    // unless a hook decides otherwise.
    bool cancel_close = false;
};

}  // namespace sample
// clang-format on
