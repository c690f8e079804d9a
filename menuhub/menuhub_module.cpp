// The menu module: its forms, its handler classes and its error handler.
#include "menuhub/menuhub_module.h"

#include "common/runtime_error.h"
#include "menuhub/checkup_submenu.h"
#include "menuhub/error_submenu.h"
#include "menuhub/forms.h"
#include "menuhub/guide_button.h"
#include "menuhub/main_window.h"
#include "menuhub/menu_launch.h"
#include "menuhub/menu_maintenance.h"
#include "menuhub/menu_shortcuts.h"
#include "menuhub/print_submenu.h"
#include "programbase/window_scan.h"

namespace qv::menuhub {

MenuModule::MenuModule(Runtime& runtime, MenuEnvironment environment)
    : Module(runtime), cx_(runtime, std::move(environment)) {
    register_menu_forms(rt().resources());
    main_window_ = std::make_unique<MainWindow>(*this, cx_);
    launchers_ = std::make_unique<Launchers>(*this, cx_);
    print_submenu_ = std::make_unique<PrintSubmenu>(*this, cx_);
    checkup_submenu_ = std::make_unique<CheckupSubmenu>(*this, cx_);
    guide_button_ = std::make_unique<GuideButton>(*this, cx_);
    error_submenu_ = std::make_unique<ErrorSubmenu>(*this, cx_);
    maintenance_ = std::make_unique<MaintenanceEntries>(*this, cx_);
    shortcuts_ = std::make_unique<Shortcuts>(*this, cx_);
}

MenuModule::~MenuModule() = default;

void MenuModule::main() { main_window_->MODULE_MAIN(); }

void MenuModule::on_error(const RuntimeError& error) {
    // A record still held after the busy retry is told as every program tells it; the menu goes on.
    if (!told_held_in_scan(rt(), error)) cx_.report_error(error.code(), nullptr, ClosingLine::With);
    // Files are closed as the failed handler unwinds; the menu waits for the user again.
    cx_.MENU_EVENT_LOOP();
}

}  // namespace qv::menuhub
