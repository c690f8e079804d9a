#include "runtime/form.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "runtime/names.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace qv {

namespace {
const MenuItemSpec* find_menu(const std::vector<MenuItemSpec>& items, const std::string& name) {
    for (const auto& item : items) {
        if (same_name(item.name, name)) return &item;
        if (const auto* found = find_menu(item.children, name)) return found;
    }
    return nullptr;
}
}  // namespace

Form::Form(Runtime& runtime, const FormSpec& spec) : runtime_(runtime), spec_(spec) {
    controls_.reserve(spec_.controls.size());
    for (const auto& c : spec_.controls) {
        controls_.push_back(std::make_unique<Control>(*this, c));
        by_name_.emplace(ascii_upper(c.name), controls_.back().get());  // the first of a name, as a search finds
    }
    restore();
}

void Form::restore() {
    surface_ = Surface(spec_.back);
    surface_.set_font(spec_.font);
    surface_.set_on_change([this](const DrawOp& drawn) { runtime_.notify_surface(*this, drawn); });
    State s{.caption = spec_.caption,
            .x = spec_.x,
            .y = spec_.y,
            .width = spec_.width,
            .height = spec_.height,
            .on_top = spec_.always_on_top,
            .close_box = spec_.close_box};
    for (const auto& item : spec_.menu)
        if (!item.enabled) s.disabled_menu.push_back(item.name);
    s_ = std::move(s);
}

void Form::reload() {
    if (s_.open) throw RuntimeError(err::illegal_call, spec_.name + " is loaded already");
    restore();
    for (const auto& c : controls_) c->reset();
}

Control* Form::find(const std::string& name) const {
    const auto found = by_name_.find(ascii_upper(name));
    return found == by_name_.end() ? nullptr : found->second;
}

Control& Form::control(const std::string& name) const {
    if (Control* c = find(name)) return *c;
    throw RuntimeError(err::illegal_call, spec_.name + " has no control " + name);
}

void Form::notify(FormProperty what) { runtime_.notify_form(*this, what); }
void Form::notify(Control& control, ControlProperty what) { runtime_.notify_control(control, what); }

void Form::show() {
    if (!s_.open) throw RuntimeError(err::illegal_call, spec_.name + " is closed");
    if (!s_.visible) {
        s_.visible = true;
        notify(FormProperty::Visible);
    }
}

void Form::show_modal() {
    s_.modal = true;
    show();
}

void Form::hide() {
    if (s_.visible) {
        s_.visible = false;
        notify(FormProperty::Visible);
    }
}

void Form::close() {
    if (!s_.open || s_.closing) return;
    s_.closing = true;
    // _END still sees its controls; the form goes even when _END fails.
    struct Finish {
        Form& form;
        ~Finish() { form.mark_closed(); }
    } finish{*this};
    Event end{spec_.name + "_" + ev::end, this};
    runtime_.call_now(end);
}

void Form::mark_closed() {
    if (!s_.open) return;
    s_.open = false;
    s_.visible = false;
    s_.modal = false;
    s_.focused = nullptr;
    runtime_.form_closed(*this);
}

void Form::set_enabled(bool on) {
    if (s_.enabled != on) {
        s_.enabled = on;
        notify(FormProperty::Enabled);
    }
}
void Form::set_always_on_top(bool on) {
    s_.on_top = on;
    notify(FormProperty::AlwaysOnTop);
}
void Form::bring_to_front() { notify(FormProperty::Raised); }
void Form::set_window_state(WindowState state) {
    if (s_.window_state != state) {
        s_.window_state = state;
        notify(FormProperty::WindowState);
    }
}

void Form::set_close_box(bool on) {
    if (s_.close_box != on) {
        s_.close_box = on;
        notify(FormProperty::CloseBox);
    }
}
void Form::set_caption(const std::string& caption) {
    s_.caption = caption;
    notify(FormProperty::Caption);
}
void Form::move(int x, int y) { move(x, y, s_.width, s_.height); }
void Form::move(int x, int y, int width, int height) {
    s_.x = x;
    s_.y = y;
    s_.width = width;
    s_.height = height;
    notify(FormProperty::Geometry);
}
void Form::set_back_colour(Rgb colour) {
    surface_.set_back_colour(colour);
    notify(FormProperty::BackColour);
}
void Form::set_ime_mode(ImeMode mode) {
    s_.ime = mode;
    notify(FormProperty::ImeMode);
}
void Form::set_pointer(Pointer pointer) {
    s_.pointer = pointer;
    notify(FormProperty::Pointer);
}

