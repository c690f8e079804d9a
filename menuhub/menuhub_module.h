#pragma once
// The main menu: one window from which every program of the suite is started, its sub-menus, the
// maintenance and repair entries, the settings it writes for the other programs and the printed
// guide. The module holds the menu's context and one handler class per window or group of entries:
//
//   MainWindow         the start-up and the main window's own handlers (main_window.h)
//   Launchers          the launch and text-file entries, the sub-menus' opening and closing, and the
//                      sub-menus that hold only entries (menu_launch.h)
//   PrintSubmenu       FORM2's paper choice (print_submenu.h)
//   CheckupSubmenu     FORM3's salt targets and guide option (checkup_submenu.h)
//   GuideButton        FORM3's guide print (guide_button.h)
//   ErrorSubmenu       FORM5 (error_submenu.h)
//   MaintenanceEntries the password-guarded and maintenance entries (menu_maintenance.h)
//   Shortcuts          the "Ｓ" buttons (menu_shortcuts.h)
#include "menuhub/menu_context.h"
#include "runtime/module.h"

#include <memory>
#include <string>

namespace qv::menuhub {

class MainWindow;
class Launchers;
class PrintSubmenu;
class CheckupSubmenu;
class GuideButton;
class ErrorSubmenu;
class MaintenanceEntries;
class Shortcuts;

class MenuModule : public Module {
public:
    MenuModule(Runtime& runtime, MenuEnvironment environment);
    ~MenuModule() override;

    // MODULE_MAIN.
    void main() override;
    // ON_ERROR_HANDLER: a message, then back to waiting for events.
    void on_error(const RuntimeError& error) override;

    // The entries that differ only in values register one handler per table row.
    void add_entry_handler(const std::string& name, Handler handler) { add_handler(name, std::move(handler)); }

    // State, read by tests as the next program would see it.
    const MenuState& state() const { return cx_.state; }
    const ProgramEnvironment& environment() const { return cx_.program; }
    const MenuConfig& config() const { return cx_.config; }

private:
    MenuContext cx_;
    std::unique_ptr<MainWindow> main_window_;
    std::unique_ptr<Launchers> launchers_;
    std::unique_ptr<PrintSubmenu> print_submenu_;
    std::unique_ptr<CheckupSubmenu> checkup_submenu_;
    std::unique_ptr<GuideButton> guide_button_;
    std::unique_ptr<ErrorSubmenu> error_submenu_;
    std::unique_ptr<MaintenanceEntries> maintenance_;
    std::unique_ptr<Shortcuts> shortcuts_;
};

}  // namespace qv::menuhub
