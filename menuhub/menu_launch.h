#pragma once
// The menu's launch entries, its text-file entries and the buttons that open and close the
// sub-menus, as tables with one row per button in the order of the forms; and the sub-menus that
// hold nothing but entries (FORM4, FORM6, FORM7, FORM8).
#include "runtime/event.h"

#include <span>
#include <string>

namespace qv {
class Form;
}

namespace qv::menuhub {

class MenuContext;
class MenuModule;

// What a failed start of an entry's program does: the menu's error message, or nothing at all (the
// menu stays open as it was). A program that is not installed is named in a message either way.
enum class Refusal { Reported, Silent };

struct LaunchEntry {
    const char* form;                      // "MAINFORM", "FORM2", ...
    const char* control;                   // "BUTTON46": the handler is control + "_ON"
    const char* program;                   // the file name as the start request gives it
    double pause;                          // seconds between the start request and the menu's end
    const char* manual_program = nullptr;  // the reception entry: the program in manual mode
    const char* confirm_title = nullptr;   // the online links ask first
    const char* confirm_text = nullptr;
    Refusal refusal = Refusal::Reported;
};

struct SubmenuButton {
    const char* control;   // the main window's button that opens it
    const char* resource;  // "form2"
    const char* form;      // "FORM2"
    const char* cancel;    // its return button
};

std::span<const SubmenuButton> submenu_buttons();

class Launchers {
public:
    Launchers(MenuModule& module, MenuContext& cx);

    void FORM4_START();
    void FORM6_START();
    void FORM7_START();
    void FORM8_START();

private:
    void run_launch_entry(const LaunchEntry& entry, Form& owner);
    void LAUNCH_PROGRAM(Form& form, const std::string& file_name, double pause);
    void OPEN_TEXT_FILE(const char* name);

    MenuContext& cx_;
};

}  // namespace qv::menuhub
