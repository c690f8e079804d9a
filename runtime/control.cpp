#include "runtime/control.h"

#include "common/runtime_error.h"
#include "runtime/form.h"
#include "runtime/input_mode.h"
#include "runtime/runtime.h"
#include "runtime/text_metrics.h"

#include <algorithm>

namespace qv {

namespace {

bool kind_has_items(ControlKind k) { return k == ControlKind::List || k == ControlKind::Combo; }

Rgb default_back(const ControlSpec& spec, Rgb form_back) {
    if (spec.back) return *spec.back;
    switch (spec.kind) {
    case ControlKind::Edit:
    case ControlKind::List:
    case ControlKind::Combo: return kWhite;
    case ControlKind::Button: return kButtonFace;
    default: return form_back;
    }
}

// One character of UTF-8 text at a time.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t next = utf8_offset(std::string_view(text).substr(i), 1) + i;
        if (next == i) next = text.size();
        out.push_back(text.substr(i, next - i));
        i = next;
    }
    return out;
}

// A front's whole edit: the characters it put in place of old ones (between the parts that stayed)
// are taken as the input mode makes them; the caret keeps its place after them.
std::string edit_in_mode(ImeMode mode, const std::string& before, const std::string& after, int& caret) {
    if (mode != ImeMode::HalfKatakana) return after;
    const auto old_chars = characters(before);
    const auto new_chars = characters(after);
    std::size_t head = 0;
    while (head < old_chars.size() && head < new_chars.size() && old_chars[head] == new_chars[head]) ++head;
    std::size_t tail = 0;
    while (tail < old_chars.size() - head && tail < new_chars.size() - head &&
           old_chars[old_chars.size() - 1 - tail] == new_chars[new_chars.size() - 1 - tail])
        ++tail;
    std::string kept_head, inserted, kept_tail;
    for (std::size_t i = 0; i < new_chars.size(); ++i)
        (i < head ? kept_head : i < new_chars.size() - tail ? inserted : kept_tail) += new_chars[i];
    const std::string converted = half_katakana_input(inserted);
    const int inserted_end = static_cast<int>(new_chars.size() - tail);
    if (caret >= inserted_end) caret += utf8_length(converted) - utf8_length(inserted);
    else if (caret > static_cast<int>(head)) caret = static_cast<int>(head) + utf8_length(converted);
    return kept_head + converted + kept_tail;
}

}  // namespace

Control::Control(Form& form, const ControlSpec& spec) : form_(form), spec_(spec), name_(spec.name), kind_(spec.kind) {
    reset();
}

void Control::reset() {
    const ControlSpec& spec = spec_;
    text_ = spec.caption;
    enabled_ = spec.enabled;
    visible_ = spec.visible;
    read_only_ = spec.read_only;
    font_ = spec.font.value_or(form_.spec().font);
    fore_ = spec.fore.value_or(kBlack);
    back_ = default_back(spec, form_.spec().back);
    x_ = spec.x;
    y_ = spec.y;
    width_ = spec.width;
    height_ = spec.height;
    items_.clear();
    for (const auto& item : spec.items) items_.push_back(ListItem{item});
    list_index_ = -1;
    top_index_ = 0;
    min_ = spec.min;
    max_ = spec.max;
    small_change_ = spec.small_change;
    large_change_ = spec.large_change;
    if (kind_ == ControlKind::VScroll) value_ = std::clamp(spec.value, std::min(min_, max_), std::max(min_, max_));
    else value_ = spec.value;
    interval_ = spec.interval;
    text_chars_ = utf8_length(text_);
    sel_start_ = text_chars_;
    sel_length_ = 0;
}

void Control::notify(ControlProperty what) { form_.notify(*this, what); }

// --- text ---------------------------------------------------------------------------------------

const std::string& Control::text() const {
    static const std::string none;
    if (kind_ == ControlKind::List) return list_index_ >= 0 ? items_[list_index_].text : none;
    return text_;
}

void Control::set_text(const std::string& text) {
    if (kind_ == ControlKind::Combo && spec_.list_only) {
        // A list-only combo shows a row's text; a text that is no row clears the choice.
        int row = find_item(text);
        if (row != list_index_) {
            list_index_ = row;
            notify(ControlProperty::ListIndex);
        }
    }
    text_ = text;
    text_chars_ = utf8_length(text_);
    sel_start_ = text_chars_;
    sel_length_ = 0;
    notify(ControlProperty::Text);
}

