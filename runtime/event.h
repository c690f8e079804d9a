#pragma once
// An event on its way to a handler. The handler's name is the control's (or form's, or menu item's)
// name, an underscore and the event's name: "BUTTON17_ON", "EDIT247_CHANGE", "FORM4_QUERYCLOSE".
#include <string>

namespace qv {

class Form;
class Control;

namespace ev {
inline constexpr const char* on = "ON";              // button, radio, check, menu item
inline constexpr const char* click = "CLICK";        // list row, form surface
inline constexpr const char* dblclick = "DBLCLICK";  // after the click
inline constexpr const char* change = "CHANGE";      // edit, combo, scroll bar
inline constexpr const char* setfocus = "SETFOCUS";
inline constexpr const char* killfocus = "KILLFOCUS";
inline constexpr const char* start = "START";  // the form is loaded
inline constexpr const char* end = "END";      // the form goes
inline constexpr const char* queryclose = "QUERYCLOSE";
inline constexpr const char* timer = "TIMER";
inline constexpr const char* resize = "RESIZE";
inline constexpr const char* mousemove = "MOUSEMOVE";
inline constexpr const char* mousedown = "MOUSEDOWN";
}  // namespace ev

// Why a close is asked for: the user's close box, or the session ending (log-off, shutdown).
enum class CloseReason { User, LogOff };

struct Event {
    std::string handler;         // the full handler name
    Form* form = nullptr;        // the form the event was raised on (may be null for raise())
    Control* control = nullptr;  // the control, when a control raised it
    // Mouse events: button (1 left, 2 right), shift state, position in dots of the form.
    int button = 0, shift = 0, x = 0, y = 0;
    // _QUERYCLOSE: a handler sets cancel to keep the form open.
    bool cancel = false;
    CloseReason reason = CloseReason::User;
};

}  // namespace qv
