// The tables of this file are laid out by hand, a row a line.
// clang-format off
#pragma once
// A program for the Qt front's tests: a main form with one control of every kind, a menu, a drawing,
// and a small sub-form; every handler logs its name and runs the test's hook, if any.
#include "runtime/runtime.h"

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace qtest {

using qv::ControlKind;

// Builds two form descriptions and a module that registers them with a runtime, so tests can drive
// the controls and check which handlers ran. Constructing Sample adds both forms to the runtime's
// resources, then binds one shared lambda to a fixed list of handler names. An event passing
// through that lambda is first recorded in the log and then handed to a hook looked up by the same
// name. Tests steer behaviour by filling the hooks and read the outcome by draining the log.
inline qv::FormSpec sample_main_form() {
    // Designated initializers must follow the declaration order of the spec's fields, and a field
    // left out keeps its default. TIMER1, for instance, gives no position and starts disabled with
    // an interval of 10.
    return qv::FormSpec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "検査結果",
        .x = 40, .y = 30, .width = 640, .height = 480,
        .back = qv::rgb(236, 233, 216),
        .menu = {{.name = "SYOKI", .caption = "初期設定", .children = {{.name = "KENSUU", .caption = "リスト表示件数"}}}},
        .controls = {
            {.kind = ControlKind::Button, .name = "BUTTON1", .x = 10, .y = 10, .width = 80, .height = 30, .caption = "登録"},
            {.kind = ControlKind::Edit, .name = "EDIT1", .x = 10, .y = 50, .width = 160, .height = 29, .multi_line = true},
            {.kind = ControlKind::Edit, .name = "EDIT2", .x = 10, .y = 90, .width = 160, .height = 24, .caption = "12345",
             .font = qv::Font{.face = "ＭＳ 明朝", .size = 12}, .select_on_focus = true},
            {.kind = ControlKind::Edit, .name = "EDIT3", .x = 10, .y = 120, .width = 160, .height = 24, .password = true, .max_length = 8},
            {.kind = ControlKind::Edit, .name = "EDIT4", .x = 10, .y = 250, .width = 80, .height = 24, .upper_case = true},
            {.kind = ControlKind::Combo, .name = "COMBO2", .x = 420, .y = 10, .width = 100, .height = 120, .list_only = false,
             .items = {"A", "B"}},
            {.kind = ControlKind::Combo, .name = "COMBO1", .x = 200, .y = 10, .width = 160, .height = 200, .items = {"男", "女"}},
            {.kind = ControlKind::List, .name = "LIST1", .x = 200, .y = 50, .width = 200, .height = 120, .items = {"一", "二", "三"}},
            {.kind = ControlKind::List, .name = "LIST2", .x = 420, .y = 50, .width = 100, .height = 120, .multi_select = true,
             .items = {"a", "b", "c"}},
            {.kind = ControlKind::Radio, .name = "RADIO1", .x = 10, .y = 160, .width = 80, .height = 20, .caption = "男"},
            {.kind = ControlKind::Radio, .name = "RADIO2", .x = 100, .y = 160, .width = 80, .height = 20, .caption = "女"},
            {.kind = ControlKind::Check, .name = "CHECK1", .x = 10, .y = 190, .width = 120, .height = 20, .caption = "再検査",
             .three_state = true},
            {.kind = ControlKind::VScroll, .name = "VSCROLL1", .x = 600, .y = 10, .width = 17, .height = 200, .min = 0, .max = 11},
            {.kind = ControlKind::Picture, .name = "PICTURE1", .x = 200, .y = 200, .width = 64, .height = 48,
             .back = qv::rgb(0, 0, 128)},
            {.kind = ControlKind::Label, .name = "LABEL1", .x = 10, .y = 220, .width = 160, .height = 20, .caption = "氏名"},
            {.kind = ControlKind::Timer, .name = "TIMER1", .enabled = false, .interval = 10},
            {.kind = ControlKind::Button, .name = "BUTTON9", .x = 10, .y = 440, .width = 80, .height = 30, .caption = "隠し",
             .visible = false},
        },
    };
}

// The handler names use the form's name, FORM3, and not its resource key, form3. BUTTON5's handler
// only logs and runs a hook, so a test that wants the button to act must supply that action.
inline qv::FormSpec sample_sub_form() {
    return qv::FormSpec{
        .resource = "form3",
        .name = "FORM3",
        .caption = "Sub",
        .x = 100, .y = 100, .width = 300, .height = 200,
        .close_box = false,
        .always_on_top = true,
        .controls = {{.kind = ControlKind::Button, .name = "BUTTON5", .x = 10, .y = 10, .width = 80, .height = 30, .caption = "閉じる"}},
    };
}

// The registered lambdas capture this, so the object must stay at its address and alive for as
// long as the runtime may call them.
class Sample : public qv::Module {
public:
    explicit Sample(qv::Runtime& rt) : Module(rt) {
        rt.resources().add(sample_main_form());
        rt.resources().add(sample_sub_form());
        // Each name is a form, control or menu item name joined to an event by an underscore. An
        // event missing here leaves no log entry: BUTTON9 and SYOKI have none at all.
        for (const char* name :
             {"MAINFORM_START", "MAINFORM_QUERYCLOSE", "MAINFORM_CLICK", "MAINFORM_MOUSEDOWN", "MAINFORM_RESIZE", "BUTTON1_ON", "BUTTON1_SETFOCUS",
              "EDIT1_CHANGE", "EDIT1_SETFOCUS", "EDIT1_KILLFOCUS", "EDIT2_CHANGE", "EDIT2_SETFOCUS", "EDIT2_KILLFOCUS",
              "EDIT3_CHANGE", "EDIT4_CHANGE", "COMBO1_CHANGE", "COMBO2_CHANGE", "LIST1_CLICK", "LIST1_DBLCLICK", "LIST2_CLICK", "RADIO1_ON", "RADIO2_ON",
              "CHECK1_ON", "VSCROLL1_CHANGE", "PICTURE1_CLICK", "PICTURE1_DBLCLICK", "LABEL1_CLICK", "TIMER1_TIMER",
              "KENSUU_ON", "FORM3_START", "FORM3_QUERYCLOSE", "BUTTON5_ON"})
            add_handler(name, [this](qv::Event& e) {
                // Logging comes before the hook, so if BUTTON1_ON's hook sets off EDIT1_CHANGE
                // before returning, the log reads BUTTON1_ON, EDIT1_CHANGE.
                log.push_back(e.handler);
                // Using find avoids inserting an empty function, which would throw when called. A
                // hook must not erase or replace its own entry while it runs.
                if (auto it = hooks.find(e.handler); it != hooks.end()) it->second(e);
            });
    }

    // Names logged since the last call.
    std::vector<std::string> take_log() { return std::exchange(log, {}); }

    // Oldest first, repeats kept. take_log leaves it empty, so a second call with no events
    // between returns nothing.
    std::vector<std::string> log;
    // Keyed by exact handler name, one hook each. It is searched at every event, so hooks can be
    // set or changed after construction.
    std::map<std::string, std::function<void(qv::Event&)>> hooks;
};

}  // namespace qtest
// clang-format on
