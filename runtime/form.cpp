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
    caption_ = spec_.caption;
    x_ = spec_.x;
    y_ = spec_.y;
    width_ = spec_.width;
    height_ = spec_.height;
    open_ = true;
    closing_ = false;
    visible_ = false;
    enabled_ = true;
    on_top_ = spec_.always_on_top;
    close_box_ = spec_.close_box;
    modal_ = false;
    ime_ = ImeMode::NoControl;
    pointer_ = Pointer::Arrow;
    state_ = WindowState::Normal;
    focused_ = nullptr;
    disabled_menu_.clear();
    for (const auto& item : spec_.menu)
        if (!item.enabled) disabled_menu_.push_back(item.name);
}

void Form::reload() {
    if (open_) throw RuntimeError(err::illegal_call, spec_.name + " is loaded already");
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
    if (!open_) throw RuntimeError(err::illegal_call, spec_.name + " is closed");
    if (!visible_) {
        visible_ = true;
        notify(FormProperty::Visible);
    }
}

void Form::show_modal() {
    modal_ = true;
    show();
}

void Form::hide() {
    if (visible_) {
        visible_ = false;
        notify(FormProperty::Visible);
    }
}

void Form::close() {
    if (!open_ || closing_) return;
    closing_ = true;
    // _END still sees its controls; the form goes even when _END fails.
    struct Finish {
        Form& form;
        ~Finish() { form.mark_closed(); }
    } finish{*this};
    Event end{spec_.name + "_" + ev::end, this};
    runtime_.call_now(end);
}

void Form::mark_closed() {
    if (!open_) return;
    open_ = false;
    visible_ = false;
    modal_ = false;
    focused_ = nullptr;
    runtime_.form_closed(*this);
}

void Form::set_enabled(bool on) {
    if (enabled_ != on) {
        enabled_ = on;
        notify(FormProperty::Enabled);
    }
}
void Form::set_always_on_top(bool on) {
    on_top_ = on;
    notify(FormProperty::AlwaysOnTop);
}
void Form::bring_to_front() { notify(FormProperty::Raised); }
void Form::set_window_state(WindowState state) {
    if (state_ != state) {
        state_ = state;
        notify(FormProperty::WindowState);
    }
}

void Form::set_close_box(bool on) {
    if (close_box_ != on) {
        close_box_ = on;
        notify(FormProperty::CloseBox);
    }
}
void Form::set_caption(const std::string& caption) {
    caption_ = caption;
    notify(FormProperty::Caption);
}
void Form::move(int x, int y) { move(x, y, width_, height_); }
void Form::move(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    notify(FormProperty::Geometry);
}
void Form::set_back_colour(Rgb colour) {
    surface_.set_back_colour(colour);
    notify(FormProperty::BackColour);
}
void Form::set_ime_mode(ImeMode mode) {
    ime_ = mode;
    notify(FormProperty::ImeMode);
}
void Form::set_pointer(Pointer pointer) {
    pointer_ = pointer;
    notify(FormProperty::Pointer);
}

bool Form::menu_enabled(const std::string& item) const {
    return std::none_of(disabled_menu_.begin(), disabled_menu_.end(),
                        [&](const std::string& n) { return same_name(n, item); });
}

void Form::set_menu_enabled(const std::string& item, bool on) {
    if (!find_menu(spec_.menu, item)) throw RuntimeError(err::illegal_call, spec_.name + " has no menu item " + item);
    std::erase_if(disabled_menu_, [&](const std::string& n) { return same_name(n, item); });
    if (!on) disabled_menu_.push_back(item);
    notify(FormProperty::Menu);
}

void Form::set_focus() {
    move_focus(nullptr);
    runtime_.run_pending();
}

void Form::move_focus(Control* to) {
    if (to == focused_) return;
    Control* from = focused_;
    focused_ = to;
    if (from) runtime_.post(Event{from->handler_name(ev::killfocus), this, from});
    if (to && to->spec().select_on_focus) to->select(0, -1);
    if (to) runtime_.post(Event{to->handler_name(ev::setfocus), this, to});
    else runtime_.post(Event{spec_.name + "_" + ev::setfocus, this});
    notify(FormProperty::Focus);
}

// --- user calls ---------------------------------------------------------------------------------

bool Form::takes_input() const {
    if (!open_ || !visible_ || !enabled_ || runtime_.ended()) return false;
    Form* modal = runtime_.modal_form();
    return !modal || modal == this;
}

bool Form::user_close() {
    if (!takes_input() || !close_box_) return false;
    Event query{spec_.name + "_" + ev::queryclose, this};
    runtime_.call_now(query);
    if (!query.cancel && open_ && !runtime_.ended()) close();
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
    if (!open_ || !visible_) return false;
    width_ = width;
    height_ = height;
    notify(FormProperty::Geometry);
    runtime_.post(Event{spec_.name + "_" + ev::resize, this});
    runtime_.run_pending();
    return true;
}

bool Form::user_move(int x, int y) {
    if (!open_ || !visible_) return false;
    if (x == x_ && y == y_) return true;
    x_ = x;
    y_ = y;
    notify(FormProperty::Geometry);
    return true;
}

bool Form::user_tab(bool backwards) {
    if (!takes_input() || controls_.empty()) return false;
    int n = static_cast<int>(controls_.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (controls_[i].get() == focused_) at = i;
    for (int step = 1; step <= n; ++step) {
        int i = backwards ? ((at < 0 ? n : at) - step + 2 * n) % n : (at + step) % n;
        Control& c = *controls_[i];
        if (c.can_take_focus()) return c.user_focus();
    }
    return false;
}

}  // namespace qv
