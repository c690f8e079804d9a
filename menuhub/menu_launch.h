#pragma once
// The menu's launch entries and sub-menu buttons as tables, one row per button, in the order of the
// forms. Tests walk the same tables.
#include <span>

namespace qv::menuhub {

struct LaunchEntry {
    const char* form;            // "MAINFORM", "FORM2", ...
    const char* control;         // "BUTTON46": the handler is control + "_ON"
    const char* program;         // the file name as the start request gives it
    double pause;                // seconds between the start request and the menu's end
    const char* manual_program = nullptr;  // the reception entry: the program in manual mode
    const char* confirm_title = nullptr;   // the online links ask first
    const char* confirm_text = nullptr;
    bool trapped = false;        // a refused start leaves the menu open, silently
};

struct SubmenuButton {
    const char* control;   // the main window's button that opens it
    const char* resource;  // "form2"
    const char* form;      // "FORM2"
    const char* cancel;    // its return button
};

std::span<const LaunchEntry> launch_entries();
std::span<const SubmenuButton> submenu_buttons();

}  // namespace qv::menuhub
