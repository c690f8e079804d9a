/*
 * Keeps the state of one control on a form and changes it in two ways. Calls by the program set
 * the state and notify the form. Calls for the user first check that the control can act, change
 * the state by the same means, then post an event and run what is pending before they return. The
 * state is changed before its event is posted, so a handler reads the new value. Handlers run
 * inside these calls and may move the focus or change the control, so nothing read before them can
 * be relied on afterwards.
 */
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

// A colour given in the resource comes first, then the usual one of the kind. Kinds without one,
// such as labels and check boxes, take the form's colour.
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
        // If no step forward was found, the rest is taken as one piece, since the loop would
        // otherwise never end.
        if (next == i) next = text.size();
        out.push_back(text.substr(i, next - i));
        i = next;
    }
    return out;
}

// A front's whole edit: the characters it put in place of old ones (between the parts that stayed)
// are taken as the input mode makes them; the caret keeps its place after them.
std::string edit_in_mode(ImeMode mode, const std::string& before, const std::string& after, int& caret) {
    // In the other modes the text and the caret are passed on untouched.
    if (mode != ImeMode::HalfKatakana) return after;
    const auto old_chars = characters(before);
    const auto new_chars = characters(after);
    std::size_t head = 0;
    while (head < old_chars.size() && head < new_chars.size() && old_chars[head] == new_chars[head]) ++head;
    // The tail may use just what the head has left, so that no character counts twice. When ｱｱ
    // becomes ｱｱｱ, the head takes two, the tail none, and the third is the inserted one.
    std::size_t tail = 0;
    while (tail < old_chars.size() - head && tail < new_chars.size() - head &&
           old_chars[old_chars.size() - 1 - tail] == new_chars[new_chars.size() - 1 - tail])
        ++tail;
    std::string kept_head, inserted, kept_tail;
    for (std::size_t i = 0; i < new_chars.size(); ++i)
        (i < head ? kept_head : i < new_chars.size() - tail ? inserted : kept_tail) += new_chars[i];
    const std::string converted = half_katakana_input(inserted);
    const int inserted_end = static_cast<int>(new_chars.size() - tail);
    // A caret at or after the end of the insertion moves by the growth of the text: が typed into
    // an empty box becomes two characters, so caret 1 becomes 2. A caret inside the insertion goes
    // to its end, and one before it stays.
    if (caret >= inserted_end) caret += utf8_length(converted) - utf8_length(inserted);
    else if (caret > static_cast<int>(head)) caret = static_cast<int>(head) + utf8_length(converted);
    return kept_head + converted + kept_tail;
}

// A control as its resource gives it.
Control::State initial_state(const ControlSpec& spec, const FormSpec& form) {
    Control::State s;
    s.text.assign(spec.caption);
    s.enabled = spec.enabled;
    s.visible = spec.visible;
    s.read_only = spec.read_only;
    s.font = spec.font.value_or(form.font);
    s.fore = spec.fore.value_or(kBlack);
    s.back = default_back(spec, form.back);
    s.x = spec.x;
    s.y = spec.y;
    s.width = spec.width;
    s.height = spec.height;
    for (const auto& item : spec.items) s.items.push_back(ListItem{item});
    s.min = spec.min;
    s.max = spec.max;
    s.small_change = spec.small_change;
    s.large_change = spec.large_change;
    // A scroll bar may run from a larger minimum to a smaller maximum, and clamp needs its bounds
    // in order. With 100 to 0, a value of 120 becomes 100.
    s.value = spec.kind == ControlKind::VScroll ? std::clamp(spec.value, std::min(s.min, s.max), std::max(s.min, s.max))
                                                : spec.value;
    s.interval = spec.interval;
    s.sel_start = s.text.length();
    return s;
}

}  // namespace

// The length is counted in characters, not bytes, and is stored with the text, so the two must be
// set together.
void CountedText::assign(std::string text) {
    text_ = std::move(text);
    length_ = utf8_length(text_);
}

Control::Control(Form& form, const ControlSpec& spec) : form_(form), spec_(spec), name_(spec.name), kind_(spec.kind) {
    reset();
}

// Rebuilds the whole state from the resource, so rows, texts and colours set since are lost. The
// form is not notified.
void Control::reset() { s_ = initial_state(spec_, form_.spec()); }

// A negative caret means the end of the text, and one beyond the end is brought back to it. The
// selection is dropped. Callers notify the form themselves once their other changes are done.
void Control::put_text(std::string text, int caret) {
    s_.text.assign(std::move(text));
    s_.sel_start = caret < 0 ? s_.text.length() : std::min(caret, s_.text.length());
    s_.sel_length = 0;
}

