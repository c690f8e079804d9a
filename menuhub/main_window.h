#pragma once
// The menu's main window: the start-up that draws it and prepares the data folder, and its own
// handlers (start, counter, clock, facility name, entry mode, leaving the menu).
#include "runtime/event.h"

#include <string>
#include <string_view>

namespace qv {
class Form;
}

namespace qv::menuhub {

class MenuContext;
class MenuModule;

class MainWindow {
public:
    MainWindow(MenuModule& module, MenuContext& cx);

    // The start-up, run once before the window waits for the user (menu_startup.cpp).
    void MODULE_MAIN();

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
    // The entry mode, written for the other programs.
    void RADIO1_ON();
    void RADIO2_ON();

private:
    // Start-up steps.
    void draw_title_lines();
    void draw_panels();
    void READ_DATA_DRIVE();
    void MAKE_DATA_FOLDERS();
    void COPY_MISSING_MASTERS();
    void upgrade_masters();
    void SHOW_OS_VERSION();

    // Steps of the window's handlers.
    void read_start_files();
    void write_entry_mode(std::string_view mode);
    void read_facility_name();
    bool facility_name_to_store() const;
    void CHECK_RUNTIME_DLLS();
    void EXTEND_TUKE_2021();
    bool SAVE_FACILITY_NAME();

    Form& window() const;

    MenuContext& cx_;
};

}  // namespace qv::menuhub
