#pragma once
// The menu's context: the state that every window of the menu reads, and the services they share
// (paths of the program and data folders, the one-record settings, the sub-menus' opening and
// closing, the menu's error message). Each window's handlers live in their own class over it.
#include "menuhub/menu_config.h"
#include "programbase/program_environment.h"
#include "runtime/print_settings.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class Printer;

namespace menuhub {

// Makes the printer that the print dialog chose (ask_printer), with the program folder's print
// settings. shared_ptr, so that the menu's handlers need not see the page model's types.
using PrinterFactory = std::function<std::shared_ptr<Printer>(const PrintDialogAnswer&, const PrintSettings&)>;

// What the menu needs from where it runs.
struct MenuEnvironment {
    std::filesystem::path program_folder;     // the folder of every program of the suite
    PrinterFactory make_printer;              // for the guide print; none = the guide prints nothing
    std::filesystem::path system_root = "/";  // under which the run-time files are looked for
};

inline constexpr std::string_view VERSION_TEXT = "2.27";

// The module state that the start-up sets (DATA_DRIVE is the program environment's) and the handlers read for the whole
// run.
struct MenuState {
    std::string DESKTOP_FOLDER;
    std::string OS_TEXT;
    int SCREEN_WIDTH = 0;
    int SCREEN_HEIGHT = 0;
    // IN_DATA as last read or written; none while it is not read (held elsewhere past the start's retry), so that
    // no program is chosen by a mode the radios only seem to show.
    std::optional<std::string> ENTRY_MODE;
    std::string FACILITY_NAME;
    // EDIT2 holds what SISETUMEI holds: read at the start (a failure other than a hold passed over) or stored since.
    bool FACILITY_NAME_READ = false;
    // The check-up sub-menu's opening has read both its files and filled both target boxes: until then its boxes hold
    // nothing read, and no close of it stores them.
    bool SALT_TARGETS_READ = false;
    std::string GUIDE_FACILITY_NAME;    // taken from the main window when the check-up sub-menu opens
    std::string GUIDE_FACILITY_OPTION;  // "1" prints the facility line on the guide
};

// Whether the general error message ends with the line that says the program closes.
enum class ClosingLine { Without, With };

class MenuContext {
public:
    MenuContext(Runtime& runtime, MenuEnvironment environment)
        : rt(runtime), env(std::move(environment)), program(env.program_folder) {}
    MenuContext(const MenuContext&) = delete;
    MenuContext& operator=(const MenuContext&) = delete;

    Runtime& rt;
    const MenuEnvironment env;
    ProgramEnvironment program;  // the program folder, DATA_DRIVE and the paths and settings built on them
    MenuConfig config;
    MenuState state;

    Form& main_window() const { return rt.main_form(); }
    // The form that raised `event`, the main window when none did.
    Form& form_of(const Event& event) const { return event.form ? *event.form : main_window(); }

    // Fonts and captions of a form's controls from its table, as the windows are finished by code.
    void apply_captions(Form& form) const;

    // The sub-menus: opened over the disabled main window, and closed back to it.
    void OPEN_SUBMENU(const char* resource);
    void CLOSE_SUBMENU(const char* form_name);
    // The common start of every sub-menu: background, always on top, banner, captions.
    void start_submenu(Form& form) const;

    // The pointer back to the arrow on every window and the main window not on top: where the menu
    // waits for the user.
    void MENU_EVENT_LOOP();
    void end_menu() { rt.end(); }
    // The radios and BUTTON6's caption as ENTRY_MODE says: neither radio chosen for a mode of no known value.
    void show_entry_mode() const;
    // Whether ENTRY_MODE is known, reading IN_DATA first on an action of `owner` where the start could not: false
    // after ＢＵＳＹ naming it.
    [[nodiscard]] bool entry_mode_known(Form& owner);
    // The menu's message for a failure: the file message for 63 and 53, the general one otherwise.
    void report_error(int code, Form* owner, ClosingLine closing) const;

private:
    void DRAW_SUBMENU_TITLE(Form& form) const;
};

}  // namespace menuhub
}  // namespace qv