bool Control::holds_as_set(std::string_view text) const {
    if (kind_ == ControlKind::List) return this->text() == text && sel_length_ == 0 && sel_start_ == utf8_length(text);
    return sel_length_ == 0 && sel_start_ == text_chars_ && same_text(text_, text);
}

std::string Control::selected_text() const {
    std::size_t a = utf8_offset(text_, sel_start_);
    std::size_t b = utf8_offset(text_, sel_start_ + sel_length_);
    return text_.substr(a, b - a);
}

void Control::select(int start, int end) {
    int length = utf8_length(text_);
    if (start < 0) {
        sel_length_ = 0;
    } else {
        start = std::min(start, length);
        if (end < 0 || end > length) end = length;
        if (end < start) std::swap(start, end);
        sel_start_ = start;
        sel_length_ = end - start;
    }
    notify(ControlProperty::Caret);
}

// --- plain properties ---------------------------------------------------------------------------

void Control::set_enabled(bool on) {
    if (enabled_ != on) {
        enabled_ = on;
        notify(ControlProperty::Enabled);
    }
}
void Control::set_visible(bool on) {
    if (visible_ != on) {
        visible_ = on;
        notify(ControlProperty::Visible);
    }
}
void Control::set_read_only(bool on) {
    if (read_only_ != on) {
        read_only_ = on;
        notify(ControlProperty::ReadOnly);
    }
}
void Control::set_font(const Font& font) {
    font_ = font;
    notify(ControlProperty::Font);
}
void Control::set_font_face(const std::string& face) {
    font_.face = face;
    notify(ControlProperty::Font);
}
void Control::set_font_size(double size) {
    font_.size = size;
    notify(ControlProperty::Font);
}
void Control::set_bold(bool on) {
    font_.bold = on;
    notify(ControlProperty::Font);
}
void Control::set_italic(bool on) {
    font_.italic = on;
    notify(ControlProperty::Font);
}
void Control::set_underline(bool on) {
    font_.underline = on;
    notify(ControlProperty::Font);
}
void Control::set_fore_colour(Rgb c) {
    fore_ = c;
    notify(ControlProperty::Colours);
}
void Control::set_back_colour(Rgb c) {
    back_ = c;
    notify(ControlProperty::Colours);
}

void Control::move(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    notify(ControlProperty::Geometry);
}

void Control::set_interval(int ms) {
    interval_ = std::max(0, ms);
    notify(ControlProperty::Interval);
}

// --- lists ----------------------------------------------------------------------------------------

void Control::check_index(int index) const {
    if (index < 0 || index >= item_count())
        throw RuntimeError(index_error(), name_ + ": no row " + std::to_string(index));
}

int Control::index_error() const { return kind_ == ControlKind::Combo ? err::combo_refused : err::out_of_range; }

const std::string& Control::item(int index) const {
    check_index(index);
    return items_[index].text;
}
long Control::item_data(int index) const {
    check_index(index);
    return items_[index].data;
}
void Control::set_item_data(int index, long data) {
    check_index(index);
    items_[index].data = data;
}

void Control::add_item(const std::string& text, long data) {
    items_.push_back(ListItem{text, data});
    notify(ControlProperty::Items);
}

void Control::insert_item(int index, const std::string& text, long data) {
    if (index < 0 || index > item_count())
        throw RuntimeError(index_error(), name_ + ": no place " + std::to_string(index));
    items_.insert(items_.begin() + index, ListItem{text, data});
    if (list_index_ >= index) ++list_index_;
    notify(ControlProperty::Items);
}

void Control::remove_item(int index) {
    check_index(index);
    items_.erase(items_.begin() + index);
    if (list_index_ == index) list_index_ = -1;
    else if (list_index_ > index) --list_index_;
    notify(ControlProperty::Items);
}

void Control::clear_items() {
    items_.clear();
    list_index_ = -1;
    top_index_ = 0;
    if (kind_ == ControlKind::Combo) {
        text_.clear();
        text_chars_ = 0;
    }
    notify(ControlProperty::Items);
}

void Control::set_items(std::vector<ListItem> items) {
    items_ = std::move(items);
    list_index_ = -1;
    top_index_ = 0;
    if (kind_ == ControlKind::Combo) {
        text_.clear();
        text_chars_ = 0;
    }
    notify(ControlProperty::Items);
}