bool Form::menu_enabled(const std::string& item) const {
    return std::none_of(s_.disabled_menu.begin(), s_.disabled_menu.end(),
                        [&](const std::string& n) { return same_name(n, item); });
}

void Form::set_menu_enabled(const std::string& item, bool on) {
    if (!find_menu(spec_.menu, item)) throw RuntimeError(err::illegal_call, spec_.name + " has no menu item " + item);
    std::erase_if(s_.disabled_menu, [&](const std::string& n) { return same_name(n, item); });
    if (!on) s_.disabled_menu.push_back(item);
    notify(FormProperty::Menu);
}

void Form::set_focus() {
    move_focus(nullptr);
    runtime_.run_pending();
}

void Form::move_focus(Control* to) {
    if (to == s_.focused) return;
    Control* from = s_.focused;
    s_.focused = to;
    if (from) runtime_.post(Event{from->handler_name(ev::killfocus), this, from});
    if (to && to->spec().select_on_focus) to->select(0, -1);
    if (to) runtime_.post(Event{to->handler_name(ev::setfocus), this, to});
    else runtime_.post(Event{spec_.name + "_" + ev::setfocus, this});
    notify(FormProperty::Focus);
}

// --- user calls ---------------------------------------------------------------------------------

bool Form::takes_input() const {
    if (!s_.open || !s_.visible || !s_.enabled || runtime_.ended() || runtime_.input_paused(*this)) return false;
    Form* modal = runtime_.modal_form();
    return !modal || modal == this;
}

bool Form::user_close() {
    if (!takes_input() || !s_.close_box) return false;
    Event query{spec_.name + "_" + ev::queryclose, this};
    runtime_.call_now(query);
    if (!query.cancel && s_.open && !runtime_.ended()) close();
    runtime_.run_pending();
    return true;
}

bool Form::user_choose_menu(const std::string& item) {
    const MenuItemSpec* found = find_menu(spec_.menu, item);
    if (!takes_input() || !found || !found->children.empty() || !menu_enabled(item)) return false;
    runtime_.post(Event{found->name + "_" + ev::on, this});
    runtime_.run_pending();
    return true;
}

bool Form::user_click(int x, int y) {
    if (!takes_input()) return false;
    Event down{spec_.name + "_" + ev::mousedown, this, nullptr, 1, 0, x, y};
    runtime_.post(down);
    runtime_.run_pending();
    runtime_.post(Event{spec_.name + "_" + ev::click, this});
    runtime_.run_pending();
    return true;
}

bool Form::user_mouse_move(int x, int y) {
    if (!takes_input()) return false;
    runtime_.post(Event{spec_.name + "_" + ev::mousemove, this, nullptr, 0, 0, x, y});
    runtime_.run_pending();
    return true;
}

bool Form::user_resize(int width, int height) {
    // A window that takes no input now (its scan or run lets events run, or it is disabled while a board's
    // note is typed) keeps the size it had: no _RESIZE redraws or closes anything meanwhile.
    if (!takes_input()) return false;
    s_.width = width;
    s_.height = height;
    notify(FormProperty::Geometry);
    runtime_.post(Event{spec_.name + "_" + ev::resize, this});
    runtime_.run_pending();
    return true;
}

bool Form::user_move(int x, int y) {
    if (!takes_input()) return false;
    if (x == s_.x && y == s_.y) return true;
    s_.x = x;
    s_.y = y;
    notify(FormProperty::Geometry);
    return true;
}

bool Form::user_tab(bool backwards) {
    if (!takes_input() || controls_.empty()) return false;
    int n = static_cast<int>(controls_.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (controls_[i].get() == s_.focused) at = i;
    for (int step = 1; step <= n; ++step) {
        int i = backwards ? ((at < 0 ? n : at) - step + 2 * n) % n : (at + step) % n;
        Control& c = *controls_[i];
        if (c.can_take_focus()) return c.user_focus();
    }
    return false;
}

}  // namespace qv