void Control::notify(ControlProperty what) { form_.notify(*this, what); }

// --- text ---------------------------------------------------------------------------------------

const std::string& Control::text() const {
    // The result is a reference, so the empty text for a list without a chosen row has to outlive
    // the call.
    static const std::string none;
    if (kind_ == ControlKind::List) return s_.list_index >= 0 ? s_.items[s_.list_index].text : none;
    return s_.text.str();
}

void Control::set_text(const std::string& text) {
    if (kind_ == ControlKind::Combo && spec_.list_only) {
        // A list-only combo shows a row's text; a text that is no row clears the choice.
        int row = find_item(text);
        // The index is notified just when it changes. The text below is stored and notified in
        // either case, even when it matches no row and the index is now -1.
        if (row != s_.list_index) {
            s_.list_index = row;
            notify(ControlProperty::ListIndex);
        }
    }
    put_text(text);
    notify(ControlProperty::Text);
}

// True when the control already shows this text with nothing selected and the caret at its end,
// which is the state set_text leaves in a box.
bool Control::holds_as_set(std::string_view text) const {
    if (kind_ == ControlKind::List)
        return this->text() == text && s_.sel_length == 0 && s_.sel_start == utf8_length(text);
    return s_.sel_length == 0 && s_.sel_start == s_.text.length() && same_text(s_.text.str(), text);
}

std::string Control::selected_text() const {
    const std::string& text = s_.text.str();
    // The selection is kept in characters and has to be turned into byte offsets. In あいう, start 1
    // and length 1 give bytes 3 to 6.
    std::size_t a = utf8_offset(text, s_.sel_start);
    std::size_t b = utf8_offset(text, s_.sel_start + s_.sel_length);
    return text.substr(a, b - a);
}

// A negative start drops the selection and leaves the caret where it is. A negative or too large
// end means the end of the text, and reversed ends are swapped: in a text of five, 4 and 2 select
// two characters from 2.
void Control::select(int start, int end) {
    int length = s_.text.length();
    if (start < 0) {
        s_.sel_length = 0;
    } else {
        start = std::min(start, length);
        if (end < 0 || end > length) end = length;
        if (end < start) std::swap(start, end);
        s_.sel_start = start;
        s_.sel_length = end - start;
    }
    notify(ControlProperty::Caret);
}

// --- plain properties ---------------------------------------------------------------------------

void Control::set_enabled(bool on) {
    // This switch and the two after it notify the form on a real change, while fonts, colours and
    // geometry notify on each call.
    if (s_.enabled != on) {
        s_.enabled = on;
        notify(ControlProperty::Enabled);
    }
}
void Control::set_visible(bool on) {
    if (s_.visible != on) {
        s_.visible = on;
        notify(ControlProperty::Visible);
    }
}
void Control::set_read_only(bool on) {
    if (s_.read_only != on) {
        s_.read_only = on;
        notify(ControlProperty::ReadOnly);
    }
}
void Control::set_font(const Font& font) {
    s_.font = font;
    notify(ControlProperty::Font);
}
void Control::set_font_face(const std::string& face) {
    s_.font.face = face;
    notify(ControlProperty::Font);
}
void Control::set_font_size(double size) {
    s_.font.size = size;
    notify(ControlProperty::Font);
}
void Control::set_bold(bool on) {
    s_.font.bold = on;
    notify(ControlProperty::Font);
}
void Control::set_italic(bool on) {
    s_.font.italic = on;
    notify(ControlProperty::Font);
}
void Control::set_underline(bool on) {
    s_.font.underline = on;
    notify(ControlProperty::Font);
}
void Control::set_fore_colour(Rgb c) {
    s_.fore = c;
    notify(ControlProperty::Colours);
}
void Control::set_back_colour(Rgb c) {
    s_.back = c;
    notify(ControlProperty::Colours);
}

void Control::move(int x, int y, int width, int height) {
    s_.x = x;
    s_.y = y;
    s_.width = width;
    s_.height = height;
    notify(ControlProperty::Geometry);
}

void Control::set_interval(int ms) {
    // A negative interval is stored as 0.
    s_.interval = std::max(0, ms);
    notify(ControlProperty::Interval);
}

// --- lists ----------------------------------------------------------------------------------------

void Control::check_index(int index) const {
    // This accepts existing rows alone, so -1 for no choice is refused here, while set_list_index
    // accepts it.
    if (index < 0 || index >= item_count())
        throw RuntimeError(index_error(), name_ + ": no row " + std::to_string(index));
}

