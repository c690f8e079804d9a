#pragma once
// A control of a form. Program calls (set_text, set_list_index, ...) change it silently; user calls
// (user_type, user_click, ...) change it the same way and raise the handler the change stands for.
// Every change is reported to the runtime's observer so that a front can repaint at once.
#include "runtime/form_resource.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

namespace err {
inline constexpr int combo_refused = 1017;  // a combo box refused to add, choose or count an item
}

class Form;
class Runtime;

// What changed, for observers.
enum class ControlProperty {
    Text,
    Enabled,
    Visible,
    Font,
    Colours,
    Geometry,
    ReadOnly,
    Items,
    ListIndex,
    Selection,
    TopIndex,
    Value,
    Range,
    Interval,
    Caret,
};

struct ListItem {
    std::string text;
    long data = 0;          // the value a row carries beside its text (a record number, an index)
    bool selected = false;  // multi-selection lists
    friend bool operator==(const ListItem&, const ListItem&) = default;
};

// A control's text with its length in characters, in which the caret and the selection count: the two
// change together, whatever changes the text.
class CountedText {
public:
    const std::string& str() const { return text_; }
    int length() const { return length_; }
    void assign(std::string text);
    friend bool operator==(const CountedText&, const CountedText&) = default;

private:
    std::string text_;
    int length_ = 0;
};

class Control {
public:
    // Everything that a program or a person changes on a control, as one value: a form loaded again
    // starts each control from its resource in one assignment.
    struct State {
        CountedText text;
        bool enabled = true, visible = true, read_only = false;
        Font font;
        Rgb fore{}, back{};
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<ListItem> items;
        int list_index = -1;
        int top_index = 0;
        int value = 0;
        int min = 0, max = 100, small_change = 1, large_change = 10;
        int interval = 0;
        int sel_start = 0, sel_length = 0;  // edit boxes: in characters
        friend bool operator==(const State&, const State&) = default;
    };

    Control(Form& form, const ControlSpec& spec);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    const ControlSpec& spec() const { return spec_; }

    // --- program calls: silent -------------------------------------------------------------
    // Edits and combos: their text; lists: the chosen row's text; other kinds: the caption.
    const std::string& text() const;
    void set_text(const std::string& text);
    const std::string& caption() const { return s_.text.str(); }
    int text_length() const { return s_.text.length(); }  // characters of the text (edits and combos)
    void set_caption(const std::string& caption) { set_text(caption); }
    // Whether the control holds `text` as set_text leaves it: the caret at its end, nothing selected.
    bool holds_as_set(std::string_view text) const;

    bool enabled() const { return s_.enabled; }
    void set_enabled(bool on);
    bool visible() const { return s_.visible; }
    void set_visible(bool on);
    bool read_only() const { return s_.read_only; }
    void set_read_only(bool on);

    const Font& font() const { return s_.font; }
    void set_font(const Font& font);
    void set_font_face(const std::string& face);
    void set_font_size(double size);
    void set_bold(bool on);
    void set_italic(bool on);
    void set_underline(bool on);

    Rgb fore_colour() const { return s_.fore; }
    Rgb back_colour() const { return s_.back; }
    void set_fore_colour(Rgb colour);
    void set_back_colour(Rgb colour);

    int x() const { return s_.x; }
    int y() const { return s_.y; }
    int width() const { return s_.width; }
    int height() const { return s_.height; }
    void move(int x, int y, int width, int height);
    void resize(int width, int height) { move(s_.x, s_.y, width, height); }