void Control::set_list_index(int index) {
    if (index < -1 || index >= item_count())
        throw RuntimeError(index_error(), name_ + ": no row " + std::to_string(index));
    list_index_ = index;
    if (kind_ == ControlKind::Combo) {
        text_ = index < 0 ? std::string() : items_[index].text;
        text_chars_ = utf8_length(text_);
        notify(ControlProperty::Text);
    }
    notify(ControlProperty::ListIndex);
}

bool Control::is_selected(int index) const {
    check_index(index);
    return spec_.multi_select ? items_[index].selected : index == list_index_;
}

void Control::set_selected(int index, bool on) {
    check_index(index);
    if (spec_.multi_select) {
        items_[index].selected = on;
        list_index_ = index;
        notify(ControlProperty::Selection);
    } else {
        set_list_index(on ? index : (list_index_ == index ? -1 : list_index_));
    }
}

std::vector<int> Control::selected_rows() const {
    std::vector<int> out;
    for (int i = 0; i < item_count(); ++i)
        if (spec_.multi_select ? items_[i].selected : i == list_index_) out.push_back(i);
    return out;
}

void Control::set_top_index(int index) {
    top_index_ = std::clamp(index, 0, std::max(0, item_count() - 1));
    notify(ControlProperty::TopIndex);
}

int Control::find_item(const std::string& text) const {
    for (int i = 0; i < item_count(); ++i)
        if (items_[i].text == text) return i;
    return -1;
}

// --- values ---------------------------------------------------------------------------------------

void Control::set_value(int value) {
    if (kind_ == ControlKind::VScroll) {
        value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    } else if (kind_ == ControlKind::Radio && value != 0) {
        value = 1;
        // The other radios of the group go off.
        for (const auto& other : form_.controls())
            if (other.get() != this && other->kind_ == ControlKind::Radio && other->spec_.group == spec_.group &&
                other->value_ != 0) {
                other->value_ = 0;
                other->notify(ControlProperty::Value);
            }
    } else if (kind_ == ControlKind::Check) {
        value = std::clamp(value, 0, spec_.three_state ? 2 : 1);
    }
    value_ = value;
    notify(ControlProperty::Value);
}

void Control::set_range(int min, int max) {
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
    notify(ControlProperty::Range);
}

void Control::set_steps(int small_change, int large_change) {
    small_change_ = small_change;
    large_change_ = large_change;
    notify(ControlProperty::Range);
}

// --- focus --------------------------------------------------------------------------------------

bool Control::has_focus() const { return form_.focused() == this; }

bool Control::can_take_focus() const {
    switch (kind_) {
    case ControlKind::Timer:
    case ControlKind::Label: return false;
    default: return visible_ && enabled_ && form_.is_window();
    }
}

void Control::set_focus() {
    if (!can_take_focus() || !form_.visible()) throw RuntimeError(err::illegal_call, name_ + " cannot take the focus");
    form_.move_focus(this);
    form_.runtime().run_pending();
}

// --- user calls ---------------------------------------------------------------------------------

bool Control::can_act() const { return visible_ && enabled_ && form_.takes_input(); }

bool Control::accepts_typing() const {
    return can_act() && !read_only_ &&
           (kind_ == ControlKind::Edit || (kind_ == ControlKind::Combo && !spec_.list_only));
}

bool Control::user_focus() {
    if (!can_act() || !can_take_focus()) return false;
    if (!has_focus()) form_.move_focus(this);
    form_.runtime().run_pending();
    return true;
}

bool Control::user_click() {
    if (!can_act()) return false;
    Runtime& rt = form_.runtime();
    switch (kind_) {
    case ControlKind::Button:
        user_focus();
        rt.post(Event{handler_name(ev::on), &form_, this});
        break;
    case ControlKind::Radio:
        user_focus();
        set_value(1);
        rt.post(Event{handler_name(ev::on), &form_, this});
        break;
    case ControlKind::Check:
        user_focus();
        set_value((value_ + 1) % (spec_.three_state ? 3 : 2));
        rt.post(Event{handler_name(ev::on), &form_, this});
        break;
    case ControlKind::List:
        user_focus();
        rt.post(Event{handler_name(ev::click), &form_, this});
        break;
    case ControlKind::Picture:
    case ControlKind::Label: rt.post(Event{handler_name(ev::click), &form_, this}); break;
    case ControlKind::Edit:
    case ControlKind::Combo:
    case ControlKind::VScroll: return user_focus();  // a click into a box only gives it the focus
    case ControlKind::Timer: return false;
    }
    rt.run_pending();
    return true;
}

