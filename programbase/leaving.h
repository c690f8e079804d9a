#pragma once
// Leaving a program for the menu, and the refusal of a second copy of a program.
#include "runtime/platform.h"

#include <string_view>

namespace qv {

class Form;
class Runtime;

// The menu's file name as the programs start it; some steps write it with one trailing blank.
inline constexpr std::string_view kMenuFile = "menuhub.EXE";
inline constexpr std::string_view kMenuFileBlank = "menuhub.EXE ";

struct MenuStart {
    ShowMode show = ShowMode::NoActivate;
    std::string_view file = kMenuFile;
    double pause = 0;  // seconds waited after the start, before the program ends
};

// Starts the menu without waiting for it. A menu that is not installed is named in a message and
// gives false; the caller decides whether it goes on.
bool start_menu(Runtime& rt, const MenuStart& how = {});
// Starts the menu, waits the pause, and ends the program, also when the menu is not installed
// (after the message that says so).
[[noreturn]] void leave_to_menu(Runtime& rt, const MenuStart& how = {});

// True when another copy of `program` runs on this computer; the message "PREVINSTANCE !" has then been
// shown, and the caller ends as its program does. Otherwise this copy holds the program's guard.
bool second_instance_refused(Runtime& rt, std::string_view program);

// The main window brought back when a window over it closes: shown and enabled, hidden and disabled,
// then shown and enabled again, which brings it to the front.
void show_main_again(Form& main);

// The sound of a refused action or input.
void play_refusal(Runtime& rt);

}  // namespace qv