// Combo boxes and the other kinds report a bad index under different error codes, which a
// program's error handling can tell apart.
int Control::index_error() const { return kind_ == ControlKind::Combo ? err::combo_refused : err::out_of_range; }

const std::string& Control::item(int index) const {
    check_index(index);
    return s_.items[index].text;
}
long Control::item_data(int index) const {
    check_index(index);
    return s_.items[index].data;
}
void Control::set_item_data(int index, long data) {
    check_index(index);
    s_.items[index].data = data;
}

void Control::add_item(const std::string& text, long data) {
    s_.items.push_back(ListItem{text, data});
    notify(ControlProperty::Items);
}

void Control::insert_item(int index, const std::string& text, long data) {
    // An index equal to the number of rows is allowed and adds the row at the end.
    if (index < 0 || index > item_count())
        throw RuntimeError(index_error(), name_ + ": no place " + std::to_string(index));
    s_.items.insert(s_.items.begin() + index, ListItem{text, data});
    // The choice stays with its row: with row 2 chosen, an insertion at 1 makes it row 3.
    if (s_.list_index >= index) ++s_.list_index;
    notify(ControlProperty::Items);
}

void Control::remove_item(int index) {
    check_index(index);
    s_.items.erase(s_.items.begin() + index);
    // Removing the chosen row leaves no choice, and removing an earlier one moves the index down
    // so that it still names the same row.
    if (s_.list_index == index) s_.list_index = -1;
    else if (s_.list_index > index) --s_.list_index;
    notify(ControlProperty::Items);
}

void Control::clear_items() {
    s_.items.clear();
    s_.list_index = -1;
    s_.top_index = 0;
    // A combo box has a text of its own beside its rows, which would otherwise still show the old
    // choice.
    if (kind_ == ControlKind::Combo) put_text({});
    notify(ControlProperty::Items);
}

// Replaces all rows with a single notification, where adding them one by one would notify for
// each. The old choice and scroll position do not carry over.
void Control::set_items(std::vector<ListItem> items) {
    s_.items = std::move(items);
    s_.list_index = -1;
    s_.top_index = 0;
    if (kind_ == ControlKind::Combo) put_text({});
    notify(ControlProperty::Items);
}

void Control::set_list_index(int index) {
    // The value -1 is allowed and clears the choice.
    if (index < -1 || index >= item_count())
        throw RuntimeError(index_error(), name_ + ": no row " + std::to_string(index));
    s_.list_index = index;
    if (kind_ == ControlKind::Combo) {
        // A combo's text follows its index, and both are in place before the first notification
        // goes out.
        put_text(index < 0 ? std::string() : s_.items[index].text);
        notify(ControlProperty::Text);
    }
    notify(ControlProperty::ListIndex);
}

bool Control::is_selected(int index) const {
    check_index(index);
    // With multiple selection each row has its own mark, and the list index just names the current
    // row, marked or not.
    return spec_.multi_select ? s_.items[index].selected : index == s_.list_index;
}

void Control::set_selected(int index, bool on) {
    check_index(index);
    if (spec_.multi_select) {
        s_.items[index].selected = on;
        // The row becomes the current one even when its mark is taken away.
        s_.list_index = index;
        notify(ControlProperty::Selection);
    } else {
        // Switching off a row that is not chosen keeps the choice: with row 3 chosen, switching
        // off row 1 leaves 3.
        set_list_index(on ? index : (s_.list_index == index ? -1 : s_.list_index));
    }
}

std::vector<int> Control::selected_rows() const {
    std::vector<int> out;
    for (int i = 0; i < item_count(); ++i)
        if (spec_.multi_select ? s_.items[i].selected : i == s_.list_index) out.push_back(i);
    // The rows come in list order, and with single selection there is at most one.
    return out;
}

void Control::set_top_index(int index) {
    // For an empty list the upper bound would be -1, so it is held at 0.
    s_.top_index = std::clamp(index, 0, std::max(0, item_count() - 1));
    notify(ControlProperty::TopIndex);
}

int Control::find_item(const std::string& text) const {
    // The match is exact, and of equal rows the first is taken.
    for (int i = 0; i < item_count(); ++i)
        if (s_.items[i].text == text) return i;
    return -1;
}

// --- values ---------------------------------------------------------------------------------------

