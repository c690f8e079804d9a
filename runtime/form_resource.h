#pragma once
// Form resources: each form of a program is a table of controls, registered under its resource name
// ("form3"). The runtime builds a Form from it; the program then finishes the window by code.
#include "runtime/colour.h"
#include "runtime/font.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

enum class ControlKind { Button, Edit, Combo, List, Radio, Check, VScroll, Picture, Timer, Label };

const char* control_kind_name(ControlKind kind);

// One control of a form resource. Only the fields that a kind uses matter for it.
struct ControlSpec {
    ControlKind kind = ControlKind::Button;
    std::string name;                         // "BUTTON17", "EDIT247": handlers are found by it
    int x = 0, y = 0, width = 0, height = 0;  // dots of the form's client area
    std::string caption;                      // caption of buttons, radios, checks, labels; initial text of edits
    std::optional<Font> font;                 // the form's default font when absent
    std::optional<Rgb> fore;                  // text colour
    std::optional<Rgb> back;                  // face / background colour
    bool visible = true;
    bool enabled = true;
    // Edit boxes.
    bool multi_line = false;   // Enter puts CR LF into the text
    bool scroll_bars = false;  // multi-line: both scroll bars shown and no word wrap (else wrapped, no bars)
    bool read_only = false;
    bool select_on_focus = false;  // the whole text is selected when the box gets the focus
    bool upper_case = false;       // typed letters become upper case
    bool digits_only = false;      // typed characters other than digits are refused
    bool password = false;         // shows no typed characters
    int max_length = 0;            // characters; 0 = no limit
    // Combo boxes: list only (no typing) or an editable box.
    bool list_only = true;
    // List boxes: a click toggles a row instead of choosing one.
    bool multi_select = false;
    // Check boxes: three states (0 clear, 1 ticked, 2 grey).
    bool three_state = false;
    // Radio buttons of one group exclude one another.
    int group = 0;
    // Scroll bars.
    int min = 0, max = 100, small_change = 1, large_change = 10, value = 0;
    // Timers: milliseconds, and whether it runs from the start.
    int interval = 0;
    // Items of lists and combos given by the resource.
    std::vector<std::string> items;
};

// A control as one compact, constexpr row of a program's resource table; control_spec() makes the
// ControlSpec. What a form gives every control of a kind (a face colour, a timer's interval) the
// program adds to the spec it gets back.
namespace control_flag {
enum : unsigned {
    hidden = 1u << 0,
    disabled = 1u << 1,
    read_only = 1u << 2,
    multi_line = 1u << 3,
    select_on_focus = 1u << 4,
    upper_case = 1u << 5,
    digits_only = 1u << 6,
    password = 1u << 7,
    editable = 1u << 8,  // a combo box that takes typing
    multi_select = 1u << 9,
    three_state = 1u << 10,
    scroll_bars = 1u << 11,  // a multi-line box with both scroll bars, not wrapped
};
}  // namespace control_flag

struct ControlRow {
    ControlKind kind;
    const char* name;
    int x, y, width, height;
    const char* caption = "";
    const char* face = nullptr;  // with size: the control's font; the form's font when null
    double size = 0;
    unsigned flags = 0;  // control_flag bits
};

ControlSpec control_spec(const ControlRow& row);

// A menu bar entry; an item with children is a pop-up menu, one without raises NAME_ON.
struct MenuItemSpec {
    std::string name;  // "KENSUU" raises KENSUU_ON
    std::string caption;
    std::vector<MenuItemSpec> children;
    bool enabled = true;
};

// What a form's width and height measure: the whole window, frame and title bar included (as the
// form resources give them), or, for a form whose drawing needs an area of that size, its client area.
enum class FormSize { Outer, Client };

struct FormSpec {
    std::string resource;  // "form3", "mainform": the name a program loads it by
    std::string name;      // "FORM3", "MAINFORM": the prefix of its handlers
    std::string caption;
    int x = 0, y = 0, width = 640, height = 480;  // outer position, and size as `size` says, in dots
    FormSize size = FormSize::Outer;
    Rgb back = kWindowColour;
    Font font;
    bool close_box = true;
    // False for a pop-up with a dialog frame and no title bar (so no close box either).
    bool title_bar = true;
    bool always_on_top = false;
    // False for a pop-up shown beside the window in use: showing or raising it leaves the keyboard
    // focus where it was.
    bool takes_focus = true;
    std::vector<MenuItemSpec> menu;
    std::vector<ControlSpec> controls;
};

// The form resources of one program, by resource name (matched without regard to case).
class FormResources {
public:
    void add(FormSpec spec);
    const FormSpec* find(const std::string& resource) const;  // nullptr when absent
    std::vector<std::string> names() const;

private:
    std::map<std::string, FormSpec> specs_;  // key: upper-case resource name
};

}  // namespace qv
