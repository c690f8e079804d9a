#pragma once
// The main menu: one window from which every program of the suite is started, its sub-menus, the
// maintenance and repair entries, the settings it writes for the other programs and the printed guide.
// State that the handlers share lives here; the handlers are spread over the sources by concern.
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "menuhub/menu_config.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Printer;

namespace menuhub {

struct LaunchEntry;
struct MaintenanceEntry;
struct ShortcutEntry;

// Makes the printer that the print dialog chose. shared_ptr, so that the menu's handlers need not
// see the page model's types.
using PrinterFactory = std::function<std::shared_ptr<Printer>(const PrintDialogAnswer&)>;

// What the menu needs from where it runs.
struct MenuEnvironment {
    std::filesystem::path program_folder;   // the current folder of every program of the suite
    PrinterFactory make_printer;            // for the guide print; none = the guide prints nothing
    std::filesystem::path system_root = "/";  // under which the run-time files are looked for
};

class MenuModule : public Module {
public:
    MenuModule(Runtime& runtime, MenuEnvironment environment);

    // MODULE_MAIN.
    void main() override;
    // ON_ERROR_HANDLER: a message, then back to waiting for events.
    void on_error(const RuntimeError& error) override;

    // --- main window ----------------------------------------------------------------------------
    void MAINFORM_START();
    void BUTTON15_ON();
    void TIMER1_TIMER();
    void EDIT2_CHANGE();
    void EDIT2_SETFOCUS();
    void EDIT2_KILLFOCUS();
    void BUTTON5_ON();
    void MAINFORM_QUERYCLOSE(Event& event);
    void MAINFORM_CLICK();
    void MAINFORM_RESIZE();
    void MAINFORM_MOUSEMOVE() {}

    // --- settings written for the other programs -------------------------------------------------
    void RADIO1_ON();
    void RADIO2_ON();
    void RADIO3_ON();
    void RADIO4_ON();
    void BUTTON72_ON();
    void FORM3_START();
    void FORM3_END();
    void EDIT9_CHANGE();
    void EDIT10_CHANGE();
    void EDIT9_SETFOCUS();
    void EDIT10_SETFOCUS();
    void CHECK1_ON();
    void EDIT5_SETFOCUS() {}

    // --- sub-menus --------------------------------------------------------------------------------
    void FORM2_START();
    void FORM4_START();
    void FORM6_START();
    void FORM7_START();
    void FORM8_START();

    // --- error handling sub-menu --------------------------------------------------------------------
    void FORM5_START();
    void BUTTON8_ON();   // lock release
    void BUTTON17_ON();  // routine-file destination re-set
    void BUTTON66_ON();  // routine-file destination initialised
    void BUTTON89_ON();  // data-drive reset

    // --- the printed guide ----------------------------------------------------------------------------
    void BUTTON105_ON();

    // --- state, read by tests as the next program would see it ---------------------------------------
    const std::string& data_drive() const { return data_drive_; }
    const std::string& desktop_folder() const { return desktop_folder_; }
    const std::string& os_text() const { return os_text_; }
    const std::string& facility_name() const { return facility_name_; }
    const MenuConfig& config() const { return config_; }

    // A file of the program folder, and a shared data file (prefix + "LABFILES\" + name).
    std::filesystem::path program_file(std::string_view name) const;
    std::filesystem::path lab_file(std::string_view name) const;
    // The one-record settings and pointer files, in the program folder or the data folder as each lies.
    std::string read_setting(const SettingsFile& file) const;
    void write_setting(const SettingsFile& file, std::string_view value) const;

private:
    // Start-up steps (menu_startup.cpp).
    void draw_title_lines();
    void draw_panels();
    void apply_captions(Form& form);
    void read_data_drive();
    void make_data_folders();
    void copy_missing_masters();
    void upgrade_masters();
    void show_os_version();
    void menu_event_loop();

    // Main window steps (menu_mainwindow.cpp).
    void read_entry_mode();
    void read_facility_name();
    void check_runtime_files();
    void extend_tuke_2021();
    void save_facility_name();

    // Launchers and sub-menus (menu_launch.cpp).
    void register_launch_entries();
    void run_launch_entry(const LaunchEntry& entry);
    void launch_program(Form& form, const std::string& file_name, double pause);
    void open_text_file(const char* name);
    void open_submenu(const char* resource);
    void close_submenu(const char* form_name);
    void draw_submenu_title(Form& form);
    void submenu_start(Form& form);

    // Shortcuts (menu_shortcuts.cpp).
    void register_shortcuts();
    void make_desktop_shortcut(const ShortcutEntry& entry, Form& form);

    // Maintenance entries (menu_maintenance.cpp).
    void register_maintenance_entries();
    void run_maintenance_entry(const MaintenanceEntry& entry, Form& form);
    bool ask_maintenance_password(const MaintenanceEntry& entry);
    void run_and_wait(const MaintenanceEntry& entry);

    // Settings files (menu_settings.cpp).
    void write_entry_mode(std::string_view mode);
    void write_paper_choice(bool b4);
    void salt_box_change(const char* box, const char* other);

    Form& main_window() const { return rt().main_form(); }
    Form& form_of(Event& event) const;
    void busy(Form& form, bool on) { form.set_pointer(on ? Pointer::Busy : Pointer::Arrow); }
    void end_menu();
    // The menu's message for a failure: the file message for 63, the general one otherwise.
    void report_error(int code, Form* owner, bool closing_line);

    MenuEnvironment env_;
    MenuConfig config_;

    std::string data_drive_;        // DATA_DRIVE
    std::string desktop_folder_;    // DESKTOP_FOLDER
    std::string os_text_;           // OS_TEXT
    int screen_width_ = 0;          // SCREEN_WIDTH
    int screen_height_ = 0;         // SCREEN_HEIGHT
    std::string facility_name_;     // FACILITY_NAME
    std::string guide_facility_name_;    // GUIDE_FACILITY_NAME
    std::string guide_facility_option_;  // GUIDE_FACILITY_OPTION
};

inline constexpr std::string_view VERSION_TEXT = "2.27";

// Runs `step` and passes over a file or platform failure, for the handlers whose steps are skipped
// one by one when they fail. Ending the program passes through.
template <class F>
void skip_failure(F&& step) {
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

}  // namespace menuhub
}  // namespace qv