bool Control::user_double_click() {
    if (kind_ == ControlKind::List) return list_index_ >= 0 && user_double_click_row(list_index_);
    if (!user_click()) return false;
    form_.runtime().post(Event{handler_name(ev::dblclick), &form_, this});
    form_.runtime().run_pending();
    return true;
}

bool Control::user_choose(int index) {
    if (!can_act() || !kind_has_items(kind_) || index < 0 || index >= item_count()) return false;
    Runtime& rt = form_.runtime();
    user_focus();
    if (kind_ == ControlKind::List) {
        if (spec_.multi_select) set_selected(index, !items_[index].selected);
        else set_list_index(index);
        rt.post(Event{handler_name(ev::click), &form_, this});
    } else {
        set_list_index(index);
        rt.post(Event{handler_name(ev::change), &form_, this});
    }
    rt.run_pending();
    return true;
}

bool Control::user_double_click_row(int index) {
    if (kind_ != ControlKind::List || !user_choose(index)) return false;
    // The second click of a double-click leaves a multi-selection row as the first click made it.
    form_.runtime().post(Event{handler_name(ev::dblclick), &form_, this});
    form_.runtime().run_pending();
    return true;
}

std::string Control::filter_typed(const std::string& ch) const {
    if (spec_.digits_only && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) return {};
    if (spec_.upper_case && ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z') return std::string(1, char(ch[0] - 32));
    return ch;
}

void Control::replace_selection(const std::string& text) {
    std::size_t a = utf8_offset(text_, sel_start_);
    std::size_t b = utf8_offset(text_, sel_start_ + sel_length_);
    text_.replace(a, b - a, text);
    text_chars_ = utf8_length(text_);
    sel_start_ += utf8_length(text);
    sel_length_ = 0;
    notify(ControlProperty::Text);
}

bool Control::user_type(const std::string& text) {
    // Keys go where the focus is: a box whose focus handler sends the focus away takes nothing.
    if (!accepts_typing() || !user_focus() || !has_focus()) return false;
    Runtime& rt = form_.runtime();
    for (const auto& key : characters(text)) {
        if (key == "\r" || key == "\n") {
            user_press_enter();
            continue;
        }
        // The input mode may make two characters of one key (が is ｶ and ﾞ in half-width katakana).
        for (const auto& ch : characters(typed_in_mode(form_.ime_mode(), key))) {
            std::string typed = filter_typed(ch);
            if (typed.empty() || !rt.typing_allowed(*this, typed)) continue;
            if (spec_.max_length > 0 && utf8_length(text_) - sel_length_ >= spec_.max_length) continue;
            replace_selection(typed);
            rt.post(Event{handler_name(ev::change), &form_, this});
            rt.run_pending();
        }
    }
    return true;
}

bool Control::user_press_enter() {
    if (!can_act()) return false;
    if (kind_ != ControlKind::Edit || !spec_.multi_line || read_only_) {
        user_focus();
        return true;  // a single-line box keeps its text
    }
    if (!user_focus() || !has_focus()) return false;
    replace_selection("\r\n");
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

bool Control::user_edit(const std::string& edited, int caret) {
    if (!accepts_typing()) return false;
    const std::string new_text = edit_in_mode(form_.ime_mode(), text_, edited, caret);
    if (spec_.max_length > 0 && utf8_length(new_text) > spec_.max_length && new_text != edited) return false;
    if (!form_.runtime().typing_allowed(*this, new_text)) return false;
    text_ = new_text;
    text_chars_ = utf8_length(text_);
    sel_start_ = std::clamp(caret, 0, text_chars_);
    sel_length_ = 0;
    notify(ControlProperty::Text);
    if (kind_ == ControlKind::Combo) list_index_ = find_item(text_);
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

bool Control::user_select(int start, int end) {
    if (!can_act() || (kind_ != ControlKind::Edit && kind_ != ControlKind::Combo)) return false;
    select(start, end);
    return true;
}

bool Control::user_scroll_to(int value) {
    if (!can_act() || kind_ != ControlKind::VScroll) return false;
    int clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (clamped == value_) return true;
    set_value(clamped);
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

bool Control::user_scroll_by(int delta) { return user_scroll_to(value_ + delta); }

}  // namespace qv
