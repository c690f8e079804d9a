#pragma once
// A form: a window built from a form resource, with its controls, its menu bar and its drawing
// surface. Built by Runtime::load_form; stays valid (but no longer a window) after it is closed, so a
// program's form variable can always be tested with is_window(). Loading its resource again makes the
// same form, with the same controls, a window once more.
#include "runtime/control.h"
#include "runtime/form_resource.h"
#include "runtime/surface.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

class Runtime;

enum class FormProperty {
    Caption,
    Geometry,
    Visible,
    Enabled,
    AlwaysOnTop,
    CloseBox,
    BackColour,
    Font,
    ImeMode,
    Pointer,
    Menu,
    Focus,
    Raised,
    WindowState,
};

// Input-method hint of a window: on Linux a hint to the input method, recorded for tests.
enum class ImeMode { NoControl, Off, Hiragana, HalfKatakana };

enum class Pointer { Arrow, Busy };

enum class WindowState { Normal, Minimized, Maximized };

class Form {
public:
    // Everything that the program or a person changes on a form, beside its controls and its drawing
    // surface, as one value: a form loaded again starts from its resource in one assignment.
    struct State {
        std::string caption;
        int x = 0, y = 0, width = 0, height = 0;
        bool open = true;
        bool closing = false;
        bool visible = false;
        bool enabled = true;
        bool on_top = false;
        bool close_box = true;
        bool modal = false;
        ImeMode ime = ImeMode::NoControl;
        Pointer pointer = Pointer::Arrow;
        WindowState window_state = WindowState::Normal;
        Control* focused = nullptr;
        std::vector<std::string> disabled_menu;
        friend bool operator==(const State&, const State&) = default;
    };

    Form(Runtime& runtime, const FormSpec& spec);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return spec_.name; }          // "FORM3"
    const std::string& resource() const { return spec_.resource; }  // "form3"
    const FormSpec& spec() const { return spec_; }

    // Controls, in resource order; found by name without regard to case.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name) const;     // nullptr when absent
    Control& control(const std::string& name) const;  // error 5 (illegal call) when absent
    Control& operator[](const std::string& name) const { return control(name); }

    // Life cycle. close() by the program raises no _QUERYCLOSE; _END runs as the form goes.
    bool is_window() const { return s_.open; }
    // A closed form loaded again from its resource: a window once more, with the same controls, each as
    // the resource gives it, and everything else as at its first loading.
    void reload();
    void show();
    void show_modal();  // shown; other forms take no user input until this one closes
    void hide();
    void close();
    bool modal() const { return s_.modal; }

    bool visible() const { return s_.visible; }
    bool enabled() const { return s_.enabled; }
    void set_enabled(bool on);
    void enable() { set_enabled(true); }
    void disable() { set_enabled(false); }
    bool always_on_top() const { return s_.on_top; }
    void set_always_on_top(bool on);
    void bring_to_front();
    WindowState window_state() const { return s_.window_state; }
    void set_window_state(WindowState state);
    void minimize() { set_window_state(WindowState::Minimized); }
    bool close_box() const { return s_.close_box; }
    void set_close_box(bool on);  // disabling it also refuses Alt+F4 and the system menu's close

    const std::string& caption() const { return s_.caption; }
    void set_caption(const std::string& caption);
    int x() const { return s_.x; }
    int y() const { return s_.y; }
    int width() const { return s_.width; }
    int height() const { return s_.height; }
    void move(int x, int y);
    void move(int x, int y, int width, int height);

    Rgb back_colour() const { return surface_.back_colour(); }
    void set_back_colour(Rgb colour);
    const Font& font() const { return surface_.font(); }

    ImeMode ime_mode() const { return s_.ime; }
    void set_ime_mode(ImeMode mode);
    Pointer pointer() const { return s_.pointer; }
    void set_pointer(Pointer pointer);

    // The drawing surface (painted under the controls).
    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // Menu bar.
    const std::vector<MenuItemSpec>& menu() const { return spec_.menu; }
    bool menu_enabled(const std::string& item) const;
    void set_menu_enabled(const std::string& item, bool on);

    // Focus: the control that has it (nullptr when the form itself has it).
    Control* focused() const { return s_.focused; }
    void set_focus();  // the keyboard focus to the form itself, away from every control

    // --- user calls ------------------------------------------------------------------------
    bool takes_input() const;  // open, shown, enabled, its input not paused and not behind a modal form
    bool user_close();         // close box: _QUERYCLOSE, which may cancel
    bool user_choose_menu(const std::string& item);
    bool user_click(int x, int y);  // on the surface: _MOUSEDOWN then _CLICK
    bool user_mouse_move(int x, int y);
    // A window that takes no input refuses both and keeps its size and place.
    bool user_resize(int width, int height);  // _RESIZE
    bool user_move(int x, int y);             // the window dragged: its new place, no event
    bool user_tab(bool backwards = false);    // the focus to the next control in resource order

    // For the runtime and controls.
    void move_focus(Control* to);  // queues _KILLFOCUS / _SETFOCUS
    void notify(FormProperty what);
    void notify(Control& control, ControlProperty what);
    void mark_closed();
    const State& state() const { return s_; }

private:
    void restore();  // the form's own properties as the resource gives them

    Runtime& runtime_;
    FormSpec spec_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> by_name_;  // key: upper-case name
    Surface surface_;
    State s_;
};

inline bool is_window(const Form* form) { return form && form->is_window(); }

}  // namespace qv