void Control::set_value(int value) {
    if (kind_ == ControlKind::VScroll) {
        value = std::clamp(value, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    } else if (kind_ == ControlKind::Radio && value != 0) {
        // Any value but 0 means on. Setting a radio to 0 does not touch the others, so a group can
        // have none switched on.
        value = 1;
        // The other radios of the group go off.
        for (const auto& other : form_.controls())
            if (other.get() != this && other->kind_ == ControlKind::Radio && other->spec_.group == spec_.group &&
                other->s_.value != 0) {
                // The other radio is changed directly and not through set_value, and its form is
                // notified. No event is posted for it.
                other->s_.value = 0;
                other->notify(ControlProperty::Value);
            }
    } else if (kind_ == ControlKind::Check) {
        value = std::clamp(value, 0, spec_.three_state ? 2 : 1);
    }
    s_.value = value;
    notify(ControlProperty::Value);
}

void Control::set_range(int min, int max) {
    s_.min = min;
    s_.max = max;
    // The current value is pulled into the new range, with the bounds put in order first because
    // the minimum may be the larger.
    s_.value = std::clamp(s_.value, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    notify(ControlProperty::Range);
}

void Control::set_steps(int small_change, int large_change) {
    s_.small_change = small_change;
    s_.large_change = large_change;
    notify(ControlProperty::Range);
}

// --- focus --------------------------------------------------------------------------------------

bool Control::has_focus() const { return form_.focused() == this; }

// Looks at the control itself and at whether its form is a window. Whether the form is visible is
// checked separately by set_focus.
bool Control::can_take_focus() const {
    switch (kind_) {
    case ControlKind::Timer:
    case ControlKind::Label: return false;
    default: return s_.visible && s_.enabled && form_.is_window();
    }
}

void Control::set_focus() {
    // A program's call that cannot be met raises an error, whereas user_focus returns false in the
    // same situation.
    if (!can_take_focus() || !form_.visible()) throw RuntimeError(err::illegal_call, name_ + " cannot take the focus");
    form_.move_focus(this);
    // The handlers for the move of the focus run before this returns, so the focus may already be
    // elsewhere by then.
    form_.runtime().run_pending();
}

// --- user calls ---------------------------------------------------------------------------------

bool Control::can_act() const { return s_.visible && s_.enabled && form_.takes_input(); }

bool Control::accepts_typing() const {
    return can_act() && !s_.read_only &&
           (kind_ == ControlKind::Edit || (kind_ == ControlKind::Combo && !spec_.list_only));
}

// True means that the focus could be taken, not that the control still has it: a handler run here
// may have sent it on. Typing therefore checks has_focus afterwards.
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
        // The value is set before the event is posted, so the handler already sees this radio on
        // and the rest of its group off.
        set_value(1);
        rt.post(Event{handler_name(ev::on), &form_, this});
        break;
    case ControlKind::Check:
        user_focus();
        // The states go round in turn: 0, 1, 0, or with three states 0, 1, 2, 0.
        set_value((s_.value + 1) % (spec_.three_state ? 3 : 2));
        rt.post(Event{handler_name(ev::on), &form_, this});
        break;
    case ControlKind::List:
        user_focus();
        // A plain click on a list does not change its row. A choice made with the mouse or keys
        // comes through user_choose.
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
    // On a list the double-click applies to the current row and does nothing if there is none.
    if (kind_ == ControlKind::List) return s_.list_index >= 0 && user_double_click_row(s_.list_index);
    // The click comes first and its handlers have finished before the double-click is posted.
    if (!user_click()) return false;
    form_.runtime().post(Event{handler_name(ev::dblclick), &form_, this});
    form_.runtime().run_pending();
    return true;
}

// Chooses a row as the user would. A list posts a click and a combo box a change, and with
// multiple selection choosing a row again takes its mark away.
bool Control::user_choose(int index) {
    if (!can_act() || !kind_has_items(kind_) || index < 0 || index >= item_count()) return false;
    Runtime& rt = form_.runtime();
    user_focus();
    if (kind_ == ControlKind::List) {
        if (spec_.multi_select) set_selected(index, !s_.items[index].selected);
        else set_list_index(index);
        rt.post(Event{handler_name(ev::click), &form_, this});
    } else {
        set_list_index(index);
        rt.post(Event{handler_name(ev::change), &form_, this});
    }
    rt.run_pending();
    return true;
}

// With single selection a move also chooses the row and posts its click. With multiple selection
// it changes just the current row, leaves the marks alone and posts no event.
bool Control::user_move_to(int index) {
    if (kind_ != ControlKind::List) return false;
    if (!spec_.multi_select) return user_choose(index);
    if (!can_act() || index < 0 || index >= item_count()) return false;
    user_focus();
    s_.list_index = index;
    notify(ControlProperty::ListIndex);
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
    // A character of several bytes is refused here too, so full-width digits do not pass.
    if (spec_.digits_only && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) return {};
    // Small and capital letters lie 32 apart in ASCII: a is 97 and A is 65. Characters outside a
    // to z pass unchanged.
    if (spec_.upper_case && ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z') return std::string(1, char(ch[0] - 32));
    return ch;
}

void Control::replace_selection(const std::string& text) {
    std::string replaced = s_.text.str();
    // Both offsets are taken from the text before the change. With nothing selected they are
    // equal, so the new text is inserted at the caret.
    std::size_t a = utf8_offset(replaced, s_.sel_start);
    std::size_t b = utf8_offset(replaced, s_.sel_start + s_.sel_length);
    replaced.replace(a, b - a, text);
    // The caret goes after the inserted text, counted in characters.
    put_text(std::move(replaced), s_.sel_start + utf8_length(text));
    notify(ControlProperty::Text);
}

bool Control::user_type(const std::string& text) {
    // Keys go where the focus is: a box whose focus handler sends the focus away takes nothing.
    if (!accepts_typing() || !user_focus() || !has_focus()) return false;
    Runtime& rt = form_.runtime();
    // Keys are taken one at a time, each with its own change event, so a handler can alter the
    // text before the next key arrives.
    for (const auto& key : characters(text)) {
        if (key == "\r" || key == "\n") {
            user_press_enter();
            continue;
        }
        // The input mode may make two characters of one key (が is ｶ and ﾞ in half-width katakana).
        for (const auto& ch : characters(typed_in_mode(form_.ime_mode(), key))) {
            std::string typed = filter_typed(ch);
            // A refused character is passed over and the rest of the text is still tried.
            if (typed.empty() || !rt.typing_allowed(*this, typed)) continue;
            // Selected characters are about to be replaced, so they do not count: a full box of
            // five with one selected still takes one more.
            if (spec_.max_length > 0 && s_.text.length() - s_.sel_length >= spec_.max_length) continue;
            replace_selection(typed);
            rt.post(Event{handler_name(ev::change), &form_, this});
            rt.run_pending();
        }
    }
    return true;
}

bool Control::user_press_enter() {
    if (!can_act()) return false;
    // These controls take the focus and report success without any change to the text and without
    // an event.
    if (kind_ != ControlKind::Edit || !spec_.multi_line || s_.read_only) {
        user_focus();
        return true;  // a single-line box keeps its text
    }
    if (!user_focus() || !has_focus()) return false;
    // A line break is inserted directly and does not pass the character filter or the length
    // limit.
    replace_selection("\r\n");
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

bool Control::user_edit(const std::string& edited, int caret) {
    if (!accepts_typing()) return false;
    const std::string new_text = edit_in_mode(form_.ime_mode(), s_.text.str(), edited, caret);
    // The length is refused here if the input mode changed the text: with a limit of 1, が becomes
    // two characters and the edit is turned down, leaving the old text in place.
    if (spec_.max_length > 0 && utf8_length(new_text) > spec_.max_length && new_text != edited) return false;
    // The whole new text is passed here, while user_type asks about one character at a time.
    if (!form_.runtime().typing_allowed(*this, new_text)) return false;
    // A negative caret is raised to 0 because put_text would read it as the end of the text.
    put_text(new_text, std::max(caret, 0));
    notify(ControlProperty::Text);
    // The index follows what was typed and is -1 when no row has this text. It is set before the
    // change event so that its handler sees both in step.
    if (kind_ == ControlKind::Combo) s_.list_index = find_item(s_.text.str());
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

// Moves the selection without giving the box the focus and without posting an event.
bool Control::user_select(int start, int end) {
    if (!can_act() || (kind_ != ControlKind::Edit && kind_ != ControlKind::Combo)) return false;
    select(start, end);
    return true;
}

bool Control::user_scroll_to(int value) {
    if (!can_act() || kind_ != ControlKind::VScroll) return false;
    int clamped = std::clamp(value, std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    // Without a real change no event is posted, as when the bar is pushed further at its end, yet
    // the call still counts as done.
    if (clamped == s_.value) return true;
    set_value(clamped);
    form_.runtime().post(Event{handler_name(ev::change), &form_, this});
    form_.runtime().run_pending();
    return true;
}

// The step may overshoot, since the target is clamped: in a range of 0 to 100, a step of 10 from
// 95 ends at 100.
bool Control::user_scroll_by(int delta) { return user_scroll_to(s_.value + delta); }

}  // namespace qv