    // Lists and combos. Index -1 means no row chosen. A combo's text follows its chosen row.
    const std::vector<ListItem>& items() const { return s_.items; }
    int item_count() const { return static_cast<int>(s_.items.size()); }
    const std::string& item(int index) const;  // error 9 (out of range) for a bad index
    long item_data(int index) const;
    void set_item_data(int index, long data);
    void add_item(const std::string& text, long data = 0);
    void insert_item(int index, const std::string& text, long data = 0);
    void remove_item(int index);
    void clear_items();
    void set_items(std::vector<ListItem> items);  // all rows at once (one change for a front)
    int list_index() const { return s_.list_index; }
    void set_list_index(int index);     // -1 clears the choice
    bool is_selected(int index) const;  // multi-selection lists
    void set_selected(int index, bool on);
    std::vector<int> selected_rows() const;
    int top_index() const { return s_.top_index; }
    void set_top_index(int index);
    int find_item(const std::string& text) const;  // first row with exactly this text, or -1

    // Radios and checks: 0 off, 1 on, 2 grey (three-state checks). Scroll bars: the position.
    int value() const { return s_.value; }
    void set_value(int value);  // a scroll bar clamps to min..max
    int min() const { return s_.min; }
    int max() const { return s_.max; }
    int small_change() const { return s_.small_change; }
    int large_change() const { return s_.large_change; }
    void set_range(int min, int max);
    void set_steps(int small_change, int large_change);

    // Timers: interval in milliseconds; a timer ticks while enabled with an interval above 0.
    int interval() const { return s_.interval; }
    void set_interval(int ms);
    bool timer_running() const { return kind_ == ControlKind::Timer && s_.enabled && s_.interval > 0; }

    // Edit boxes: caret and selection in characters. select(start, end): end -1 = to the end of
    // the text; start -1 = no selection, caret left where it was.
    int sel_start() const { return s_.sel_start; }
    int sel_length() const { return s_.sel_length; }
    std::string selected_text() const;
    void select(int start, int end);
    void set_caret(int position) { select(position, position); }
    bool multi_line() const { return spec_.multi_line; }
    bool password() const { return spec_.password; }

    // Focus: program moves raise _KILLFOCUS / _SETFOCUS after the running handler has returned.
    bool has_focus() const;
    void set_focus();
    bool can_take_focus() const;  // visible and enabled on a form that takes input, of a kind that can

    // --- user calls: as a person acting on the window ---------------------------------------
    // Each returns false, changing nothing, when a person could not do it (control hidden or
    // disabled, form disabled or behind a modal form, box read-only, kind without that action).
    bool user_focus();
    bool user_click();  // buttons, radios, checks, lists (the chosen row), pictures
    bool user_double_click();
    bool user_choose(int index);  // lists and combos: a click on row `index`
    // Lists: a key that moves to row `index` chooses it in a single-selection list, as a click does; in a
    // multi-selection list it moves the current row only, selecting nothing and raising no event.
    bool user_move_to(int index);
    bool user_double_click_row(int index);                   // lists: click then double-click on a row
    bool user_type(const std::string& text);                 // edits and editable combos: one _CHANGE per character
    bool user_press_enter();                                 // multi-line edits: CR LF at the caret
    bool user_edit(const std::string& new_text, int caret);  // a whole edit at once (a front's edit)
    // Typing and edits take the text as the form's input mode makes it (runtime/input_mode.h).
    bool user_select(int start, int end);  // caret and selection, no event
    bool user_scroll_to(int value);        // scroll bars: _CHANGE when the value changes
    bool user_scroll_by(int delta);

    // For the runtime: builds the handler name of an event of this control ("EDIT3_CHANGE").
    std::string handler_name(const char* event) const { return name_ + "_" + event; }
    // For the form loaded again: every property as the resource gives it, silently.
    void reset();
    const State& state() const { return s_; }

private:
    void notify(ControlProperty what);
    bool can_act() const;
    bool accepts_typing() const;
    std::string filter_typed(const std::string& text) const;
    void replace_selection(const std::string& text);
    // The one way the text changes: the caret at `caret` (clamped; -1 the end), nothing selected.
    void put_text(std::string text, int caret = -1);
    void check_index(int index) const;
    int index_error() const;  // the error a bad row number raises

    Form& form_;
    ControlSpec spec_;
    std::string name_;
    ControlKind kind_;
    State s_;
};

}  // namespace qv
